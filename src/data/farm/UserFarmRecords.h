#pragma once

#include "data/RecordsFwd.h"
#include "data/farm/FarmEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// The user's farm.
struct UserFarmModel final : Model {
    WireString UserFarmId;
    /// When the server last advanced it; training counts from here.
    DateTime FarmUpdatedAt;
};

/// A building that the user owns.
struct UserFarmBuildingModel final : Model {
    WireString UserFarmBuildingId;
    int32_t FarmBuildingId = 0;
    int32_t Level = 0;
    /// It stands on the farm.
    bool IsAssigned = false;

    Ptr<FarmBuildingModel> FarmBuilding() const;

    Ptr<FarmBuildingUpgradeModel> CurrentLevelUpgradeModel() const;

    /// Null at the highest level.
    Ptr<FarmBuildingUpgradeModel> NextLevelUpgradeModel() const;
};

/// Which building stands on a position.
struct UserFarmBuildingPositionModel final : Model {
    WireString UserFarmBuildingPositionId;
    int32_t No = 0;
    WireString UserFarmId;
    WireString UserFarmBuildingId;
    bool IsNew = false;

    Ptr<UserFarmBuildingModel> UserFarmBuilding() const;
};

/// A mount monster in a slot of the farm.
struct UserFarmMountMonsterModel final : Model {
    WireString UserFarmAssignId;
    int32_t No = 0;
    WireString UserMountMonsterId;

    Ptr<UserMountMonsterModel> UserMountMonster() const;
};

/// The monsters in all the slots.
struct UserFarmAssignDataSetModel final : Model {
    WireArray<Ptr<UserFarmMountMonsterModel>> UserMountMonsters;
};

/// One slot of an assignment request.
struct FarmAssignSlotModel final : Model {
    /// Counts from 1.
    int32_t No = 0;
    /// The owned mount monster; the empty text clears the slot.
    WireString TargetId;
};

/// Something that characters and monsters do together on the home field.
struct FarmMotionModel final : Model {
    FarmMotionType Type{};
    HomeMotionPosition Position{};
    WireArray<WireString> UserCharacterIds;
    WireArray<WireString> UserMountMonsterIds;
    WireArray<WireString> UserOptionMonsterIds;
    WireString UserFarmBuildingId;
};

/// Who stands and plays on the home field.
struct HomeDataSetModel final : Model {
    WireArray<Ptr<CharacterTipModel>> FarmTips;
    Ptr<CharacterModel> FarmCharacter;
    Ptr<CharacterProfileModel> FarmCharacterProfile;
    Ptr<CharacterModel> QuestCharacter;
    Ptr<CharacterProfileModel> QuestCharacterProfile;
    int32_t QuestCameraType = 0;
    WireArray<Ptr<FarmMotionModel>> HomeMotions;
    int32_t MaxBreedingGrade = 0;
};

} // namespace Velk
