#include "devserver/GachaEndpoints.h"

#include "devserver/Characters.h"
#include "devserver/Draws.h"
#include "devserver/QuestDrops.h"
#include "devserver/Wallet.h"

#include <algorithm>
#include <fmt/format.h>

namespace DevServer {
namespace {

constexpr int COST_GOLD = 1;
constexpr int COST_PAID_GOLD = 2;
constexpr int COST_TICKET = 3;
constexpr int PLAYABLE_CHARACTER = 15;
/// The account's mark that its tutorial draw is still to come, which the start states set.
constexpr const char* TUTORIAL_DRAW_DUE = "tutorialGachaDue";

const Json& ArrayIn(const Json& object, const char* member) {
    static const Json none = Json::array();
    const auto found = object.find(member);
    return found != object.end() && found->is_array() ? *found : none;
}

bool IsOpen(const Call& call, const Json& gacha) {
    return gacha.value("startAt", std::int64_t{0}) <= call.Now() && call.Now() < gacha.value("endAt", std::int64_t{0});
}

/// The showcase's characters as a draw would first hand them over: at their first level, each status at the bottom
/// of its line, where the sample leaves it out.
void FillShowcaseStatus(const Call& call, Json& record) {
    const auto set = record.find("showcaseItemDataSet");
    if (set == record.end() || !set->is_object() || !set->contains("userCharacters"))
        return;
    for (Json& character : (*set)["userCharacters"]) {
        const auto playable = call.samples.playableCharacters.find(character.value("playableCharacterId", 0));
        if (playable == call.samples.playableCharacters.end())
            continue;
        for (const auto& [field, anchor] : CHARACTER_STATUS_LINES)
            if (!character.contains(field))
                character[field] = playable->second.value("min" + std::string(anchor), 0);
    }
}

/// A gacha as the client reads it: its record without the rates.
Json RecordOf(const Call& call, const Json& gacha) {
    Json record = gacha;
    record.erase("rates");
    FillShowcaseStatus(call, record);
    return record;
}

Json Info(Call& call) {
    Json gachas = Json::array();
    for (const Json& gacha : ArrayIn(call.samples.gacha, "gachas"))
        if (IsOpen(call, gacha))
            gachas.push_back(RecordOf(call, gacha));
    return {{"gachas", gachas}};
}

/// The open gacha that has the handle, with the handle; none when no open gacha has it.
std::pair<const Json*, const Json*> FindHandle(const Call& call, int handleId) {
    for (const Json& gacha : ArrayIn(call.samples.gacha, "gachas"))
        for (const Json& handle : ArrayIn(gacha, "gachaHandles"))
            if (handle.value("gachaHandleId", 0) == handleId && IsOpen(call, gacha))
                return {&gacha, &handle};
    return {nullptr, nullptr};
}

/// The account's live tickets of that id, the earliest to expire first.
std::vector<Json*> LiveTickets(Call& call, int ticketId) {
    std::vector<Json*> live;
    for (Json& ticket : call.Data()["userDataSet"]["userGeneralItemDataSet"]["userGachaTickets"])
        if (ticket.value("gachaTicketId", 0) == ticketId && ticket.value("expireAt", std::int64_t{0}) > call.Now() &&
            ticket.value("count", 0) > 0)
            live.push_back(&ticket);
    std::ranges::stable_sort(live, {}, [](const Json* ticket) { return ticket->value("expireAt", std::int64_t{0}); });
    return live;
}

/// Pays the handle's cost, or refuses; returns what changed of the wallet or the tickets.
Json Pay(Call& call, const Json& gacha, const Json& handle) {
    const int cost = handle.value("cost", 0);
    switch (handle.value("costType", 0)) {
    case COST_GOLD:
        return {{"currentGold", SpendOrbs(call, cost, Orbs::Any)}};
    case COST_PAID_GOLD:
        return {{"currentGold", SpendOrbs(call, cost, Orbs::PaidOnly)}};
    case COST_TICKET: {
        std::vector<Json*> live = LiveTickets(call, gacha.value("gachaTicketId", 0));
        int held = 0;
        for (const Json* ticket : live)
            held += ticket->value("count", 0);
        call.Require(cost >= 0 && held >= cost, "notEnoughGachaTickets");
        Json changed = Json::array();
        for (int left = cost; Json * ticket : live) {
            if (left <= 0)
                break;
            const int taken = std::min(left, ticket->value("count", 0));
            (*ticket)["count"] = ticket->value("count", 0) - taken;
            left -= taken;
            changed.push_back(*ticket);
        }
        return {{"userGachaTickets", changed}};
    }
    default:
        call.Require(false, "gachaRefused");
        return Json::object();
    }
}

/// One item by the weights of the gacha's rates.
const Json& DrawOne(Call& call, const Json& gacha) {
    const Json& rates = ArrayIn(gacha, "rates");
    std::int64_t total = 0;
    for (const Json& rate : rates)
        total += std::max(rate.value("weight", 0), 0);
    call.Require(total > 0, "gachaRefused");
    std::int64_t pick = Draws(*call.account).Below(total);
    for (const Json& rate : rates) {
        pick -= std::max(rate.value("weight", 0), 0);
        if (pick < 0)
            return rate;
    }
    return rates.back();
}

/// The account's character of that kind; none when it holds none.
const Json* HeldCharacter(const Call& call, std::int64_t playableCharacterId) {
    for (const Json& held : HeldCharacters(call))
        if (held.value("playableCharacterId", std::int64_t{0}) == playableCharacterId)
            return &held;
    return nullptr;
}

/// Draws the handle's items in order, crediting each: a character held already, before it or by an earlier item of
/// the same draw, is not credited again.
Json Draw(Call& call, const Json& gacha, const Json& handle, Json& changes) {
    Json items = Json::array();
    for (int index = 0; index < handle.value("lotCount", 0); ++index) {
        const Json& rate = DrawOne(call, gacha);
        const Json& item = rate.at("item");
        const int type = item.value("type", 0);
        Json drawn = {{"rarity", rate.value("rarity", 1)}, {"isAlreadyOwned", false}};
        if (type == PLAYABLE_CHARACTER) {
            const std::int64_t id = item.value("id", std::int64_t{0});
            const Json* master = nullptr;
            if (const auto found = call.samples.playableCharacters.find(static_cast<int>(id));
                found != call.samples.playableCharacters.end())
                master = &found->second;
            const Json* held = HeldCharacter(call, id);
            const bool owned = held != nullptr;
            drawn["isAlreadyOwned"] = owned;
            const Json character = owned ? *held : NewCharacter(call, id);
            if (!owned) {
                HeldCharacters(call).push_back(character);
                changes["userCharacters"].push_back(character);
            } else if (master && master->value("limitBreakMaterialId", std::int64_t{0}) > 0) {
                drawn["limitBreakMaterialId"] = master->value("limitBreakMaterialId", std::int64_t{0});
                std::vector<std::string> ignored;
                MergeGrant(changes,
                           Grant(call.samples, call.Data()["userDataSet"],
                                 Json::array({{{"type", 11}, {"id", drawn["limitBreakMaterialId"]}, {"count", 1}}}),
                                 ignored));
            }
            drawn["userGeneralItem"] = {{"type", type}, {"id", character.at("userCharacterId")}, {"count", 1}};
        } else {
            std::vector<std::string> ignored;
            const Json granted = Grant(call.samples, call.Data()["userDataSet"], Json::array({item}), ignored);
            for (const std::string& what : ignored)
                fmt::print(stderr, "velk-devserver: {} ignores {}\n", call.request.path, what);
            MergeGrant(changes, granted);
            drawn["userGeneralItem"] = {
                {"type", type}, {"id", std::to_string(item.value("id", 0))}, {"count", item.value("count", 1)}};
        }
        items.push_back(drawn);
    }
    return items;
}

Json Lot(Call& call) {
    const int handleId = call.Int("gachaHandleId", 0);
    const std::string token = call.Text("token");
    call.Require(!token.empty(), "gachaRefused");
    Json& kept = (*call.account)["gachaLots"];
    const std::string key = fmt::format("{}/{}", handleId, token);
    if (kept.is_object() && kept.contains(key))
        return kept.at(key);
    const auto [gacha, handle] = FindHandle(call, handleId);
    call.Require(handle != nullptr, "gachaRefused");
    call.Require(call.Number("requiredAmount", -1) == handle->value("cost", 0), "gachaRefused");
    Json changes = Pay(call, *gacha, *handle);
    Json items = Draw(call, *gacha, *handle, changes);
    Json answer = {{"gachaResult", {{"gachaResultItems", items}, {"userGeneralItemDataSet", changes}}},
                   {"canRetry", IsOpen(call, *gacha)}};
    if (changes.contains("currentGold"))
        answer["currentGold"] = changes.at("currentGold");
    kept[key] = answer;
    return answer;
}

/// The gacha and handle that the tutorial draws from, as the samples name them; none when they name none.
std::pair<const Json*, const Json*> TutorialHandle(const Call& call) {
    const auto found = call.samples.gacha.find("tutorialGacha");
    if (found == call.samples.gacha.end() || !found->is_object())
        return {nullptr, nullptr};
    const int gachaId = found->value("gachaId", 0);
    const int handleId = found->value("gachaHandleId", 0);
    for (const Json& gacha : ArrayIn(call.samples.gacha, "gachas"))
        if (gacha.value("gachaId", 0) == gachaId)
            for (const Json& handle : ArrayIn(gacha, "gachaHandles"))
                if (handle.value("gachaHandleId", 0) == handleId)
                    return {&gacha, &handle};
    return {nullptr, nullptr};
}

Json TutorialInfo(Call& call) {
    const auto [gacha, handle] = TutorialHandle(call);
    call.Require(handle != nullptr, "gachaRefused");
    return {{"gachas", Json::array({RecordOf(call, *gacha)})},
            {"tutorialGachaId", gacha->value("gachaId", 0)},
            {"tutorialGachaHandleId", handle->value("gachaHandleId", 0)}};
}

/// Whether the account's tutorial draw is still to come: its start state says so, and taking the draw ends it.
bool IsTutorialDrawDue(const Call& call) {
    return call.account->value(TUTORIAL_DRAW_DUE, false) && !call.account->value("tutorialGachaReflected", false);
}

/// The tutorial's draw costs nothing and credits nothing: it is kept until the player takes it, and a new one replaces
/// it. Its characters are named by kind, as none of them is the player's yet.
Json TutorialLot(Call& call) {
    const auto [gacha, handle] = TutorialHandle(call);
    call.Require(handle != nullptr, "gachaRefused");
    call.Require(IsTutorialDrawDue(call), "tutorialGachaNotDue");
    Json kept = Json::array();
    Json items = Json::array();
    for (int index = 0; index < handle->value("lotCount", 0); ++index) {
        const Json& rate = DrawOne(call, *gacha);
        const Json& item = rate.at("item");
        kept.push_back(item);
        items.push_back({{"rarity", rate.value("rarity", 1)},
                         {"isAlreadyOwned", item.value("type", 0) == PLAYABLE_CHARACTER &&
                                                HeldCharacter(call, item.value("id", std::int64_t{0})) != nullptr},
                         {"userGeneralItem",
                          {{"type", item.value("type", 0)},
                           {"id", std::to_string(item.value("id", 0))},
                           {"count", item.value("count", 1)}}}});
    }
    (*call.account)["tutorialGachaLot"] = kept;
    return {{"gachaResult", {{"gachaResultItems", items}, {"userGeneralItemDataSet", Json::object()}}}};
}

/// Credits the kept tutorial draw once: a character held already is not credited again.
Json TutorialReflect(Call& call) {
    Json& account = *call.account;
    call.Require(IsTutorialDrawDue(call), "tutorialGachaNotDue");
    call.Require(account.contains("tutorialGachaLot"), "gachaRefused");
    Json changes = Json::object();
    for (const Json& item : account.at("tutorialGachaLot")) {
        if (item.value("type", 0) == PLAYABLE_CHARACTER) {
            const std::int64_t id = item.value("id", std::int64_t{0});
            if (HeldCharacter(call, id))
                continue;
            const Json character = NewCharacter(call, id);
            HeldCharacters(call).push_back(character);
            changes["userCharacters"].push_back(character);
            continue;
        }
        std::vector<std::string> ignored;
        MergeGrant(changes, Grant(call.samples, call.Data()["userDataSet"], Json::array({item}), ignored));
    }
    account.erase("tutorialGachaLot");
    account["tutorialGachaReflected"] = true;
    account[TUTORIAL_DRAW_DUE] = false;
    return {{"userGeneralItemDataSet", changes}};
}

using enum Access;

constexpr Endpoint GACHA_ENDPOINTS[] = {
    {"GET", "/api/gacha/info", Bearer, Info},
    {"POST", "/api/gacha/lot", Bearer, Lot},
    {"GET", "/api/tutorial/gacha-info", Bearer, TutorialInfo},
    {"POST", "/api/tutorial/gacha-lot", Bearer, TutorialLot},
    {"POST", "/api/tutorial/gacha-reflect", Bearer, TutorialReflect},
};

} // namespace

std::span<const Endpoint> GachaEndpoints() {
    return GACHA_ENDPOINTS;
}

} // namespace DevServer
