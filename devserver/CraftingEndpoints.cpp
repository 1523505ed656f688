#include "devserver/CraftingEndpoints.h"

#include "devserver/Equipment.h"
#include "devserver/QuestEndpoints.h"

#include <set>

namespace DevServer {
namespace {

constexpr int WEAPON = 1;
constexpr int ACCESSORY = 2;
constexpr int CHARACTER_EXP = 3;
constexpr int MONEY = 4;
constexpr int ACTIVE = 0;
constexpr int DELETED = 1;
/// The kind of quest that the recipe's quests are, as `QuestType` numbers it.
constexpr int RANK_QUEST = 1;
/// A master weapon of this use is common: only such weapons are consumed by a recipe.
constexpr int COMMON_USE = 3;

/// Where the user's records of a kind lie, and the master id they name.
struct Holding {
    int type;
    const char* records;
    const char* key;
    const char* masterKey;
    /// A stack is consumed in part; a unique record whole.
    bool stacked;
};
constexpr Holding HOLDINGS[] = {
    {WEAPON, "userWeapons", "userWeaponId", "weaponId", false},
    {ACCESSORY, "userAccessories", "userAccessoryId", "accessoryId", false},
    {10, "userMaterials", "userMaterialId", "materialId", true},
    {11, "userLimitBreakMaterials", "userLimitBreakMaterialId", "limitBreakMaterialId", true},
    {12, "userUpgradeMaterials", "userUpgradeMaterialId", "upgradeMaterialId", true},
};
/// The places of a party unit that name a consumed record, by its kind.
constexpr std::pair<int, const char*> UNIT_PLACES[] = {
    {WEAPON, "userWeaponId"}, {ACCESSORY, "userAccessory1Id"}, {ACCESSORY, "userAccessory2Id"}};

const Holding* HoldingOf(int type) {
    for (const Holding& holding : HOLDINGS)
        if (holding.type == type)
            return &holding;
    return nullptr;
}

Json& Attribute(Call& call) {
    return call.Data()["userDataSet"]["userAttribute"];
}

Json& Items(Call& call) {
    return call.Data()["userDataSet"]["userGeneralItemDataSet"];
}

std::string UserId(Call& call) {
    return Attribute(call).value("userId", "");
}

/// The recipes that the player owns, as the server records them beside the user's data: [{itemRecipeId, obtainedAt}].
const Json& OwnedRecipes(Call& call) {
    static const Json NONE = Json::array();
    const Json& data = call.Data();
    return data.contains("itemRecipes") ? data.at("itemRecipes") : NONE;
}

const Json* OwnedRecipe(Call& call, long long recipeId) {
    for (const Json& owned : OwnedRecipes(call))
        if (owned.value("itemRecipeId", 0LL) == recipeId)
            return call.samples.FindMasterRow("itemRecipes", "itemRecipeId", recipeId);
    return nullptr;
}

/// A record of the product that belongs to no one, for the client's preview of what a recipe makes: its lists and
/// counts see only the user's own records.
Json PreviewRecord(const Call& call, const Json& product) {
    const long long id = product.value("id", 0LL);
    const std::string previewId = "preview-" + std::to_string(product.value("type", 0)) + "-" + std::to_string(id);
    const Holding& holding = *HoldingOf(product.value("type", 0));
    Json record = {{holding.key, previewId}, {holding.masterKey, id}, {"level", 1}, {"status", ACTIVE}};
    FillOwnedEquipment(call.samples, holding.records, record);
    return record;
}

Json List(Call& call) {
    Json recipes = Json::array();
    Json previews = Json::array();
    Json items = Json::object();
    std::set<std::pair<int, long long>> previewed;
    for (const Json& owned : OwnedRecipes(call)) {
        const Json* recipe =
            call.samples.FindMasterRow("itemRecipes", "itemRecipeId", owned.value("itemRecipeId", 0LL));
        if (!recipe)
            continue;
        recipes.push_back(owned);
        const Json product = recipe->value("item", Json::object());
        const int type = product.value("type", 0);
        if ((type != WEAPON && type != ACCESSORY) || !previewed.emplace(type, product.value("id", 0LL)).second)
            continue;
        const Json record = PreviewRecord(call, product);
        const Holding& holding = *HoldingOf(type);
        items[holding.records].push_back(record);
        previews.push_back(
            {{"type", type}, {"id", product.value("id", 0LL)}, {"userGeneralItemId", record.at(holding.key)}});
    }
    return {{"userItemRecipes", recipes},
            {"dummyUserGeneralItemAdaptDataList", previews},
            {"userGeneralItemDataSet", items}};
}

/// The quests that item-recipe-quests.json names for a source entry of a recipe.
Json SourceQuestIds(const Call& call, long long recipeId, const Json& source) {
    for (const Json& recipe : call.samples.itemRecipeQuests.value("recipes", Json::array())) {
        if (recipe.value("itemRecipeId", 0LL) != recipeId)
            continue;
        for (const Json& entry : recipe.value("sources", Json::array()))
            if (entry.value("type", 0) == source.value("type", 0) && entry.value("id", 0LL) == source.value("id", 0LL))
                return entry.value("questIds", Json::array());
    }
    return Json::array();
}

/// Each source entry of a recipe with the quests in which it is found, each in its state for the player; a quest
/// that the samples lack is left out.
Json QuestList(Call& call) {
    const long long recipeId = call.Number("itemRecipeId", 0);
    const Json* recipe = OwnedRecipe(call, recipeId);
    call.Require(recipe != nullptr, "craftingRefused");
    Json summaries = Json::array();
    for (const Json& source : recipe->value("sourceItems", Json::array())) {
        Json quests = Json::array();
        for (const Json& id : SourceQuestIds(call, recipeId, source))
            if (call.samples.quests.contains(id.get<int>())) {
                const Json quest = QuestWithState(call, id.get<int>());
                const Json modified = {{"name", quest.value("name", Json(""))}, {"type", RANK_QUEST}, {"quest", quest}};
                quests.push_back({{"quest", modified}, {"isItemRecipe", false}, {"hasItemRecipe", false}});
            }
        summaries.push_back({{"sourceItem", source}, {"quests", quests}});
    }
    return {{"summaries", summaries}};
}

/// One source entry of the recipe and the user's record that the request names for it.
struct Consumed {
    const Holding* holding;
    Json* record;
    long long count;
};

Json* FindOwned(Call& call, const Holding& holding, const std::string& id) {
    const std::string owner = UserId(call);
    for (Json& record : Items(call)[holding.records])
        if (record.value(holding.key, "") == id && record.value("userId", "") == owner)
            return &record;
    return nullptr;
}

Json* FindStack(Call& call, const Holding& holding, long long masterId) {
    const std::string owner = UserId(call);
    for (Json& record : Items(call)[holding.records])
        if (record.value(holding.masterKey, 0LL) == masterId && record.value("userId", "") == owner)
            return &record;
    return nullptr;
}

bool IsCommonWeapon(const Call& call, const Json& record) {
    const Json* master = call.samples.FindMasterRow("weapons", "weaponId", record.value("weaponId", 0LL));
    return master && master->value("use", 0) == COMMON_USE;
}

/// The equipment that the request names for the recipe's entries is named once.
void RequireDistinctRecords(const Call& call, const Json& sources, const Json& sent) {
    Json records = Json::array();
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const Holding* holding = HoldingOf(sources[index].value("type", 0));
        if (holding && !holding->stacked)
            records.push_back(sent[index]);
    }
    call.RequireDistinct(records, "userGeneralItems", {"type", "id"});
}

/// Every source entry is checked before anything changes. Equipment is the one record that the request names for the
/// entry, in the entry's order; stacks and currencies are taken by the recipe's counts, never the request's.
std::vector<Consumed> CheckedConsumption(Call& call, const Json& recipe, long long& money, long long& experience) {
    const Json sources = recipe.value("sourceItems", Json::array());
    const Json sent = call.body.value("userGeneralItems", Json::array());
    call.Require(sent.is_array() && sent.size() == sources.size(), "craftingRefused");
    std::vector<Consumed> consumed;
    RequireDistinctRecords(call, sources, sent);
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const Json& source = sources[index];
        const int type = source.value("type", 0);
        const long long count = source.value("count", 0LL);
        call.Require(call.NumberIn(sent[index], "type", 0, "userGeneralItems.type") == type, "craftingRefused");
        if (type == MONEY || type == CHARACTER_EXP) {
            (type == MONEY ? money : experience) += count;
            continue;
        }
        const Holding* holding = HoldingOf(type);
        call.Require(holding != nullptr, "craftingRefused");
        if (holding->stacked) {
            Json* stack = FindStack(call, *holding, source.value("id", 0LL));
            call.Require(stack && stack->value("count", 0LL) >= count, "craftingRefused");
            consumed.push_back({holding, stack, count});
            continue;
        }
        const std::string id = sent[index].value("id", "");
        if (call.NumberIn(sent[index], "count", 1, "userGeneralItems.count") != 1)
            call.Refuse("uniqueRecordCount", "userGeneralItems.count");
        Json* record = FindOwned(call, *holding, id);
        call.Require(record && record->value("status", ACTIVE) == ACTIVE &&
                         record->value(holding->masterKey, 0LL) == source.value("id", 0LL) &&
                         (type != WEAPON || IsCommonWeapon(call, *record)),
                     "craftingRefused");
        consumed.push_back({holding, record, 1});
    }
    const Json& attribute = Attribute(call);
    call.Require(attribute.value("money", 0LL) >= money && attribute.value("characterExp", 0LL) >= experience,
                 "craftingRefused");
    return consumed;
}

