/*
 * Bundles the user's farms, farm buildings and mounted monsters, and answers a question across all
 * farms by asking FarmDetail about each.
 */
#include "outgame/home/AllFarm.h"

#include "data/farm/UserFarmRecords.h"
#include "data/registry/Database.h"
#include "outgame/farm/FarmDetail.h"

namespace Velk {

AllFarm::AllFarm(std::vector<Ptr<UserFarmModel>> farms, std::vector<Ptr<UserFarmBuildingModel>> buildings,
                 std::vector<Ptr<UserFarmMountMonsterModel>> farmMountMonsters)
    : m_UserFarms(std::move(farms)), m_UserFarmBuildings(std::move(buildings)),
      m_UserFarmMountMonsters(std::move(farmMountMonsters)) {}

AllFarm AllFarm::FromRegistry() {
    const Database& registry = Database::I();
    // Accepts each record, so FindAll returns the whole table.
    const auto all = [](const auto&) { return true; };
    return {registry.UserFarms().FindAll(all), registry.UserFarmBuildings().FindAll(all),
            registry.UserFarmMountMonsters().FindAll(all)};
}

bool AllFarm::HasGrowLimitMountMonster() const {
    std::vector<Ptr<UserFarmBuildingModel>> standing;
    // Keeps assigned buildings and drops null entries, so FarmDetail does not see buildings that
    // are not placed.
    std::ranges::copy_if(m_UserFarmBuildings, std::back_inserter(standing),
                         [](const Ptr<UserFarmBuildingModel>& building) { return building && building->IsAssigned; });
    // Stops at the first farm that qualifies; with no farms the answer is false.
    return std::ranges::any_of(m_UserFarms, [&](const Ptr<UserFarmModel>& farm) {
        return FarmDetail(farm, standing, m_UserFarmMountMonsters).HasGrowLimitMountMonster();
    });
}

} // namespace Velk
