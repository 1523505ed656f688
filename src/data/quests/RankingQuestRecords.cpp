/*
 * Registers the ranking quest records and turns some of their values into display text: the term
 * of a schedule and the band of ranks of a reward. It also decides whether a schedule counts as
 * never ending.
 */
#include "data/quests/RankingQuestRecords.h"

#include "data/items/GeneralItemModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/QuestRegulationRecords.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"
#include "engine/core/format/Format.h"

namespace Velk {

VELK_RECORD(RankingQuestModel, QuestId, IsRankingTarget, Difficulty, ClearCondition, CanRevive, RegulationDescription,
            Regulations, TargetTimeClearReward, IsTargetTimeClearRewardReceived, TargetTime, BestTime,
            RecommendedElementalType);
VELK_RECORD(RankingQuestGroupModel, RankingQuestScheduleId, Name, ImageId, ElementalType, IconType, IconId, StartAt,
            EndAt, StandardTimeText, ClearCondition, RegulationDescription);
VELK_RECORD(RankingQuestHistoryModel, RankingQuestScheduleId, No, ImageId, IsOpen);
VELK_RECORD(RankingQuestInGameInfoModel, RankingQuestScheduleId, RankingQuestScheduleType, QuestGroupName, Difficulty,
            ScheduleEndAt, PastBestTime, TargetTime);
VELK_RECORD(RankingQuestClearResultModel, RetryableRankingQuestScheduleId, IsRankingEntryDisable, PastBestTime,
            TargetTime, TargetTimeClearReward, IsAlreadyTargetTimeClearRewardReceived);
VELK_RECORD(RankingQuestUserModel, UserId, Name, Rank, BestTime, CharacterIconId, EmblemId, UserPartyUnits);
VELK_RECORD(RankingQuestRewardModel, FromRank, ToRank, EmblemId, OtherRewards);
VELK_RECORD(RankingQuestResultModel, Name, Rank, EmblemId, OtherRewards);

std::string RankingQuestGroupModel::CreateTermText() const {
    constexpr std::string_view pattern = "yyyy.MM.dd HH:mm";
    // `StandardTimeText` follows the end time with no space between, so any separator has to be
    // part of that text.
    return Format("{0} 〜 {1}{2}", StartAt.ToString(pattern), EndAt.ToString(pattern), StandardTimeText);
}

bool RankingQuestGroupModel::IsUnlimitedExpireMission() const {
    // The existence test must come first, as the threshold is read from the database instance.
    // With no database each schedule counts as unlimited, and so does an end exactly at the
    // threshold.
    return !Database::Exists() || EndAt >= Database::I().UnlimitedExpireAtThreshold();
}

std::string RankingQuestRewardModel::CreateRankRangeText() const {
    // Ranks 11 and 20 give "11~20"; 101 and 0 give "101~".
    return Format("{0}~{1}", FromRank, ToRank == 0 ? "" : std::to_string(ToRank));
}

} // namespace Velk
