#include "devserver/SaleEndpoints.h"

#include "devserver/BreedingEndpoints.h"
#include "devserver/Releases.h"

#include <cmath>
#include <map>
#include <set>

namespace DevServer {
namespace {

/// What can be sold, by the client's item type: where the user's records lie, their id and the master they name.
struct Kind {
    int type;
    const char* records;
    const char* key;
    const char* masters;
    const char* masterKey;
    /// A stack is sold in part; a unique record whole.
    bool stacked;
};
constexpr Kind KINDS[] = {
    {1, "userWeapons", "userWeaponId", "weapons", "weaponId", false},
    {2, "userAccessories", "userAccessoryId", "accessories", "accessoryId", false},
    {6, "userMountMonsters", "userMountMonsterId", "mountMonsters", "mountMonsterId", false},
    {7, "userOptionMonsters", "userOptionMonsterId", "optionMonsters", "optionMonsterId", false},
    {10, "userMaterials", "userMaterialId", "materials", "materialId", true},
    {11, "userLimitBreakMaterials", "userLimitBreakMaterialId", "limitBreakMaterials", "limitBreakMaterialId", true},
    {12, "userUpgradeMaterials", "userUpgradeMaterialId", "upgradeMaterials", "upgradeMaterialId", true},
};
constexpr int DELETED = 1;
/// The places of a party unit that name a sold record, by the kind's type.
constexpr std::pair<int, const char*> UNIT_PLACES[] = {
    {1, "userWeaponId"},       {2, "userAccessory1Id"},        {2, "userAccessory2Id"},
    {6, "userMountMonsterId"}, {7, "leftUserOptionMonsterId"}, {7, "rightUserOptionMonsterId"},
};
/// Limit-break materials are discarded for trade tickets elsewhere: their sale brings nothing.
constexpr int LIMIT_BREAK_MATERIAL = 11;
constexpr int MOUNT_MONSTER = 6;
/// The list of a sale or a discard, as the notices name it and its members.
constexpr const char* ENTRIES = "userGeneralItems";

Json& Items(Call& call) {
    return call.Data()["userDataSet"]["userGeneralItemDataSet"];
}

const Kind* KindOf(int type) {
    for (const Kind& kind : KINDS)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

Json* FindOwned(Call& call, const Kind& kind, const std::string& id) {
    const std::string owner = call.Data()["userDataSet"]["userAttribute"].value("userId", "");
    for (Json& record : Items(call)[kind.records])
        if (record.value(kind.key, "") == id && record.value("userId", "") == owner)
            return &record;
    return nullptr;
}

const Json* MasterOf(const Call& call, const Kind& kind, const Json& record) {
    return call.samples.FindMasterRow(kind.masters, kind.masterKey, record.value(kind.masterKey, 0LL));
}

/// Equipment sells by its rarity's price at its limit-break step, in the boot data's upgrade rules.
long long EquipmentPrice(const Call& call, const char* upgradeData, const char* dependences, const Json& master,
                         const Json& record) {
    const Json& boot = call.samples.boot.at("bootMasterDataSet");
    for (const Json& row : boot.value(upgradeData, Json::object()).value(dependences, Json::array())) {
        if (row.value("rarity", -1) != master.value("rarity", 0))
            continue;
        for (const Json& price : row.value("equipmentPrices", Json::array()))
            if (price.value("limitBreak", -1) == record.value("limitBreakStep", 0))
                return price.value("price", 0LL);
    }
    return 0;
}

/// A companion sells by its master price times its rarity's coefficient at its limit-break step.
long long OptionMonsterPrice(const Call& call, const Json& master, const Json& record) {
    const Json& boot = call.samples.boot.at("bootMasterDataSet");
    const Json upgrade = boot.value("optionMonsterUpgradeData", Json::object());
    for (const Json& row : upgrade.value("optionMonsterRarityDependences", Json::array())) {
        if (row.value("rarity", -1) != master.value("rarity", 0))
            continue;
        for (const Json& step : row.value("optionMonsterLimitBreakDependences", Json::array()))
            if (step.value("limitBreakStep", -1) == record.value("limitBreakStep", 0))
                return static_cast<long long>(
                    std::floor(step.value("priceCoefficient", 0.0f) * static_cast<float>(master.value("price", 0LL))));
    }
    return 0;
}

/// The prices that the client shows: no number of the request is believed.
long long PriceOf(const Call& call, const Kind& kind, const Json& record) {
    if (kind.type == LIMIT_BREAK_MATERIAL)
        return 0;
    const Json* master = MasterOf(call, kind, record);
    if (!master)
        return 0;
    switch (kind.type) {
    case 1:
        return EquipmentPrice(call, "weaponUpgradeData", "weaponRarityDependences", *master, record);
    case 2:
        return EquipmentPrice(call, "accessoryUpgradeData", "accessoryRarityDependences", *master, record);
    case 7:
        return OptionMonsterPrice(call, *master, record);
    default:
        return master->value("price", 0LL);
    }
}

/// An option monster at training on the farm cannot be sold.
bool IsInTraining(Call& call, const std::string& id) {
    for (const Json& assigned : call.Data()["userDataSet"]
                                    .value("userFarmAssignDataSet", Json::object())
                                    .value("userOptionMonsters", Json::array()))
        if (assigned.value("userOptionMonsterId", "") == id)
            return true;
    return false;
}

struct Sold {
    const Kind* kind;
    Json* record;
    long long count;
};

/// Every entry is checked before anything changes: a refused one refuses the whole sale. Mount monsters are sold only
/// once the account has been given their sale, besides the sale itself.
std::vector<Sold> CheckedSale(Call& call) {
    std::vector<Sold> sold;
    const Json entries = call.body.value(ENTRIES, Json::array());
    call.Require(entries.is_array() && !entries.empty(), "saleRefused");
    call.RequireDistinct(entries, ENTRIES, {"type", "id"});
    for (const Json& entry : entries) {
        const Kind* kind = KindOf(static_cast<int>(call.NumberIn(entry, "type", 0, "userGeneralItems.type")));
        call.Require(kind != nullptr, "saleRefused");
        if (kind->type == MOUNT_MONSTER)
            call.Require(HasFlag(*call.account, call.samples.rules.FlagType("MountMonsterSell")), "notReleased");
        const std::string id = entry.value("id", "");
        Json* record = FindOwned(call, *kind, id);
        call.Require(record && record->value("status", 0) != DELETED, "saleRefused");
        call.Require(!record->value("isFavorite", false), "saleRefused");
        call.Require(kind->type != 7 || !IsInTraining(call, id), "saleRefused");
        const long long count = call.NumberIn(entry, "count", 0, "userGeneralItems.count");
        if (!kind->stacked && count != 1)
            call.Refuse("uniqueRecordCount", "userGeneralItems.count");
        const long long held = kind->stacked ? record->value("count", 0LL) : 1;
        call.Require(count >= 1 && count <= held, "saleRefused");
        sold.push_back({kind, record, count});
    }
    return sold;
}

/// The party units that held a sold record no longer do; the answer lists the units that changed.
Json ClearFromUnits(Call& call, const std::vector<Sold>& sold) {
    Json changed = Json::array();
    for (Json& unit : call.Data()["userDataSet"]["userPartyDataSet"]["userPartyUnits"]) {
        bool touched = false;
        for (const Sold& sale : sold) {
            if (sale.kind->stacked)
                continue;
            const std::string id = sale.record->value(sale.kind->key, "");
            for (const auto& [type, place] : UNIT_PLACES)
                if (type == sale.kind->type && unit.value(place, "") == id) {
                    unit[place] = "";
                    touched = true;
                }
        }
        if (touched)
            changed.push_back(unit);
    }
    return changed;
}

/// A mount monster sold leaves its farm slot and the home motions that it played in, as a parent bred does; the
/// answer gives the farm's slots and the motions left when it held one.
void LeaveTheFarm(Call& call, const std::vector<Sold>& sold, Json& answer) {
    Json monsters = Json::array();
    for (const Sold& sale : sold)
        if (sale.kind->type == MOUNT_MONSTER)
            monsters.push_back(sale.record->value(sale.kind->key, ""));
    if (monsters.empty())
        return;
    const std::size_t motionsBefore = call.Data().value("homeMotions", Json::array()).size();
    const Departure departure = TakeOut(call, monsters);
    if (departure.farmSlotFreed)
        answer["userFarmAssignDataSet"] = call.Data().at("userDataSet").at("userFarmAssignDataSet");
    if (call.Data().value("homeMotions", Json::array()).size() != motionsBefore)
        answer["homeMotions"] = departure.homeMotions;
}

Json Sell(Call& call) {
    const std::vector<Sold> sold = CheckedSale(call);
    Json& attribute = call.Data()["userDataSet"]["userAttribute"];
    long long earned = 0;
    Json items = Json::object();
    for (const Sold& sale : sold) {
        earned += PriceOf(call, *sale.kind, *sale.record) * sale.count;
        if (sale.kind->stacked)
            (*sale.record)["count"] = sale.record->value("count", 0LL) - sale.count;
        else
            (*sale.record)["status"] = DELETED;
        items[sale.kind->records].push_back(*sale.record);
    }
    attribute["money"] = attribute.value("money", 0LL) + earned;
    items["userAttribute"] = attribute;
    Json answer = {{"userGeneralItemDataset", items}, {"userPartyUnits", ClearFromUnits(call, sold)}};
    LeaveTheFarm(call, sold, answer);
    return answer;
}

// Discarding limit-break materials

constexpr int TRADE_TICKET = 21;
/// Only limit-break materials for characters earn trade tickets.
constexpr int CHARACTER_MATERIAL = 1;

/// Null when the boot data has none of that id.
Json LimitBreakMaterialMaster(const Call& call, const Json& record) {
    const long long masterId = record.value("limitBreakMaterialId", 0LL);
    for (const Json& master :
         call.samples.boot.value("generalItemDataSet", Json::object()).value("limitBreakMaterials", Json::array()))
        if (master.value("limitBreakMaterialId", 0LL) == masterId)
            return master;
    return nullptr;
}

/// The tickets that a whole stack earns by the boot data's trade-rate rows, as the client counts them: a character
/// material of a row's rarity, the stack times the row's count; any other brings nothing.
std::map<long long, long long> TicketsFor(const Call& call, const Json& record) {
    std::map<long long, long long> tickets;
    const Json master = LimitBreakMaterialMaster(call, record);
    if (!master.is_object() || master.value("type", 0) != CHARACTER_MATERIAL)
        return tickets;
    const Json& boot = call.samples.boot.at("bootMasterDataSet");
    for (const Json& row : boot.value("limitBreakMaterialTradeRates", Json::array())) {
        const Json item = row.value("item", Json::object());
        if (row.value("rarity", -1) == master.value("rarity", 0) && item.value("type", 0) == TRADE_TICKET)
            tickets[item.value("id", 0LL)] += record.value("count", 0LL) * item.value("count", 0LL);
    }
    return tickets;
}

/// Every entry is the user's own stack of a limit-break material, named once, with its whole count.
std::vector<Json*> CheckedDiscard(Call& call) {
    const Kind& kind = *KindOf(LIMIT_BREAK_MATERIAL);
    std::vector<Json*> stacks;
    const Json entries = call.body.value(ENTRIES, Json::array());
    call.Require(entries.is_array() && !entries.empty(), "saleRefused");
    call.RequireDistinct(entries, ENTRIES, {"id"});
    for (const Json& entry : entries) {
        call.Require(call.NumberIn(entry, "type", 0, "userGeneralItems.type") == LIMIT_BREAK_MATERIAL, "saleRefused");
        Json* record = FindOwned(call, kind, entry.value("id", ""));
        call.Require(record != nullptr, "saleRefused");
        const long long held = record->value("count", 0LL);
        call.Require(held >= 1 && call.NumberIn(entry, "count", 0, "userGeneralItems.count") == held, "saleRefused");
        stacks.push_back(record);
    }
    return stacks;
}

Json& TradeTicketStock(Call& call, long long ticketId) {
    const std::string owner = call.Data()["userDataSet"]["userAttribute"].value("userId", "");
    Json& stocks = Items(call)["userTradeTickets"];
    for (Json& stock : stocks)
        if (stock.value("tradeTicketId", 0LL) == ticketId && stock.value("userId", "") == owner)
            return stock;
    stocks.push_back({{"userId", owner},
                      {"userTradeTicketId", owner + "-tradeticket" + std::to_string(ticketId)},
                      {"tradeTicketId", ticketId},
                      {"count", 0}});
    return stocks.back();
}

Json DiscardLimitBreakMaterials(Call& call) {
    const std::vector<Json*> stacks = CheckedDiscard(call);
    std::map<long long, long long> earned;
    Json items = Json::object();
    for (Json* stack : stacks) {
        for (const auto& [ticketId, count] : TicketsFor(call, *stack))
            earned[ticketId] += count;
        (*stack)["count"] = 0;
        items["userLimitBreakMaterials"].push_back(*stack);
    }
    Json obtained = Json::array();
    for (const auto& [ticketId, count] : earned) {
        if (count <= 0)
            continue;
        Json& stock = TradeTicketStock(call, ticketId);
        stock["count"] = stock.value("count", 0LL) + count;
        items["userTradeTickets"].push_back(stock);
        obtained.push_back({{"type", TRADE_TICKET}, {"id", ticketId}, {"count", count}});
    }
    return {{"generalItems", obtained}, {"userGeneralItemDataSet", items}};
}

using enum Access;

constexpr Endpoint SALE_ENDPOINTS[] = {
    {"POST", "/api/bag/sell", Bearer, Sell, "Sell"},
    {"POST", "/api/trade-shop/trade-limit-break-material", Bearer, DiscardLimitBreakMaterials},
};

} // namespace

std::span<const Endpoint> SaleEndpoints() {
    return SALE_ENDPOINTS;
}

} // namespace DevServer