/// The party units that held consumed equipment no longer do; the answer lists the units that changed.
Json ClearFromUnits(Call& call, const std::vector<Consumed>& consumed) {
    Json changed = Json::array();
    for (Json& unit : call.Data()["userDataSet"]["userPartyDataSet"]["userPartyUnits"]) {
        bool touched = false;
        for (const Consumed& each : consumed) {
            if (each.holding->stacked)
                continue;
            const std::string id = each.record->value(each.holding->key, "");
            for (const auto& [type, place] : UNIT_PLACES)
                if (type == each.holding->type && unit.value(place, "") == id) {
                    unit[place] = "";
                    touched = true;
                }
        }
        if (touched)
            changed.push_back(unit);
    }
    return changed;
}

/// A new record of the product, under an id that the user's list does not hold yet.
Json MakeProduct(Call& call, const Json& product) {
    const int type = product.value("type", 0);
    const Holding& holding = *HoldingOf(type);
    Json& records = Items(call)[holding.records];
    const std::string stem = UserId(call) + (type == WEAPON ? "-crafted-weapon" : "-crafted-accessory");
    std::size_t number = records.size() + 1;
    while (FindOwned(call, holding, stem + std::to_string(number)))
        ++number;
    Json record = {{"userId", UserId(call)},
                   {holding.key, stem + std::to_string(number)},
                   {holding.masterKey, product.value("id", 0LL)},
                   {"level", 1},
                   {"status", ACTIVE}};
    FillOwnedEquipment(call.samples, holding.records, record);
    records.push_back(record);
    return record;
}

