/*
 * Registers the quest records and decides from a quest's state, counts and dates what it still
 * offers.
 */
#include "data/quests/QuestModel.h"

#include "data/items/GeneralItemModel.h"
#include "data/quests/QuestRegulationRecords.h"
#include "data/quests/TriggerRecords.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"

namespace Velk {

// IsNextQuest and IsBeforeOrder are not listed, so they stay outside the registered fields.
VELK_RECORD(QuestModel, QuestId, Name, Description, Label, Episodes, State, MapId, MapName, VisualImageId, Floor,
            CanRevive, ReviveCount, RescueCount, Difficulty, RecommendedCombatPower, RecommendedElementalType,
            PredeterminedComponent, PredeterminedComponentExpireAt, ClearCondition, ClearAction, TimeLimit,
            FirstClearRankPoint, UsualClearRankPoint, FirstClearRewards, ClearRewards, RegulationDescription,
            Regulations, UnlockTriggers, IsUnlockPerformanceEnable, LockDescription, ResetType, AcceptableCount,
            AcceptedCount, ClearableCount, ClearCount, StartAt, EndAt)
    .Key("QuestId");
VELK_RECORD(ModifiedQuestModel, Name, Type, Quest);
VELK_RECORD(QuestClearRewardModel, ClearReward, IsHidden);
VELK_RECORD(QuestEpisodeModel, QuestEpisodeId, Type, Title, No, AssetName, Timing, QuestTalks).Key("QuestEpisodeId");
VELK_RECORD(QuestTalkModel, CharacterId, CharacterIconId, FaceIconType, Name, Text);

int32_t QuestModel::RewardRankPoint() const {
    return State == QuestState::Cleared ? UsualClearRankPoint : FirstClearRankPoint;
}

// The end time itself still counts. With a limit of 3, a quest accepted 3 times is refused. State
// and StartAt are not looked at.
bool QuestModel::CanAcceptable(DateTime serverTime) const {
    return EndAt >= serverTime && (AcceptableCount == 0 || AcceptedCount < AcceptableCount);
}

bool QuestModel::IsUnlimitedTimeQuest() const {
    return EndAt >= Database::I().UnlimitedExpireAtThreshold();
}

bool QuestModel::IsAvailable(bool checkLock) const {
    if (checkLock && IsLocked()) {
        return false;
    }
    // The clear limit matters only once the quest is cleared. Cleared 2 times out of 3 it is still
    // available, at 3 out of 3 it is not.
    return State != QuestState::Cleared || !HasClearableLimit() || RemainClearableCount() > 0;
}

} // namespace Velk
