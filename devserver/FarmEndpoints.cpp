#include "devserver/FarmEndpoints.h"

#include "devserver/BreedingEndpoints.h"
#include "devserver/FriendBreedingEndpoints.h"
#include "devserver/Releases.h"

namespace DevServer {
namespace {

/// The map that the home is on: the user attribute's, which is the home town.
const Json& HomeMap(const Call& call) {
    const std::uint64_t mapId = call.Data().at("userDataSet").at("userAttribute").at("mapId").get<std::uint64_t>();
    const auto found = call.samples.maps.find(mapId);
    if (found == call.samples.maps.end() || !found->second.contains("mapGenerateInfo"))
        throw Refusal{Answer::Error(ErrorType::Default, "No map is known for the home")};
    return found->second.at("mapGenerateInfo");
}

Json ItemDataSet(const Call& call) {
    const Json& userData = call.Data().at("userDataSet");
    return userData.value("userGeneralItemDataSet", Json::object());
}

Json MenuTop() {
    return {{"newObtainedMountMonsterIds", Json::array()},
            {"newObtainedOptionMonsterIds", Json::array()},
            {"receivableDefeatMissionCount", 0},
            {"presentCount", 0},
            {"receivableCompletedMissionCount", 0},
            {"menuBadge", false},
            {"questBadge", false},
            {"dungeonBadge", false}};
}

/// Whether the home shows the login bonus: the first home of each day after the last one that did, by the server's
/// clock, from 00:00 UTC. An account of an older server, with no day stamped, has one.
bool StampsTheDay(Call& call) {
    const std::int64_t today = DayOf(call.Now());
    Json& stamped = (*call.account)["stampedDay"];
    const bool hasBonus = !stamped.is_number_integer() || stamped.get<std::int64_t>() < today;
    if (hasBonus)
        (*call.account)["daysPlayed"] = call.account->value("daysPlayed", 1) + 1;
    stamped = today;
    return hasBonus;
}

/// The farm that the home shows: the first of the account's.
Json FirstFarm(const Json& userData) {
    const Json farms = userData.value("userFarms", Json::array());
    return farms.empty() ? Json() : farms.front();
}

Json FarmAssignDataSet(const Json& userData) {
    return userData.value("userFarmAssignDataSet", Json{{"userMountMonsters", Json::array()}});
}

Json FarmTop(Call& call) {
    const bool hasLoginBonus = StampsTheDay(call);
    CountDueEggs(call);
    const Json& userData = call.Data().at("userDataSet");
    return {{"userAttribute", userData.at("userAttribute")},
            {"userFarm", FirstFarm(userData)},
            {"userFarmAssignDataSet", FarmAssignDataSet(userData)},
            {"mapGenerateInfo", HomeMap(call)},
            {"menuTop", MenuTop()},
            {"homeDataSet", HomeDataSet(call)},
            {"incrementalRankQuestPoint", 0},
            {"hasLoginBonus", hasLoginBonus},
            {"tutorialTypes", PendingTutorials(*call.account)},
            {"userFlags", userData.value("userFlags", Json::array())},
            {"userGameContentFlags", Json::array()},
            {"dialogs", Json::array()},
            {"userGeneralItemDataSet", ItemDataSet(call)}};
}

Json FarmUpdate(Call& call) {
    return {{"userFarm", FirstFarm(call.Data().at("userDataSet"))}, {"userGeneralItemDataSet", ItemDataSet(call)}};
}

Json MountMonsterTop(Call& call) {
    return {{"leftFriendBreedingDailyCount", LeftFriendBreedings(call)}};
}

/// The living mount monster of the account that the id names, or null.
const Json* LivingMountMonster(const Json& userData, const std::string& id) {
    const Json monsters =
        userData.value("userGeneralItemDataSet", Json::object()).value("userMountMonsters", Json::array());
    for (const Json& monster : monsters)
        if (monster.value("userMountMonsterId", "") == id)
            return monster.value("status", 0) == 0 ? &monster : nullptr;
    return nullptr;
}

/// Puts the named monsters into the named slots, all or none. A monster named for a slot leaves any other slot that
/// the request leaves alone; an empty id frees the slot.
Json FarmAssign(Call& call) {
    Json& userData = call.Data()["userDataSet"];
    Json& slots = userData["userFarmAssignDataSet"]["userMountMonsters"];
    if (!slots.is_array())
        slots = Json::array();
    const Json requested = call.body.value("slots", Json::array());
    call.Require(requested.is_array(), "farmSlotUnknown");
    std::map<int, std::string> plan;
    for (const Json& slot : requested) {
        call.Require(slot.is_object() && slot.value("no", Json()).is_number_integer(), "farmSlotUnknown");
        const int no = slot.at("no").get<int>();
        const std::string target = slot.value("targetId", "");
        const bool known = std::ranges::any_of(slots, [no](const Json& held) { return held.value("no", 0) == no; });
        call.Require(known && !plan.contains(no), "farmSlotUnknown");
        call.Require(target.empty() || LivingMountMonster(userData, target), "farmMonsterUnknown");
        const bool twice = !target.empty() &&
                           std::ranges::any_of(plan, [&target](const auto& entry) { return entry.second == target; });
        call.Require(!twice, "farmMonsterUnknown");
        plan[no] = target;
    }
    for (Json& held : slots) {
        const int no = held.value("no", 0);
        if (const auto named = plan.find(no); named != plan.end()) {
            held["userMountMonsterId"] = named->second;
            continue;
        }
        const std::string current = held.value("userMountMonsterId", "");
        const bool moved = !current.empty() &&
                           std::ranges::any_of(plan, [&current](const auto& entry) { return entry.second == current; });
        if (moved)
            held["userMountMonsterId"] = "";
    }
    return {{"userFarmAssignDataSet", FarmAssignDataSet(userData)},
            {"userFarm", FirstFarm(userData)},
            {"userGeneralItemDataSet", ItemDataSet(call)},
            {"farmMotions", HomeDataSet(call).value("homeMotions", Json::array())}};
}

constexpr Endpoint FARM_ENDPOINTS[] = {
    {"POST", "/api/farm/top", Access::Bearer, FarmTop},
    {"POST", "/api/farm/update", Access::Bearer, FarmUpdate},
    {"GET", "/api/mount-monster/top", Access::Bearer, MountMonsterTop},
    {"POST", "/api/farm/assign", Access::Bearer, FarmAssign},
};

} // namespace

Json HomeDataSet(const Call& call) {
    Json set = {
        {"farmTips", Json::array()}, {"homeMotions", Json::array()}, {"questCameraType", 0}, {"maxBreedingGrade", 1}};
    const std::uint64_t mapId = call.Data().at("userDataSet").at("userAttribute").at("mapId").get<std::uint64_t>();
    if (const auto found = call.samples.maps.find(mapId); found != call.samples.maps.end()) {
        const Json people = found->second.value("homeDataSet", Json::object());
        for (const auto& [key, value] : people.items())
            set[key] = value;
    }
    return set;
}

std::span<const Endpoint> FarmEndpoints() {
    return FARM_ENDPOINTS;
}

} // namespace DevServer