Json Create(Call& call) {
    const Json* recipe = OwnedRecipe(call, call.Number("itemRecipeId", 0));
    call.Require(recipe != nullptr, "craftingRefused");
    const Json product = recipe->value("item", Json::object());
    call.Require(product.value("type", 0) == WEAPON || product.value("type", 0) == ACCESSORY, "craftingRefused");
    long long money = 0;
    long long experience = 0;
    const std::vector<Consumed> consumed = CheckedConsumption(call, *recipe, money, experience);

    Json items = Json::object();
    const Json units = ClearFromUnits(call, consumed);
    for (const Consumed& each : consumed) {
        if (each.holding->stacked)
            (*each.record)["count"] = each.record->value("count", 0LL) - each.count;
        else
            (*each.record)["status"] = DELETED;
        items[each.holding->records].push_back(*each.record);
    }
    Json& attribute = Attribute(call);
    attribute["money"] = attribute.value("money", 0LL) - money;
    attribute["characterExp"] = attribute.value("characterExp", 0LL) - experience;
    const Json made = MakeProduct(call, product);
    const Holding& holding = *HoldingOf(product.value("type", 0));
    items[holding.records].push_back(made);
    items["userAttribute"] = attribute;
    return {{"userItem", {{"type", holding.type}, {"id", made.at(holding.key)}, {"count", 1}, {"currentCount", 1}}},
            {"userPartyUnits", units},
            {"userGeneralItemDataSet", items}};
}

using enum Access;

constexpr Endpoint CRAFTING_ENDPOINTS[] = {
    {"GET", "/api/item-recipe/list", Bearer, List, "ItemCreate"},
    {"POST", "/api/item-recipe/quest-list", Bearer, QuestList, "ItemCreate"},
    {"POST", "/api/item-recipe/create", Bearer, Create, "ItemCreate"},
};

} // namespace

std::span<const Endpoint> CraftingEndpoints() {
    return CRAFTING_ENDPOINTS;
}

} // namespace DevServer
