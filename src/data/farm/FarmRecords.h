#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/farm/FarmEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// A kind of training building.
struct FarmBuildingModel final : Model {
    int32_t FarmBuildingId = 0;
    WireString Name;
    WireString Description;
    WireString PrefabName;
    FarmMotionType MotionType{};
    int64_t PreviewMountMonsterId = 0;
    int32_t MaxLevel = 0;

    Ptr<MountMonsterModel> PreviewMountMonster() const;
};

/// One level of a building: what it does, and what reaching it costs.
struct FarmBuildingUpgradeModel final : Model {
    int32_t FarmBuildingUpgradeId = 0;
    int32_t FarmBuildingId = 0;
    int32_t Level = 0;
    WireArray<Ptr<FarmEffectModel>> Effects;
    WireArray<Ptr<GeneralItemModel>> UpgradeSourceItems;

    int32_t RequireMoney() const;
};

/// One effect of a building's level.
struct FarmEffectModel final : Model {
    FarmEffectType Type{};
    int32_t Value = 0;
    FarmEffectTargetType TargetType{};
    /// The mount type, element or trained status that `TargetType` restricts it to.
    int32_t TargetValue = 0;
};

/// The grades into which farm effects fall.
struct FarmEffectInfoModel final : Model {
    WireArray<Ptr<FarmEffectGradeDataModel>> FarmEffectGrades;
    WireArray<Ptr<FarmEffectTotalGradeDataModel>> FarmTotalEffectGrades;
};

struct FarmEffectGradeDataModel final : Model {
    FarmEffectGrade Grade{};
    int32_t Value = 0;
};

struct FarmEffectTotalGradeDataModel final : Model {
    FarmEffectTotalGrade Grade{};
    int32_t Value = 0;
};

/// The constants of the farm.
struct FarmDataSetModel final : Model {
    Ptr<FarmMotionInfoModel> FarmMotionInfo;
    Ptr<FarmAssignInfoModel> FarmAssignInfo;
    Ptr<FarmBuildingInfoModel> FarmBuildingInfo;
    /// The farm time that one forced update covers.
    int32_t ForceFarmUpateBaseSeconds = 0;
    WireArray<Ptr<ForceFarmUpdateCostInfoModel>> ForceFarmUpdateCosts;
    int32_t UpdateIntervalSeconds = 0;

    /// The forced updates that it takes to cover so much farm time.
    int32_t MinutesToForceUpdateCount(int32_t minutes) const;

    /// The whole minutes that so many forced updates cover. Throws when they do not fit in an int32_t.
    int32_t ForceUpdateCountToMinutes(int32_t count) const;
};

/// The attacks that farm motions play.
struct FarmMotionInfoModel final : Model {
    WireArray<Ptr<FarmMotionAttackInfoModel>> AttackInfos;
};

/// The attacks of one motion for one mount type.
struct FarmMotionAttackInfoModel final : Model {
    FarmMotionType Type{};
    Velk::MountType MountType{};
    WireArray<Ptr<PlayerSkillStatusModel>> PlayerSkillStatuses;
};

struct FarmAssignInfoModel final : Model {
    int32_t MaxMountMonsterCount = 0;
};

struct FarmBuildingInfoModel final : Model {
    int32_t MaxTrainingCount = 0;
};

/// What a forced training costs for a monster of a grade.
struct ForceFarmUpdateCostInfoModel final : Model {
    int32_t Grade = 0;
    Ptr<GeneralItemModel> GeneralItem;
};

} // namespace Velk
