/*
 * Lists missions, hands out their rewards and counts the actions that complete them. The
 * definitions come from the samples, while counts and receipts live in the account, each stored
 * with the number of the day or week it belongs to. Nothing is reset when a period ends: a stored
 * number that differs from the current one simply no longer matters. CountMissionAction feeds the
 * counts from outside, Progress and StateOf read them, and Receive records a receipt, which can
 * open the missions that follow.
 */
#include "devserver/MissionEndpoints.h"

#include "devserver/ProfileEndpoints.h"
#include "devserver/QuestDrops.h"

#include <algorithm>

namespace DevServer {
namespace {

// The account keeps {"counts": {COUNTER: {"total": n, "day": n, "dayKey": d, "week": n, "weekKey": w}},
// "received": {"MISSION_ID": periodKey}} under "missions".

constexpr int DAILY = 1;
constexpr int WEEKLY = 2;
constexpr int NOT_COMPLETED = 1;
constexpr int COMPLETED = 2;
constexpr int RECEIVED = 3;
constexpr std::int64_t SECONDS_PER_DAY = 24 * 60 * 60;
/// 1 January 1970 was a Thursday: three days on, weeks start on Mondays.
constexpr std::int64_t MONDAY_OFFSET_DAYS = 3;
/// A counter that every signed-in day has done once.
constexpr const char* LOGIN = "login";
/// The period of a mission that never starts again.
constexpr std::int64_t FOR_EVER = 0;

// Whole days since 1970, so a day changes at midnight UTC.
std::int64_t DayKey(const Call& call) {
    return call.Now() / SECONDS_PER_DAY;
}

// Day 0, a Thursday, gives (0 + 3) / 7 = 0, and day 4, the first Monday, gives 7 / 7 = 1.
std::int64_t WeekKey(const Call& call) {
    return (DayKey(call) + MONDAY_OFFSET_DAYS) / 7;
}

std::int64_t PeriodKey(const Call& call, int type) {
    return type == DAILY ? DayKey(call) : type == WEEKLY ? WeekKey(call) : FOR_EVER;
}

// Gives a reference into the account, so what callers change there stays. The first call creates
// the empty record, even when it comes from a mere reading such as IsReceived.
Json& Record(Call& call) {
    Json& record = (*call.account)["missions"];
    if (!record.is_object())
        record = {{"counts", Json::object()}, {"received", Json::object()}};
    return record;
}

const Json& Definitions(const Call& call) {
    // Static because a reference to it is returned; a local array would be gone by then.
    static const Json none = Json::array();
    const auto found = call.samples.missions.find("missions");
    return found != call.samples.missions.end() ? *found : none;
}

// The pointer leads into the samples, not the account, so it stays valid while Receive changes the
// player's data. Null when no mission has that id.
const Json* FindDefinition(const Call& call, int missionId) {
    const Json& definitions = Definitions(call);
    const auto found = std::ranges::find_if(
        definitions, [&](const Json& mission) { return mission.value("missionId", 0) == missionId; });
    return found != definitions.end() ? &*found : nullptr;
}

/// How much of the mission's action was done in its period.
int Progress(Call& call, const Json& mission) {
    const std::string counter = mission.value("counter", "");
    if (counter == LOGIN)
        return 1;
    const Json counts = Record(call)["counts"].value(counter, Json::object());
    switch (mission.value("type", 0)) {
    case DAILY:
        // A count from another day is worth 0 although it is still stored. The default of -1
        // matches no day, so a counter never used gives 0 too.
        return counts.value("dayKey", std::int64_t{-1}) == DayKey(call) ? counts.value("day", 0) : 0;
    case WEEKLY:
        return counts.value("weekKey", std::int64_t{-1}) == WeekKey(call) ? counts.value("week", 0) : 0;
    default:
        return counts.value("total", 0);
    }
}

// A receipt holds for the period it was stored with: a daily mission received on day 20000 can be
// received again on day 20001, while one of no period stores 0 and stays received.
bool IsReceived(Call& call, const Json& mission) {
    const Json& received = Record(call)["received"];
    const std::string key = std::to_string(mission.value("missionId", 0));
    return received.contains(key) && received.at(key) == PeriodKey(call, mission.value("type", 0));
}

// A mission that follows another is open while that one counts as received, so behind a daily
// mission it closes again at the change of day.
bool IsOpen(Call& call, const Json& mission) {
    const int follows = mission.value("follows", 0);
    if (follows == 0)
        return call.Now() < mission.value("expireAt", std::numeric_limits<std::int64_t>::max());
    const Json* before = FindDefinition(call, follows);
    return before && IsReceived(call, *before);
}

int StateOf(Call& call, const Json& mission) {
    if (IsReceived(call, mission))
        return RECEIVED;
    // At least one action is required, or a definition with a count of 0 would be complete from
    // the start.
    const int required = std::max(1, mission.value("clearActionCount", 1));
    return Progress(call, mission) >= required ? COMPLETED : NOT_COMPLETED;
}

// The end of the current period in Unix seconds. In week 0 a weekly mission expires at (1 * 7 - 3)
// * 86400 = 345600, Monday 5 January 1970. For other types 0 stands for no expiry, where IsOpen
// reads a missing one as the largest number.
std::int64_t ExpiryOf(const Call& call, const Json& mission) {
    switch (mission.value("type", 0)) {
    case DAILY:
        return (DayKey(call) + 1) * SECONDS_PER_DAY;
    case WEEKLY:
        return ((WeekKey(call) + 1) * 7 - MONDAY_OFFSET_DAYS) * SECONDS_PER_DAY;
    default:
        return mission.value("expireAt", std::int64_t{0});
    }
}

/// The mission as the client reads it.
Json RecordOf(Call& call, const Json& mission) {
    const int required = std::max(1, mission.value("clearActionCount", 1));
    return {{"missionId", mission.value("missionId", 0)},
            {"name", mission.value("name", "")},
            {"type", mission.value("type", 0)},
            {"label", mission.value("label", "")},
            {"clearInfo",
             {{"clearCondition", mission.value("name", "")},
              {"clearAction", mission.value("clearAction", 0)},
              {"currentActionCount", std::min(Progress(call, mission), required)},
              {"clearActionCount", required}}},
            {"state", StateOf(call, mission)},
            {"rewardCharacterExp", 0},
            {"reward", mission.value("reward", Json())},
            {"displayPriority", mission.value("displayPriority", 0)},
            {"expireAt", ExpiryOf(call, mission)}};
}

Json MissionList(Call& call) {
    Json lists = {{"dailyMissions", Json::array()},
                  {"weeklyMissions", Json::array()},
                  {"normalMissions", Json::array()},
                  {"eventMissions", Json::array()}};
    static constexpr const char* LISTS[] = {"dailyMissions", "weeklyMissions", "normalMissions", "eventMissions"};
    for (const Json& mission : Definitions(call)) {
        const int type = mission.value("type", 0);
        // The type picks the entry in LISTS, so one outside 1 to 4 has to be skipped before the
        // lookup.
        if (type < 1 || type > 4 || !IsOpen(call, mission))
            continue;
        lists[LISTS[type - 1]].push_back(RecordOf(call, mission));
    }
    lists["rewardMasterDataSet"] = Json::object();
    return lists;
}

/// Credits a completed mission's reward into `changes` and returns the missions that its receipt opens.
Json Receive(Call& call, const Json& mission, Json& changes) {
    Record(call)["received"][std::to_string(mission.value("missionId", 0))] = PeriodKey(call, mission.value("type", 0));
    if (mission.contains("reward") && mission.at("reward").is_object()) {
        std::vector<std::string> ignored;
        MergeGrant(changes, Grant(call.samples, call.Data()["userDataSet"],
                                  TakeEmblems(call, Json::array({mission.at("reward")})), ignored));
    }
    Json follows = Json::array();
    for (const Json& next : Definitions(call))
        if (next.value("follows", 0) == mission.value("missionId", 0))
            follows.push_back(RecordOf(call, next));
    return follows;
}

Json ReceiveOne(Call& call) {
    const Json* mission = FindDefinition(call, call.Number("missionId", 0));
    // The null check comes first because the other conditions, and the lines below, dereference
    // the mission.
    call.Require(mission && IsOpen(call, *mission) && StateOf(call, *mission) == COMPLETED, "missionNotReceivable");
    Json changes = Json::object();
    Json follows = Receive(call, *mission, changes);
    return {{"missions", std::move(follows)}, {"userGeneralItemDataSet", std::move(changes)}};
}

Json ReceiveAll(Call& call) {
    const int type = call.Int("missionType", 0);
    Json changes = Json::object();
    Json received = Json::array();
    Json follows = Json::array();
    for (const Json& mission : Definitions(call)) {
        // State is read afresh for each mission, so a receipt earlier in this loop can open a
        // completed follower of the same type further down the list, which is then received in the
        // same request.
        if (mission.value("type", 0) != type || !IsOpen(call, mission) || StateOf(call, mission) != COMPLETED)
            continue;
        for (Json& next : Receive(call, mission, changes))
            follows.push_back(std::move(next));
        received.push_back(mission.value("missionId", 0));
    }
    call.Require(!received.empty(), "missionNotReceivable");
    return {{"receivedMissionIds", std::move(received)},
            {"missions", std::move(follows)},
            {"userGeneralItemDataSet", std::move(changes)}};
}

constexpr Endpoint MISSION_ENDPOINTS[] = {
    {"GET", "/api/mission/list", Access::Bearer, MissionList},
    {"POST", "/api/mission/receive", Access::Bearer, ReceiveOne},
    {"POST", "/api/mission/receive-all", Access::Bearer, ReceiveAll},
};

} // namespace

std::span<const Endpoint> MissionEndpoints() {
    return MISSION_ENDPOINTS;
}

// Adds one action to the total, the day and the week of a counter. With 4 actions stored for day
// 19999, the first on day 20000 sets the day's count to 1 and the next to 2, while the total goes
// on growing.
void CountMissionAction(Call& call, const std::string& counter) {
    Json& counts = Record(call)["counts"][counter];
    if (!counts.is_object())
        counts = Json::object();
    counts["total"] = counts.value("total", 0) + 1;
    const std::int64_t day = DayKey(call);
    // The stored key is compared before the next line overwrites it; the other way round, the
    // count would never start again.
    counts["day"] = counts.value("dayKey", std::int64_t{-1}) == day ? counts.value("day", 0) + 1 : 1;
    counts["dayKey"] = day;
    const std::int64_t week = WeekKey(call);
    counts["week"] = counts.value("weekKey", std::int64_t{-1}) == week ? counts.value("week", 0) + 1 : 1;
    counts["weekKey"] = week;
}

} // namespace DevServer
