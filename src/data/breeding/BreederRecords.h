#pragma once

#include "data/RecordsFwd.h"
#include "data/breeding/BreedingEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// A task that earns breeder rank points.
struct BreederMissionModel final : Model {
    int32_t BreederMissionId = 0;
    WireString Name;
    Ptr<BreederMissionHintModel> Hint;
    int32_t BreederRank = 0;
    BreederMissionState State{};
    BreederMissionClearAction ClearAction{};
    int32_t CurrentActionCount = 0;
    int32_t ClearActionCount = 0;
    int32_t DisplayPriority = 0;
    int32_t RewardBreederRankPoint = 0;
    Ptr<GeneralItemModel> Reward;
    DateTime ExpireAt;

    bool IsUnlimitedExpireMission() const;
    bool IsComplete() const { return CurrentActionCount >= ClearActionCount; }
};

/// How to go about a breeder mission.
struct BreederMissionHintModel final : Model {
    BreederMissionHintFormat Format{};
    WireString Text;
    WireString Image;
};

/// A breeder rank and the total points at which it begins.
struct BreederRankModel final : Model {
    int32_t Rank = 0;
    WireString Name;
    int32_t IconId = 0;
    int32_t RequiredTotalRankPoint = 0;
    WireArray<Ptr<GeneralItemModel>> Rewards;
};

/// What reaching a rank handed out.
struct BreederRankUpRewardModel final : Model {
    int32_t Rank = 0;
    WireArray<Ptr<GeneralItemModel>> Rewards;
};

/// Where the user stands as a breeder.
struct UserBreederRankModel final : Model {
    int32_t TotalRankPoint = 0;
    Ptr<BreederRankModel> BreederRank;
    int32_t NextRequiredTotalRankPoint = 0;

    /// The width of the current rank in points: 0 at the top.
    int32_t NextRequiredRankPoint() const;
    bool IsMaxRank() const;
};

} // namespace Velk
