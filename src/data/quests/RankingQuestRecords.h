#pragma once

#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/RecordsFwd.h"
#include "data/quests/QuestEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// A time-attack quest. All times of ranking quests are in hundredths of a second.
struct RankingQuestModel final : Model, IHasQuestEntranceReguration {
    int32_t QuestId = 0;
    bool IsRankingTarget = false;
    QuestDifficulty Difficulty{};
    WireString ClearCondition;
    bool CanRevive = false;
    WireString RegulationDescription;
    WireArray<Ptr<QuestEntranceRegulationModel>> Regulations;
    Ptr<GeneralItemModel> TargetTimeClearReward;
    bool IsTargetTimeClearRewardReceived = false;
    int32_t TargetTime = 0;
    int32_t BestTime = 0;
    ElementalType RecommendedElementalType{};

    bool IsChallenged() const { return BestTime > 0; }
    bool IsCleared() const { return IsTargetTimeClearRewardReceived; }

    std::string GetRegulationDescription() const override { return RegulationDescription; }
    bool GetCanRevive() const override { return CanRevive; }
};

/// One schedule of ranking quests.
struct RankingQuestGroupModel final : Model {
    int32_t RankingQuestScheduleId = 0;
    WireString Name;
    int32_t ImageId = 0;
    Velk::ElementalType ElementalType{};
    RankingQuestIconType IconType{};
    int32_t IconId = 0;
    DateTime StartAt;
    DateTime EndAt;
    WireString StandardTimeText;
    WireString ClearCondition;
    WireString RegulationDescription;

    std::string CreateTermText() const;
    bool IsUnlimitedExpireMission() const;
};

/// A past schedule.
struct RankingQuestHistoryModel final : Model {
    int32_t RankingQuestScheduleId = 0;
    int32_t No = 0;
    int32_t ImageId = 0;
    bool IsOpen = false;
};

/// What the timer shows during a run.
struct RankingQuestInGameInfoModel final : Model {
    int32_t RankingQuestScheduleId = 0;
    Velk::RankingQuestScheduleType RankingQuestScheduleType{};
    WireString QuestGroupName;
    QuestDifficulty Difficulty{};
    DateTime ScheduleEndAt;
    int32_t PastBestTime = 0;
    int32_t TargetTime = 0;
};

/// How a run went.
struct RankingQuestClearResultModel final : Model {
    int32_t RetryableRankingQuestScheduleId = 0;
    bool IsRankingEntryDisable = false;
    int32_t PastBestTime = 0;
    int32_t TargetTime = 0;
    Ptr<GeneralItemModel> TargetTimeClearReward;
    bool IsAlreadyTargetTimeClearRewardReceived = false;
};

/// A line of a ranking.
struct RankingQuestUserModel final : Model {
    WireString UserId;
    WireString Name;
    int32_t Rank = 0;
    /// Negative when there is none.
    int32_t BestTime = 0;
    int32_t CharacterIconId = 0;
    int32_t EmblemId = 0;
    WireArray<Ptr<UserPartyUnitModel>> UserPartyUnits;
};

/// What a band of ranks earns.
struct RankingQuestRewardModel final : Model {
    int32_t FromRank = 0;
    /// 0 for an open end.
    int32_t ToRank = 0;
    int32_t EmblemId = 0;
    WireArray<Ptr<GeneralItemModel>> OtherRewards;

    std::string CreateRankRangeText() const;
    bool HasEmblem() const { return EmblemId != 0; }
};

/// The user's outcome in a finished ranking.
struct RankingQuestResultModel final : Model {
    WireString Name;
    int32_t Rank = 0;
    int32_t EmblemId = 0;
    WireArray<Ptr<GeneralItemModel>> OtherRewards;

    bool HasEmblemReward() const { return EmblemId != 0; }
};

} // namespace Velk
