#include "devserver/FreeWalkPlaceEndpoints.h"

#include "devserver/Releases.h"

#include <algorithm>

namespace DevServer {
namespace {

/// `QuestState` as the client numbers it.
enum class QuestState {
    None = 1,
    WaitingDirectOpen = 3,
    JustOpened = 4,
    New = 5,
    Accepted = 6,
    Cleared = 7
};

/// `FreeWalkQuestCostType`.
enum class CostType {
    Open = 1,
    Enter = 2
};

constexpr std::int64_t SECONDS_PER_MINUTE = 60;
// The general item type of free-walk points, as a reward lists them.
constexpr int FREE_WALK_POINT_ITEM = 27;

// The account keeps {"seenPlaces": [map group ids], "opened": [quest ids opened for points]} under "freeWalk".

Json& FreeWalkRecord(Call& call) {
    Json& record = (*call.account)["freeWalk"];
    if (!record.is_object())
        record = {{"seenPlaces", Json::array()}, {"opened", Json::array()}};
    return record;
}

bool Contains(const Json& ids, int id) {
    return ids.is_array() && std::ranges::find(ids, Json(id)) != ids.end();
}

const Json& FreeWalk(const Call& call) {
    return call.samples.freeWalk;
}

/// The member itself, or an empty one of that kind: what points into it lasts as long as the samples.
const Json& Member(const Json& object, const char* key, const Json& empty) {
    const auto found = object.is_object() ? object.find(key) : object.end();
    return found != object.end() ? *found : empty;
}

const Json& Array(const Json& object, const char* key) {
    static const Json none = Json::array();
    return Member(object, key, none);
}

/// The server's figures for a quest of the map; none for another quest.
const Json* QuestOffer(const Call& call, int questId) {
    static const Json none = Json::object();
    const Json& quests = Member(FreeWalk(call), "quests", none);
    const auto found = quests.find(std::to_string(questId));
    return found != quests.end() ? &*found : nullptr;
}

/// A quest that its offer keeps back until a release rule opens it (content/server/release-rules.json).
bool IsKeptBack(const Call& call, int questId, const Json& offer) {
    if (!offer.value("releasedByRule", false))
        return false;
    static const Json none = Json::object();
    const Json& released = Array(Member(*call.account, "freeWalk", none), "released");
    return std::ranges::find(released, Json(questId)) == released.end();
}

const Json& RequireOffer(const Call& call, int questId) {
    const Json* offer = QuestOffer(call, questId);
    call.Require(offer != nullptr && call.samples.quests.contains(questId) && !IsKeptBack(call, questId, *offer),
                 "notFreeWalkQuest");
    return *offer;
}

/// The place's quests that are on offer now, in the place's order; those kept back are left out.
std::vector<int> OfferedQuests(const Call& call, const Json& group) {
    std::vector<int> offered;
    for (const Json& questId : Array(group, "quests")) {
        const Json* offer = QuestOffer(call, questId.get<int>());
        if (offer && !IsKeptBack(call, questId.get<int>(), *offer))
            offered.push_back(questId.get<int>());
    }
    return offered;
}

Json& Attribute(Call& call) {
    return call.Data()["userDataSet"]["userAttribute"];
}

int Purse(Call& call) {
    return Attribute(call).value("freeWalkPoint", 0);
}

QuestState StateOf(Call& call, int questId) {
    const Json& quests = (*call.account)["quests"];
    if (quests.is_object() && Contains(quests.value("cleared", Json::array()), questId))
        return QuestState::Cleared;
    const Json& offer = RequireOffer(call, questId);
    if (offer.value("waitingDirectOpen", false) && !Contains(FreeWalkRecord(call)["opened"], questId))
        return QuestState::WaitingDirectOpen;
    if (Contains(FreeWalkRecord(call)["justOpened"], questId))
        return QuestState::JustOpened;
    if (quests.is_object() && Contains(quests.value("accepted", Json::array()), questId))
        return QuestState::Accepted;
    return QuestState::New;
}

/// What opening costs, while the quest waits to be opened; what each entry costs, for a quest that charges it.
Json CostOf(Call& call, int questId) {
    const Json& offer = RequireOffer(call, questId);
    if (StateOf(call, questId) == QuestState::WaitingDirectOpen)
        return {{"type", CostType::Open}, {"freeWalkPoint", offer.value("openPoint", 0)}};
    if (const int enter = offer.value("enterPoint", 0); enter > 0)
        return {{"type", CostType::Enter}, {"freeWalkPoint", enter}};
    return nullptr;
}

Json QuestRecordOf(Call& call, int questId) {
    const Json& offer = RequireOffer(call, questId);
    const Json& sample = call.samples.quests.at(questId);
    Json quest = {
        {"questId", questId},
        {"name", sample.at("quest").value("name", "")},
        {"stageType", sample.at("stage").value("stageType", 1)},
        {"state", StateOf(call, questId)},
        {"isBadgeEnable", false},
        {"visualImageId", offer.value("visualImageId", 0)},
        {"visualType", offer.value("visualType", 1)},
        {"difficulty", offer.value("difficulty", 1)},
        {"unlockTriggers", Json::array()},
        {"popEnemyLists", offer.value("popEnemyLists", Json::array())},
        {"usuallyObtainableItems", offer.value("usuallyObtainableItems", Json::array())},
        {"onceObtainableItems", offer.value("onceObtainableItems", Json::array())},
        {"obtainedOnceObtainableItems", Json::array()},
        {"boostCosts", offer.value("boostCosts", Json::array())},
    };
    if (Json cost = CostOf(call, questId); !cost.is_null())
        quest["cost"] = std::move(cost);
    if (const auto notice = offer.find("newPopEnemyAfterClear"); notice != offer.end())
        quest["newPopEnemyAfterClear"] = *notice;
    // The once-only items of a cleared quest have been won.
    if (quest["state"] == QuestState::Cleared)
        std::swap(quest["onceObtainableItems"], quest["obtainedOnceObtainableItems"]);
    return quest;
}

/// A place as the map shows it. A place is announced as just opened the first time that the map shows it, unless it
/// was open from the start; `markSeen` records that it has been.
Json GroupRecordOf(Call& call, const Json& group, bool markSeen) {
    const int groupId = group.at("mapGroupId");
    Json names = Json::array();
    Json& seen = FreeWalkRecord(call)["seenPlaces"];
    if (group.value("announced", false) && !Contains(seen, groupId)) {
        for (const int questId : OfferedQuests(call, group))
            names.push_back(call.samples.quests.at(questId).at("quest").value("name", ""));
        if (markSeen)
            seen.push_back(groupId);
    }
    const bool badge = std::ranges::any_of(OfferedQuests(call, group), [&](int questId) {
        return StateOf(call, questId) == QuestState::WaitingDirectOpen;
    });
    return {{"mapGroupId", groupId},
            {"name", group.value("name", "")},
            {"description", group.value("description", "")},
            {"x", group.value("x", 0)},
            {"y", group.value("y", 0)},
            {"isBadgeEnable", badge},
            {"justOpenedQuestNames", std::move(names)}};
}

const Json* GroupOf(const Call& call, int questId) {
    for (const Json& group : Array(FreeWalk(call), "groups")) {
        if (Contains(Array(group, "quests"), questId))
            return &group;
    }
    return nullptr;
}

Json QuestsOf(Call& call, const Json& group) {
    Json quests = Json::array();
    for (const int questId : OfferedQuests(call, group))
        quests.push_back(QuestRecordOf(call, questId));
    return quests;
}

Json Top(Call& call) {
    Json groups = Json::array();
    for (const Json& group : Array(FreeWalk(call), "groups"))
        groups.push_back(GroupRecordOf(call, group, true));
    return {{"freeWalkQuestGroups", std::move(groups)},
            {"freeWalkQuestBoostTimes", Array(FreeWalk(call), "boostTimes")},
            {"autoTransitionMapGroupId", 0},
            {"autoTransitionFreeWalkQuests", Json::array()}};
}

/// The place of one quest with that quest alone, as the home's quest shortcut and the tutorial open the map.
Json Info(Call& call) {
    const int questId = call.Int("questId", 0);
    RequireOffer(call, questId);
    const Json* group = GroupOf(call, questId);
    call.Require(group != nullptr, "notFreeWalkQuest");
    return {{"freeWalkQuestGroup", GroupRecordOf(call, *group, true)},
            {"freeWalkQuest", QuestRecordOf(call, questId)},
            {"freeWalkQuestBoostTimes", Array(FreeWalk(call), "boostTimes")}};
}

Json List(Call& call) {
    const int groupId = call.Int("mapGroupId", 0);
    for (const Json& group : Array(FreeWalk(call), "groups")) {
        if (group.value("mapGroupId", -1) != groupId)
            continue;
        Json quests = QuestsOf(call, group);
        // A quest just opened is announced by the first list that shows it, and only by that one.
        Json& justOpened = FreeWalkRecord(call)["justOpened"];
        for (auto id = justOpened.begin(); justOpened.is_array() && id != justOpened.end();)
            id = Contains(Array(group, "quests"), id->get<int>()) ? justOpened.erase(id) : id + 1;
        return {{"freeWalkQuests", std::move(quests)}};
    }
    call.Require(false, "unknownFreeWalkPlace");
    return {};
}

/// A waiting quest opens for its price, which the client must name as the server has it, out of the player's points.
Json Open(Call& call) {
    const int questId = call.Int("questId", 0);
    const Json& offer = RequireOffer(call, questId);
    call.Require(StateOf(call, questId) == QuestState::WaitingDirectOpen, "freeWalkQuestNotWaiting");
    const int price = offer.value("openPoint", 0);
    call.Require(call.Number("requiredFreeWalkPoint", -1) == price, "freeWalkPriceChanged");
    call.Require(Purse(call) >= price, "freeWalkPointShort");
    Attribute(call)["freeWalkPoint"] = Purse(call) - price;
    FreeWalkRecord(call)["opened"].push_back(questId);
    return {{"userAttribute", Attribute(call)}};
}

/// A bought boost starts to run when play asks for it; one running keeps its end.
Json StartBoost(Call& call) {
    Json& session = (*call.account)["quests"]["session"];
    call.Require(session.is_object() && session.contains("freeWalkBoost"), "noFreeWalkBoost");
    Json& boost = session["freeWalkBoost"];
    if (!boost.contains("boostExpireAt"))
        boost["boostExpireAt"] = call.Now() + boost.value("boostTime", 0) * SECONDS_PER_MINUTE;
    return {{"boostExpireAt", boost["boostExpireAt"]}};
}

constexpr Endpoint FREE_WALK_PLACE_ENDPOINTS[] = {
    {"POST", "/api/free-walk-quest/top", Access::Bearer, Top, "FreeWalkQuest"},
    {"POST", "/api/free-walk-quest/info", Access::Bearer, Info, "FreeWalkQuest"},
    {"POST", "/api/free-walk-quest/list", Access::Bearer, List, "FreeWalkQuest"},
    {"POST", "/api/free-walk-quest/open", Access::Bearer, Open, "FreeWalkQuest"},
    {"POST", "/api/free-walk-quest/start-boost", Access::Bearer, StartBoost, "FreeWalkQuestBoost"},
};

constexpr const char* BOOST_TIME_ID = "questEnterOption.freeWalkQuestBoost.timeId";
constexpr const char* BOOST_TYPES = "questEnterOption.freeWalkQuestBoost.types";

/// What the boosts cost by the server's prices; refuses a duration not on offer, a kind that the quest lacks and a
/// kind named twice.
int BoostPrice(const Call& call, const Json& offer, const Json& boost) {
    const std::int64_t timeId = call.NumberIn(boost, "timeId", 0, BOOST_TIME_ID);
    const Json& times = Array(FreeWalk(call), "boostTimes");
    const auto time =
        std::ranges::find_if(times, [&](const Json& each) { return each.value("timeId", std::int64_t{-1}) == timeId; });
    call.Require(time != times.end(), "freeWalkBoostUnknown");
    const int minutes = time->value("time", 0);
    const Json& costs = Array(offer, "boostCosts");
    int price = 0;
    const Json& types = boost.value("types", Json::array());
    call.Require(types.is_array() && !types.empty(), "freeWalkBoostUnknown");
    call.RequireDistinct(types, BOOST_TYPES);
    for (const Json& type : types) {
        const std::int64_t kind = call.WholeNumber(type, BOOST_TYPES);
        const auto cost = std::ranges::find_if(
            costs, [&](const Json& each) { return each.value("boostType", std::int64_t{-1}) == kind; });
        call.Require(cost != costs.end(), "freeWalkBoostUnknown");
        price += cost->value("requiredFreeWalkPointPerMinute", 0) * minutes;
    }
    return price;
}

} // namespace

std::span<const Endpoint> FreeWalkPlaceEndpoints() {
    return FREE_WALK_PLACE_ENDPOINTS;
}

bool IsFreeWalkPlaceQuest(const Call& call, int questId) {
    return QuestOffer(call, questId) != nullptr;
}

Json ChargeFreeWalkEntry(Call& call, int questId) {
    const Json& offer = RequireOffer(call, questId);
    call.Require(StateOf(call, questId) != QuestState::WaitingDirectOpen, "freeWalkQuestNotOpen");
    const Json option = call.body.value("questEnterOption", Json::object());
    const Json& asked = option.is_object() ? option : Json::object();
    const int enterPrice = CostOf(call, questId).is_null() ? 0 : offer.value("enterPoint", 0);
    call.Require(call.NumberIn(asked, "requiredEnterFreeWalkPoint", 0, "questEnterOption.requiredEnterFreeWalkPoint") ==
                     enterPrice,
                 "freeWalkPriceChanged");
    Json bought = Json::object();
    int boostPrice = 0;
    if (const Json boost = asked.value("freeWalkQuestBoost", Json()); boost.is_object()) {
        // Boosts are sold to a player whom they are released to, as their start is.
        call.Require(HasFlag(*call.account, call.samples.rules.FlagType("FreeWalkQuestBoost")), "notReleased");
        boostPrice = BoostPrice(call, offer, boost);
        call.Require(call.NumberIn(boost, "requiredTotalFreeWalkPoint", -1,
                                   "questEnterOption.freeWalkQuestBoost.requiredTotalFreeWalkPoint") == boostPrice,
                     "freeWalkPriceChanged");
        const std::int64_t timeId = call.NumberIn(boost, "timeId", 0, BOOST_TIME_ID);
        for (const Json& time : Array(FreeWalk(call), "boostTimes")) {
            if (time.value("timeId", std::int64_t{-1}) == timeId)
                bought = {{"boostTime", time.value("time", 0)},
                          {"boostTypes", boost.at("types")},
                          {"isBoostStartReady", true}};
        }
    }
    call.Require(Purse(call) >= enterPrice + boostPrice, "freeWalkPointShort");
    Attribute(call)["freeWalkPoint"] = Purse(call) - enterPrice - boostPrice;
    return bought;
}

Json GrantFreeWalkClearPoints(Call& call, int questId, Json& rewards) {
    const int points = IsFreeWalkPlaceQuest(call, questId) ? FreeWalk(call).value("clearPoints", 0) : 0;
    if (points > 0) {
        Attribute(call)["freeWalkPoint"] = Purse(call) + points;
        rewards.push_back({{"type", FREE_WALK_POINT_ITEM}, {"id", 0}, {"count", points}});
    }
    return Attribute(call);
}

} // namespace DevServer
