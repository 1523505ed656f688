#include "devserver/FreeWalkEndpoints.h"

#include "devserver/QuestDrops.h"
#include "devserver/QuestEndpoints.h"

#include <fmt/format.h>

namespace DevServer {
namespace {

/// `QuestType` as the client numbers it.
constexpr int FREE_WALK_QUEST = 3;

// A session keeps what the free-walk requests paid off as {"floor", "interactions"}, and the next enemy unique id
// that a spawned group takes as "nextEnemyUniqueId".

Json& RunningFreeWalkSession(Call& call) {
    Json& session = (*call.account)["quests"]["session"];
    call.Require(session.is_object(), "noQuestRunning");
    const auto quest = call.samples.quests.find(session.at("questId").get<int>());
    call.Require(quest != call.samples.quests.end(), "unknownQuest");
    call.Require(quest->second.at("stage").value("questType", 0) == FREE_WALK_QUEST, "notFreeWalkQuest");
    return session;
}

const Json& ServerFloor(const Call& call, const Json& session) {
    return call.samples.quests.at(session.at("questId").get<int>()).at("floors").at(session.at("floor").get<int>() - 1);
}

/// Each asked group of the floor comes again with new enemy unique ids and new drops; a number that the floor does
/// not hold gets no record.
Json RepopEnemyGroups(Call& call) {
    Json& session = RunningFreeWalkSession(call);
    const Json interactions = call.body.value("interactions", Json::array());
    Json changes = PayOff(call, session, interactions.is_array() ? interactions : Json::array());

    Json& placed = session["placed"];
    std::int64_t nextUniqueId = session.value("nextEnemyUniqueId", LargestEnemyUniqueId(placed) + 1);
    Json groups = Json::array();
    for (const Json& asked : call.body.value("repopEnemyGroupNos", Json::array())) {
        bool found = false;
        for (const Json& group : ServerFloor(call, session).value("mapEnemyGroups", Json::array())) {
            if (found || group.value("no", -1) != asked)
                continue;
            found = true;
            groups.push_back(PlaceGroupAgain(group, nextUniqueId));
            AddPlacedGroup(placed, groups.back(), PaidInteractions(session));
        }
        if (!found)
            fmt::print(stderr, "velk-devserver: {} ignores group {}: not on the floor\n", call.request.path,
                       asked.dump());
    }
    session["nextEnemyUniqueId"] = nextUniqueId;
    return {{"mapEnemyGroups", std::move(groups)}, {"userGeneralItemDataSet", std::move(changes)}};
}

/// A defeated mount monster of the field joins the account as on any quest's floor, and what the interactions earn is
/// credited; the answer's changes hold both. A refused pairing credits nothing.
Json PairFreeWalkEnemy(Call& call) {
    Json& session = RunningFreeWalkSession(call);
    Json answer = PairMapEnemy(call, session, call.Number("pairingMapEnemyId", -1));
    const Json interactions = call.body.value("interactions", Json::array());
    Json changes = PayOff(call, session, interactions.is_array() ? interactions : Json::array());
    // Lists of records join; a single record, such as the attribute, is the later one.
    for (auto& [kind, changed] : answer["userGeneralItemDataSet"].items()) {
        Json& into = changes[kind];
        if (!changed.is_array() || !into.is_array()) {
            into = std::move(changed);
            continue;
        }
        for (Json& record : changed)
            into.push_back(std::move(record));
    }
    answer["userGeneralItemDataSet"] = std::move(changes);
    return answer;
}

/// What the field's interactions have earned since the last payoff, as the continue after a fall and the pause menu's
/// breeder missions ask for it.
Json ObtainRewards(Call& call) {
    Json& session = RunningFreeWalkSession(call);
    const Json interactions = call.body.value("interactions", Json::array());
    return {{"userGeneralItemDataSet", PayOff(call, session, interactions.is_array() ? interactions : Json::array())}};
}

constexpr Endpoint FREE_WALK_ENDPOINTS[] = {
    {"POST", "/api/free-walk-quest/obtain-rewards", Access::Bearer, ObtainRewards},
    {"POST", "/api/free-walk-quest/pairing", Access::Bearer, PairFreeWalkEnemy},
    {"POST", "/api/free-walk-quest/repop-enemy-groups", Access::Bearer, RepopEnemyGroups},
};

} // namespace

std::span<const Endpoint> FreeWalkEndpoints() {
    return FREE_WALK_ENDPOINTS;
}

Json PayOff(Call& call, Json& session, const Json& interactions) {
    Earnings earnings =
        EarnAfter(session.at("placed"), ServerFloor(call, session), PaidInteractions(session), interactions);
    Json& userDataSet = call.Data()["userDataSet"];
    const Json changes = Grant(call.samples, userDataSet, earnings.items, earnings.ignored);
    for (const std::string& what : earnings.ignored)
        fmt::print(stderr, "velk-devserver: {} ignores {}\n", call.request.path, what);
    for (const Json& item : earnings.items)
        session["progress"]["otherRewards"].push_back(item);
    Json paid = PaidInteractions(session);
    for (const Json& interaction : interactions)
        paid.push_back(interaction);
    session["paid"] = {{"floor", session.at("floor")}, {"interactions", std::move(paid)}};
    return changes;
}

const Json& PaidInteractions(const Json& session) {
    static const Json none = Json::array();
    const auto found = session.find("paid");
    if (found == session.end() || !found->is_object() || found->value("floor", 0) != session.value("floor", -1))
        return none;
    const auto interactions = found->find("interactions");
    return interactions != found->end() && interactions->is_array() ? *interactions : none;
}

} // namespace DevServer
