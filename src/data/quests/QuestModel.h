#pragma once

#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/RecordsFwd.h"
#include "data/characters/CharacterEnums.h"
#include "data/quests/QuestEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// A quest as the lists and the result screen show it.
struct QuestModel final : Model, IHasQuestEntranceReguration {
    int32_t QuestId = 0;
    WireString Name;
    WireString Description;
    QuestLabel Label{};
    WireArray<Ptr<QuestEpisodeModel>> Episodes;
    QuestState State{};
    uint64_t MapId = 0;
    WireString MapName;
    int32_t VisualImageId = 0;
    /// The number of floors.
    int32_t Floor = 0;
    bool CanRevive = false;
    int32_t ReviveCount = 0;
    int32_t RescueCount = 0;
    QuestDifficulty Difficulty{};
    int32_t RecommendedCombatPower = 0;
    ElementalType RecommendedElementalType{};
    QuestPredeterminedComponent PredeterminedComponent{};
    DateTime PredeterminedComponentExpireAt;
    WireString ClearCondition;
    QuestClearAction ClearAction{};
    /// In seconds.
    int32_t TimeLimit = 0;
    int32_t FirstClearRankPoint = 0;
    int32_t UsualClearRankPoint = 0;
    WireArray<Ptr<QuestClearRewardModel>> FirstClearRewards;
    WireArray<Ptr<QuestClearRewardModel>> ClearRewards;
    WireString RegulationDescription;
    WireArray<Ptr<QuestEntranceRegulationModel>> Regulations;
    WireArray<Ptr<TriggerModel>> UnlockTriggers;
    bool IsUnlockPerformanceEnable = false;
    WireString LockDescription;
    QuestResetType ResetType{};
    /// 0 for no limit.
    int32_t AcceptableCount = 0;
    int32_t AcceptedCount = 0;
    /// 0 for no limit.
    int32_t ClearableCount = 0;
    int32_t ClearCount = 0;
    DateTime StartAt;
    DateTime EndAt;

    bool IsNextQuest = false;   ///< Offered by the result screen.
    bool IsBeforeOrder = false; ///< Handed out by an NPC.

    bool IsEpisodeQuest() const { return ClearAction == QuestClearAction::ReadEpisode; }
    bool IsLocked() const { return State == QuestState::Locked; }
    bool IsResetQuest() const { return ResetType != QuestResetType::None; }
    bool HasClearableLimit() const { return ClearableCount != 0; }
    int32_t RemainClearableCount() const { return ClearableCount - ClearCount; }
    int32_t RewardRankPoint() const;
    bool CanAcceptable(DateTime serverTime) const;
    bool IsUnlimitedTimeQuest() const;

    /// A locked quest counts as available unless `checkLock` is set.
    bool IsAvailable(bool checkLock) const;

    std::string GetRegulationDescription() const override { return RegulationDescription; }
    bool GetCanRevive() const override { return CanRevive; }
};

/// A quest in a list of where something drops.
struct ModifiedQuestModel final : Model {
    WireString Name;
    QuestType Type{};
    Ptr<QuestModel> Quest;
};

/// A reward that a quest announces.
struct QuestClearRewardModel final : Model {
    Ptr<GeneralItemModel> ClearReward;
    /// Shown as unidentified.
    bool IsHidden = false;
};

/// A story scene of a quest.
struct QuestEpisodeModel final : Model {
    int64_t QuestEpisodeId = 0;
    QuestEpisodeType Type{};
    WireString Title;
    int32_t No = 0;
    WireString AssetName;
    QuestEpisodeTiming Timing{};
    WireArray<Ptr<QuestTalkModel>> QuestTalks;
};

/// One line of a cut-in.
struct QuestTalkModel final : Model {
    int32_t CharacterId = 0;
    int32_t CharacterIconId = 0;
    CutInFaceIconType FaceIconType{};
    WireString Name;
    WireString Text;
};

} // namespace Velk
