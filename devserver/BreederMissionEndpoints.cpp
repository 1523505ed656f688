#include "devserver/BreederMissionEndpoints.h"

#include "devserver/ProfileEndpoints.h"
#include "devserver/QuestDrops.h"
#include "devserver/Releases.h"

#include <algorithm>
#include <fmt/format.h>

#include <map>

namespace DevServer {
namespace {

enum MissionState {
    COMPLETED = 3,
    RECEIVED = 4
};

/// The tutorial that teaches claiming: the client ends it without telling, so a claim is what completes it.
constexpr int RECEIVE_TUTORIAL = 66;

/// Received missions are listed ten to a page.
constexpr std::size_t RECEIVED_PAGE = 10;

/// The end of a mission that has none in the sample data: at the boot data's `unlimitedExpireAtThreshold`, so that the
/// client takes it for a mission that never closes.
constexpr std::int64_t NEVER_ENDS_AT = 4102444800;
constexpr std::int64_t SECONDS_PER_HOUR = 3600;

/// The account's missions and points: those of its start state, else the samples' as they stand.
Json& BreederState(Call& call) {
    Json& state = call.Data()["breederMission"];
    if (!state.is_object()) {
        const Json& sample = call.samples.breederMissions;
        state = {{"totalRankPoint", sample.at("userBreederRank").value("totalRankPoint", 0)},
                 {"missions", sample.at("breederMissions")}};
    }
    return state;
}

const Json& Ranks(const Call& call) {
    static const Json none = Json::array();
    const Json& sample = call.samples.breederMissions;
    return sample.contains("breederRanks") ? sample.at("breederRanks") : none;
}

/// The index of the highest rank that the points reach, or -1 without ranks.
int RankIndexAt(const Json& ranks, int points) {
    int index = -1;
    for (std::size_t i = 0; i < ranks.size(); ++i)
        if (ranks[i].value("requiredTotalRankPoint", 0) <= points)
            index = static_cast<int>(i);
    return index;
}

Json UserRank(const Call& call, int points) {
    const Json& ranks = Ranks(call);
    const int index = RankIndexAt(ranks, points);
    if (index < 0)
        return call.samples.breederMissions.at("userBreederRank");
    const Json& rank = ranks[index];
    const bool isTop = index + 1 >= static_cast<int>(ranks.size());
    const int next =
        isTop ? rank.value("requiredTotalRankPoint", 0) : ranks[index + 1].value("requiredTotalRankPoint", 0);
    return {{"totalRankPoint", points}, {"breederRank", rank}, {"nextRequiredTotalRankPoint", next}};
}

/// Adds to `texts` the name and hint of each mission, by id.
void AddTexts(const Json& missions, std::map<int, Json>& texts) {
    if (!missions.is_array())
        return;
    for (const Json& mission : missions) {
        Json& text = texts[mission.value("breederMissionId", 0)];
        for (const char* member : {"name", "hint"})
            if (mission.contains(member))
                text[member] = mission.at(member);
    }
}

/// The names and hints of the missions that the content gives an account, in the call's language: the account keeps
/// its missions as they were in the language that it first saw them in, and the player may have changed it since.
void Localize(const Call& call, Json& missions) {
    std::map<int, Json> texts;
    for (const auto& [name, state] : call.samples.startStates.All()) {
        const Json* stateMissions = &state;
        for (const char* member : {"data", "breederMission", "missions"})
            stateMissions = stateMissions && stateMissions->is_object() && stateMissions->contains(member)
                                ? &stateMissions->at(member)
                                : nullptr;
        if (stateMissions)
            AddTexts(*stateMissions, texts);
    }
    AddTexts(call.samples.breederMissions.at("breederMissions"), texts);
    for (Json& mission : missions) {
        const auto found = texts.find(mission.value("breederMissionId", 0));
        if (found != texts.end())
            mission.update(found->second);
    }
}

/// The sample data gives a mission's end as "expiresInHours" from now, or none: a mission without one never closes.
void Deadlines(const Call& call, Json& missions) {
    for (Json& mission : missions) {
        if (mission.contains("expiresInHours"))
            mission["expireAt"] = call.Now() + mission.value("expiresInHours", std::int64_t{0}) * SECONDS_PER_HOUR;
        else if (mission.value("expireAt", std::int64_t{0}) == 0)
            mission["expireAt"] = NEVER_ENDS_AT;
        mission.erase("expiresInHours");
    }
}

bool IsReceived(const Json& mission) {
    return mission.value("state", 0) == RECEIVED;
}

Json BreederMissionList(Call& call) {
    const Json& state = BreederState(call);
    Json missions = Json::array();
    const int scrollIndex = call.Int("scrollIndex", 0);
    if (scrollIndex == 0) {
        for (const Json& mission : state.at("missions"))
            if (!IsReceived(mission))
                missions.push_back(mission);
    } else if (call.body.value("containsReceived", false)) {
        // Page n (from 1) of the received missions, newest claim first.
        std::vector<Json> received;
        for (const Json& mission : state.at("missions"))
            if (IsReceived(mission))
                received.push_back(mission);
        std::ranges::reverse(received);
        const std::size_t first = (static_cast<std::size_t>(scrollIndex) - 1) * RECEIVED_PAGE;
        for (std::size_t i = first; i < received.size() && i < first + RECEIVED_PAGE; ++i)
            missions.push_back(received[i]);
    }
    // The missions still open are one page long: a later page of them is empty.
    Localize(call, missions);
    Deadlines(call, missions);
    return {{"userBreederRank", UserRank(call, state.value("totalRankPoint", 0))}, {"breederMissions", missions}};
}

/// Claims the missions, which must all be completed, and answers what they gave: the items, the new rank with the
/// ranks passed on the way, and the rewards of every rank reached.
Json Receive(Call& call, const std::vector<int>& ids) {
    Json& state = BreederState(call);
    Json& missions = state.at("missions");
    Json rewards = Json::array();
    int points = 0;
    for (const int id : ids) {
        const auto found =
            std::ranges::find_if(missions, [id](const Json& m) { return m.value("breederMissionId", 0) == id; });
        call.Require(found != missions.end(), "breederMissionNotCompleted");
        call.Require(!IsReceived(*found), "breederMissionReceived");
        call.Require(found->value("state", 0) == COMPLETED, "breederMissionNotCompleted");
    }
    // The claimed ones go to the end, so that the newest claim is listed first among the received.
    Json claimed = Json::array();
    Json kept = Json::array();
    for (Json& mission : missions) {
        const bool isClaimed = std::ranges::find(ids, mission.value("breederMissionId", 0)) != ids.end();
        (isClaimed ? claimed : kept).push_back(std::move(mission));
    }
    for (Json& mission : claimed) {
        mission["state"] = RECEIVED;
        points += mission.value("rewardBreederRankPoint", 0);
        if (mission.contains("reward") && mission.at("reward").is_object())
            rewards.push_back(mission.at("reward"));
        kept.push_back(std::move(mission));
    }
    missions = std::move(kept);
    CompleteTutorials(*call.account, call.samples.rules, Json::array({RECEIVE_TUTORIAL}));

    const int before = state.value("totalRankPoint", 0);
    const int after = before + points;
    state["totalRankPoint"] = after;
    const Json& ranks = Ranks(call);
    const int from = RankIndexAt(ranks, before);
    const int to = RankIndexAt(ranks, after);
    Json skipped = Json::array();
    Json rankUpRewards = Json::array();
    Json granted = rewards;
    for (int index = from + 1; index <= to; ++index) {
        if (index < to)
            skipped.push_back(ranks[index]);
        const Json rankRewards = ranks[index].value("rewards", Json::array());
        rankUpRewards.push_back({{"rank", ranks[index].value("rank", 0)}, {"rewards", rankRewards}});
        for (const Json& item : rankRewards)
            granted.push_back(item);
    }
    std::vector<std::string> ignored;
    const Json changes = Grant(call.samples, call.Data()["userDataSet"], TakeEmblems(call, granted), ignored);
    for (const std::string& what : ignored)
        fmt::print(stderr, "velk-devserver: {} ignores {}\n", call.request.path, what);

    Json answer = {{"receivedRewards", rewards},
                   {"skippedBreederRanks", skipped},
                   {"breederMissions", Json::array()},
                   {"breederRankUpRewards", rankUpRewards},
                   {"userGeneralItemDataSet", changes}};
    if (to != from)
        answer["userBreederRank"] = UserRank(call, after);
    return answer;
}

Json BreederMissionReceive(Call& call) {
    return Receive(call, {call.Int("breederMissionId", 0)});
}

Json BreederMissionReceiveAll(Call& call) {
    std::vector<int> ids;
    for (const Json& mission : BreederState(call).at("missions"))
        if (mission.value("state", 0) == COMPLETED)
            ids.push_back(mission.value("breederMissionId", 0));
    Json answer = Receive(call, ids);
    answer["receivedBreederMissionIds"] = ids;
    return answer;
}

/// The ranks after the user's, the next first.
Json BreederMissionRankList(Call& call) {
    const Json& ranks = Ranks(call);
    const int index = RankIndexAt(ranks, BreederState(call).value("totalRankPoint", 0));
    Json ahead = Json::array();
    for (std::size_t i = static_cast<std::size_t>(index + 1); i < ranks.size(); ++i)
        ahead.push_back(ranks[i]);
    return {{"breederRanks", ahead}};
}

/// How many of the account's missions wait for their reward to be claimed.
int MissionsAwaitingClaim(const Call& call) {
    const Json& data = call.Data();
    const bool hasOwn = data.contains("breederMission") && data.at("breederMission").is_object();
    const Json& missions =
        hasOwn ? data.at("breederMission").at("missions") : call.samples.breederMissions.at("breederMissions");
    return static_cast<int>(
        std::ranges::count_if(missions, [](const Json& mission) { return mission.value("state", 0) == COMPLETED; }));
}

} // namespace

Json BreederMissionBadge(const Call& call) {
    // The badge type of the home's breeder-mission button, as the menus read it.
    constexpr int HOME_BREEDER_MISSION_BADGE = 6;
    const int waiting =
        HasFlag(*call.account, call.samples.rules.FlagType("BreederMission")) ? MissionsAwaitingClaim(call) : 0;
    return {{"type", HOME_BREEDER_MISSION_BADGE}, {"enable", waiting > 0}, {"count", waiting}};
}

Json AnnouncedTutorials(const Call& call) {
    Json pending = PendingTutorials(*call.account);
    if (MissionsAwaitingClaim(call) == 0)
        pending.erase(std::remove(pending.begin(), pending.end(), Json(RECEIVE_TUTORIAL)), pending.end());
    return pending;
}

namespace {

constexpr Endpoint BREEDER_MISSION_ENDPOINTS[] = {
    {"POST", "/api/breeder-mission/list", Access::Bearer, BreederMissionList, "BreederMission"},
    {"POST", "/api/breeder-mission/receive", Access::Bearer, BreederMissionReceive, "BreederMission"},
    {"POST", "/api/breeder-mission/receive-all", Access::Bearer, BreederMissionReceiveAll, "BreederMission"},
    {"GET", "/api/breeder-mission/rank-list", Access::Bearer, BreederMissionRankList, "BreederMission"},
};

} // namespace

std::span<const Endpoint> BreederMissionEndpoints() {
    return BREEDER_MISSION_ENDPOINTS;
}

} // namespace DevServer
