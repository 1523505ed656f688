#pragma once

namespace Velk {

struct UserFarmBuildingModel;
struct UserFarmModel;
struct UserFarmMountMonsterModel;

/// All the user's farms with their buildings and slots: what the home menu's grow-limit mark asks of them.
class AllFarm {
public:
    AllFarm() = default;
    AllFarm(std::vector<Ptr<UserFarmModel>> farms, std::vector<Ptr<UserFarmBuildingModel>> buildings,
            std::vector<Ptr<UserFarmMountMonsterModel>> farmMountMonsters);
    /// From the registry's farm tables as they are now.
    static AllFarm FromRegistry();

    /// Some farm holds a monster that its standing buildings train no further; false without farms.
    bool HasGrowLimitMountMonster() const;

private:
    std::vector<Ptr<UserFarmModel>> m_UserFarms;
    std::vector<Ptr<UserFarmBuildingModel>> m_UserFarmBuildings;
    std::vector<Ptr<UserFarmMountMonsterModel>> m_UserFarmMountMonsters;
};

} // namespace Velk
