/*
 * Declares the bindable state of one ranking quest entry, written by Setup and by rank updates and
 * read through plain getters. Clicks travel the other way: the two events forward to actions that
 * the owner of the view model supplies. Time values are kept as finished text, so a reader that
 * needs to know whether a time exists must use the separate flags.
 */
#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"
#include "data/quests/QuestEnums.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct RankingQuestGroupModel;
struct RankingQuestModel;

/// One difficulty of a schedule: its target time and reward, the best time, the rules and the player's rank.
class RankingQuestViewModel final : public VelkViewModel {
public:
    VELK_EVENT(ClickDeparture) { OnClickDeparture.Invoke(); }
    VELK_EVENT(ClickRanking) { OnClickRanking.Invoke(); }

    void Setup(const Ptr<RankingQuestGroupModel>& group, const Ptr<RankingQuestModel>& quest,
               const Ptr<SimpleModel<int32_t>>& rank);
    /// Shows the rank on the ranking's quest; another difficulty keeps none.
    void UpdateRank(int32_t rank);

    QuestDifficulty Difficulty() const { return m_Difficulty.Get(); }
    Ptr<ThumbnailViewModel> Reward() const { return m_Reward.Get(); }
    std::string TargetTime() const { return m_TargetTime.Get(); }
    std::string BestTime() const { return m_BestTime.Get(); }
    bool HasBestTime() const { return m_HasBestTime.Get(); }
    bool IsRanking() const { return m_IsRanking.Get(); }
    bool IsUnlimitedQuest() const { return m_IsUnlimitedQuest.Get(); }
    std::string CurrentRank() const { return m_CurrentRank.Get(); }
    bool IsChallenged() const { return m_IsChallenged.Get(); }
    bool IsClear() const { return m_IsClear.Get(); }

    // Nothing in this class assigns the two actions; the click events just invoke them.
    Action<> OnClickDeparture;
    Action<> OnClickRanking;

private:
    Property<QuestDifficulty> m_Difficulty{this, "Difficulty"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Reward{this, "Reward"};
    Property<std::string> m_TargetTime{this, "TargetTime"};
    Property<std::string> m_BestTime{this, "BestTime"};
    // True for a best time above 0. The text in m_BestTime is filled either way, so it cannot
    // serve as this test.
    Property<bool> m_HasBestTime{this, "HasBestTime"};
    Property<std::string> m_ClearCondition{this, "ClearCondition"};
    Property<std::string> m_Regulation{this, "Regulation"};
    Property<bool> m_IsRanking{this, "IsRanking"};
    Property<std::string> m_CurrentRank{this, "CurrentRank", std::string()};
    // Follows the last rank accepted by UpdateRank: rank 12 makes it true, and a later 0 makes it
    // false again.
    Property<bool> m_IsChallenged{this, "IsChallenged"};
    Property<bool> m_IsUnlimitedQuest{this, "IsUnlimitedQuest"};
    Property<bool> m_IsClear{this, "IsClear"};
};

} // namespace Velk
