#pragma once

#include "data/RecordsFwd.h"
#include "data/record/Model.h"
#include "data/stages/StageEnums.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// The bonus challenges of a field, and their reward.
struct FieldBonusChallengeContainerModel final : Model {
    DateTime StartAt;
    WireArray<Ptr<FieldBonusChallengeModel>> FieldBonusChallenges;
    ChallengeMissionDifficulty Difficulty{};
    WireArray<Ptr<GeneralItemModel>> Rewards;
};

/// Monsters to defeat or merge against the clock.
struct FieldBonusChallengeModel final : Model {
    int64_t FieldBonusChallengeId = 0;
    int32_t AreaId = 0;
    WireString Name;
    /// In seconds.
    int32_t TimeLimit = 0;
    FieldBonusChallengeTaskType TaskType{};
    int32_t TaskCount = 0;
    WireArray<int64_t> EnemyIds;
};

/// The rectangle in which a challenge takes place.
struct FieldBonusChallengeAreaModel final : Model {
    int32_t AreaId = 0;
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
};

struct ChallengeMissionModel final : Model {
    int32_t ChallengeMissionId = 0;
    WireString Description;
    WireArray<Ptr<ChallengeMissionTaskModel>> Tasks;
};

struct ChallengeMissionTaskModel final : Model {
    ChallengeMissionTaskType TaskType{};
    int32_t TaskValue = 0;

    int32_t failBrokenStatusHolderObjectCount = 0;
};

/// A reward, as a general item written flat.
struct ChallengeMissionRewardModel final : Model {
    int32_t ChallengeMissionRewardId = 0;
    int32_t RewardGroup = 0;
    int32_t GeneralItemType = 0;
    int32_t GeneralItemId = 0;
    int32_t GeneralItemCount = 0;
};

} // namespace Velk
