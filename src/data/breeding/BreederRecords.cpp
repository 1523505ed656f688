/*
 * Registers breeder missions, ranks and the user's standing, and works out mission expiry and rank
 * progress from them. Ranks are measured in running totals, so the width of a rank is a difference
 * of two totals.
 */
#include "data/breeding/BreederRecords.h"

#include "data/items/GeneralItemModel.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"

namespace Velk {

VELK_RECORD(BreederMissionModel, BreederMissionId, Name, Hint, BreederRank, State, ClearAction, CurrentActionCount,
            ClearActionCount, DisplayPriority, RewardBreederRankPoint, Reward, ExpireAt)
    .Key("BreederMissionId");
VELK_RECORD(BreederMissionHintModel, Format, Text, Image);
VELK_RECORD(BreederRankModel, Rank, Name, IconId, RequiredTotalRankPoint, Rewards).Key("Rank");
VELK_RECORD(BreederRankUpRewardModel, Rank, Rewards);
VELK_RECORD(UserBreederRankModel, TotalRankPoint, BreederRank, NextRequiredTotalRankPoint);

// A date exactly on the threshold already counts as unlimited.
bool BreederMissionModel::IsUnlimitedExpireMission() const {
    return ExpireAt >= Database::I().UnlimitedExpireAtThreshold();
}

// This is not what remains to be earned: a rank from 500 to 800 gives 300 at any total.
int32_t UserBreederRankModel::NextRequiredRankPoint() const {
    return NextRequiredTotalRankPoint - BreederRank->RequiredTotalRankPoint;
}

// For that rank, 650 points gives false and 800 gives true.
bool UserBreederRankModel::IsMaxRank() const {
    return NextRequiredRankPoint() == 0 || TotalRankPoint >= NextRequiredTotalRankPoint;
}

} // namespace Velk
