#include "devserver/BreederMissionEndpoints.h"

namespace DevServer {
namespace {

Json BreederMissionList(Call& call) {
    // The sample missions are open and without an end, and none has been received, so asking for those adds nothing.
    // The list is one page long: a later page is empty.
    const Json& sample = call.samples.breederMissions;
    const bool firstPage = call.body.value("scrollIndex", 0) == 0;
    return {{"userBreederRank", sample.at("userBreederRank")},
            {"breederMissions", firstPage ? sample.at("breederMissions") : Json::array()}};
}

constexpr Endpoint BREEDER_MISSION_ENDPOINTS[] = {
    {"POST", "/api/breeder-mission/list", Access::Bearer, BreederMissionList},
};

} // namespace

std::span<const Endpoint> BreederMissionEndpoints() {
    return BREEDER_MISSION_ENDPOINTS;
}

} // namespace DevServer
