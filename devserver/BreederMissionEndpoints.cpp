#include "devserver/BreederMissionEndpoints.h"

namespace DevServer {
namespace {

constexpr int MONEY = 4;
constexpr int MISSION_ACTIVE = 2;
constexpr int REGISTER_MOUNT_MONSTER = 3;
constexpr int HINT_TEXT = 1;

Json BreederRank() {
    return {{"totalRankPoint", 0},
            {"breederRank",
             {{"rank", 1},
              {"name", "Novice Breeder (SAMPLE)"},
              {"iconId", 1},
              {"requiredTotalRankPoint", 0},
              {"rewards", Json::array()}}},
            {"nextRequiredTotalRankPoint", 100}};
}

/// One sample mission, open and without an end; none has been received, so asking for those adds nothing.
Json Missions() {
    Json missions = Json::array();
    missions.push_back({{"breederMissionId", 1},
                        {"name", "Register a mount monster (SAMPLE)"},
                        {"hint", {{"format", HINT_TEXT}, {"text", "Hatch an egg found in the field."}, {"image", ""}}},
                        {"breederRank", 1},
                        {"state", MISSION_ACTIVE},
                        {"clearAction", REGISTER_MOUNT_MONSTER},
                        {"currentActionCount", 0},
                        {"clearActionCount", 1},
                        {"displayPriority", 1},
                        {"rewardBreederRankPoint", 10},
                        {"reward", {{"type", MONEY}, {"id", 0}, {"count", 100}}},
                        {"expireAt", 0}});
    return missions;
}

Json BreederMissionList(Call& call) {
    // The list is one page long: a later page is empty.
    const bool firstPage = call.body.value("scrollIndex", 0) == 0;
    return {{"userBreederRank", BreederRank()}, {"breederMissions", firstPage ? Missions() : Json::array()}};
}

constexpr Endpoint BREEDER_MISSION_ENDPOINTS[] = {
    {"POST", "/api/breeder-mission/list", Access::Bearer, BreederMissionList},
};

} // namespace

std::span<const Endpoint> BreederMissionEndpoints() {
    return BREEDER_MISSION_ENDPOINTS;
}

} // namespace DevServer
