/*
 * Registers the farm's master records and supplies the few values derived from them. A building
 * finds its preview monster in the Database, and an upgrade takes its money cost from its list of
 * source items. The farm's data set converts between minutes and forced updates, in both
 * directions, from one base length in seconds.
 */
#include "data/farm/FarmRecords.h"

#include "data/items/GeneralItemModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/math/Math.h"

namespace Velk {

VELK_RECORD(FarmBuildingModel, FarmBuildingId, Name, Description, PrefabName, MotionType, PreviewMountMonsterId,
            MaxLevel)
    .Key("FarmBuildingId");
VELK_RECORD(FarmBuildingUpgradeModel, FarmBuildingUpgradeId, FarmBuildingId, Level, Effects, UpgradeSourceItems)
    .Key("FarmBuildingUpgradeId");
VELK_RECORD(FarmEffectModel, Type, Value, TargetType, TargetValue);
VELK_RECORD(FarmEffectInfoModel, FarmEffectGrades, FarmTotalEffectGrades);
VELK_RECORD(FarmEffectGradeDataModel, Grade, Value);
VELK_RECORD(FarmEffectTotalGradeDataModel, Grade, Value);
VELK_RECORD(FarmDataSetModel, FarmMotionInfo, FarmAssignInfo, FarmBuildingInfo, ForceFarmUpateBaseSeconds,
            ForceFarmUpdateCosts, UpdateIntervalSeconds);
VELK_RECORD(FarmMotionInfoModel, AttackInfos);
VELK_RECORD(FarmMotionAttackInfoModel, Type, MountType, PlayerSkillStatuses);
VELK_RECORD(FarmAssignInfoModel, MaxMountMonsterCount);
VELK_RECORD(FarmBuildingInfoModel, MaxTrainingCount);
VELK_RECORD(ForceFarmUpdateCostInfoModel, Grade, GeneralItem);

namespace {

constexpr int32_t SECONDS_PER_MINUTE = 60;

} // namespace

Ptr<MountMonsterModel> FarmBuildingModel::PreviewMountMonster() const {
    return Database::I().MountMonsters().FindByKey(PreviewMountMonsterId);
}

// Money is listed among the source items and has no field of its own, so it is picked out of that
// list.
int32_t FarmBuildingUpgradeModel::RequireMoney() const {
    return MoneyIn(UpgradeSourceItems);
}

// Rounds up, since a part of an update cannot be run: with a base of 90 seconds, 2 minutes are 120
// / 90 = 1.33 updates, which makes 2. The base must not be 0.
int32_t FarmDataSetModel::MinutesToForceUpdateCount(int32_t minutes) const {
    return Math::CeilToInt(static_cast<float>(minutes) * SECONDS_PER_MINUTE /
                           static_cast<float>(ForceFarmUpateBaseSeconds));
}

int32_t FarmDataSetModel::ForceUpdateCountToMinutes(int32_t count) const {
    // Widened before multiplying, as the seconds can exceed an int32_t when the minutes do not:
    // 2,000,000 updates of 1,800 seconds are 3,600,000,000 seconds but 60,000,000 minutes. The
    // division drops a started minute, so one update of 90 seconds gives 1.
    const int64_t minutes = int64_t{count} * ForceFarmUpateBaseSeconds / SECONDS_PER_MINUTE;
    if (!std::in_range<int32_t>(minutes)) {
        throw OutOfRangeException(std::to_string(count) + " forced farm updates are too long to tell in minutes");
    }
    return static_cast<int32_t>(minutes);
}

} // namespace Velk
