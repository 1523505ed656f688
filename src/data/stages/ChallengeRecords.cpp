/*
 * Registers the challenge records by listing their fields; a mission holds its tasks, and `AreaId`
 * ties a bonus challenge to its rectangle.
 */
#include "data/stages/ChallengeRecords.h"

#include "data/items/GeneralItemModel.h"
#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(FieldBonusChallengeContainerModel, StartAt, FieldBonusChallenges, Difficulty, Rewards);
VELK_RECORD(FieldBonusChallengeModel, FieldBonusChallengeId, AreaId, Name, TimeLimit, TaskType, TaskCount, EnemyIds);
VELK_RECORD(FieldBonusChallengeAreaModel, AreaId, X, Y, Width, Height);
VELK_RECORD(ChallengeMissionModel, ChallengeMissionId, Description, Tasks).Key("ChallengeMissionId");
// `failBrokenStatusHolderObjectCount` is not listed, so it stays outside the schema and keeps its
// default of 0 until code sets it.
VELK_RECORD(ChallengeMissionTaskModel, TaskType, TaskValue);
VELK_RECORD(ChallengeMissionRewardModel, ChallengeMissionRewardId, RewardGroup, GeneralItemType, GeneralItemId,
            GeneralItemCount)
    .Key("ChallengeMissionRewardId");

} // namespace Velk
