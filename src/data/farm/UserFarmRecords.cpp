/*
 * Registers the records of the user's farm and home field, and links them to what they refer to. A
 * position leads to an owned building, which leads to its master record and to the upgrade entries
 * for its current and next level. A slot leads to the owned mount monster in the same way. The
 * records store ids, and each link is a fresh lookup in the Database.
 */
#include "data/farm/UserFarmRecords.h"

#include "data/characters/CharacterRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"

namespace Velk {

VELK_RECORD(UserFarmModel, UserFarmId, FarmUpdatedAt).Key("UserFarmId");
VELK_RECORD(UserFarmBuildingModel, UserFarmBuildingId, FarmBuildingId, Level, IsAssigned).Key("UserFarmBuildingId");
VELK_RECORD(UserFarmBuildingPositionModel, UserFarmBuildingPositionId, No, UserFarmId, UserFarmBuildingId, IsNew)
    .Key("UserFarmBuildingPositionId");
VELK_RECORD(UserFarmMountMonsterModel, UserFarmAssignId, No, UserMountMonsterId).Key("UserFarmAssignId");
VELK_RECORD(UserFarmAssignDataSetModel, UserMountMonsters);
VELK_RECORD(FarmAssignSlotModel, No, TargetId);
VELK_RECORD(FarmMotionModel, Type, Position, UserCharacterIds, UserMountMonsterIds, UserOptionMonsterIds,
            UserFarmBuildingId);
VELK_RECORD(HomeDataSetModel, FarmTips, FarmCharacter, FarmCharacterProfile, QuestCharacter, QuestCharacterProfile,
            QuestCameraType, HomeMotions, MaxBreedingGrade);

namespace {

// Searches by building and level together, because the key of an upgrade is an id of its own that
// a user's building does not store.
Ptr<FarmBuildingUpgradeModel> FindUpgrade(int32_t buildingId, int32_t level) {
    return Database::I().FarmBuildingUpgrades().Find([=](const Ptr<FarmBuildingUpgradeModel>& upgrade) {
        return upgrade->FarmBuildingId == buildingId && upgrade->Level == level;
    });
}

} // namespace

Ptr<FarmBuildingModel> UserFarmBuildingModel::FarmBuilding() const {
    return Database::I().FarmBuildings().FindByKey(FarmBuildingId);
}

Ptr<FarmBuildingUpgradeModel> UserFarmBuildingModel::CurrentLevelUpgradeModel() const {
    return FindUpgrade(FarmBuildingId, Level);
}

// The highest level shows by the absence of an entry; MaxLevel is not consulted. For building 7 at
// level 3 this looks for level 4, and finds nothing if the entries stop at 3.
Ptr<FarmBuildingUpgradeModel> UserFarmBuildingModel::NextLevelUpgradeModel() const {
    return FindUpgrade(FarmBuildingId, Level + 1);
}

Ptr<UserFarmBuildingModel> UserFarmBuildingPositionModel::UserFarmBuilding() const {
    return Database::I().UserFarmBuildings().FindByKey(UserFarmBuildingId);
}

Ptr<UserMountMonsterModel> UserFarmMountMonsterModel::UserMountMonster() const {
    return Database::I().UserMountMonsters().FindByKey(UserMountMonsterId);
}

} // namespace Velk
