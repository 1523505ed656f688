#pragma once

#include "app/animation/SimpleAnimationControllerViewModel.h"
#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "data/quests/QuestEnums.h"
#include "engine/core/time/DateTime.h"

// The rank group list: one frame per rank group, five to a page, and the switch between Normal and Hard.

namespace Velk {

struct QuestGroupModel;

/// One rank group's frame: a released group, or a locked placeholder for a rank still to come.
class RankGroupFrameViewModel final : public VelkViewModel {
public:
    static constexpr const char* UNLOCK_IMMEDIATELY = "unlock_immediately";

    void Setup(const Ptr<QuestGroupModel>& group, AssetPath::AssetPathData icon);
    void SetupLock(int32_t rank);
    void PlayAnimation(std::string name) { m_Animation.Set(std::move(name)); }
    void UpdateBadge(QuestGroupBadge badge) { m_Badge.Set(static_cast<int32_t>(badge)); }
    void SetIsHilighted(bool isHighlighted) { m_IsHighlighted.Set(isHighlighted); }
    /// The group's end minus now.
    TimeSpan GetSpecialStatusRemainTime(DateTime now) const;
    /// Shows that remaining time; a placeholder has none.
    void OnNotifiedCurrentTime(DateTime now);

    /// None for a locked placeholder.
    const Ptr<QuestGroupModel>& Model() const { return m_Model; }
    bool IsLock() const { return m_IsLock.Get(); }
    int32_t Rank() const { return m_Rank.Get(); }
    AssetPath::AssetPathData RankIcon() const { return m_RankIcon.Get(); }
    bool IsHighlighted() const { return m_IsHighlighted.Get(); }
    QuestGroupBadge Badge() const { return static_cast<QuestGroupBadge>(m_Badge.Get()); }
    TimeSpan ExpiredAt() const { return m_ExpiredAt.Get(); }
    std::string Animation() const { return m_Animation.Get(); }

private:
    Ptr<QuestGroupModel> m_Model;
    Property<bool> m_IsLock{this, "IsLock"};
    Property<int32_t> m_Rank{this, "Rank"};
    Property<AssetPath::AssetPathData> m_RankIcon{this, "RankIcon"};
    Property<bool> m_IsHighlighted{this, "IsHighlighted", false};
    Property<int32_t> m_Badge{this, "Badge"};
    Property<TimeSpan> m_ExpiredAt{this, "ExpiredAt"};
    Property<std::string> m_Animation{this, "Animation", std::string(UNLOCK_IMMEDIATELY)};
};

/// The list of the rank groups of one difficulty, the page to show and the difficulty switch.
class QuestRankGroupListViewModel final : public VelkViewModel {
public:
    static constexpr int PageNum = 5;
    static constexpr const char* HIDE_ANIMATION = "hide";
    static constexpr const char* SHOW_ANIMATION = "show";
    static constexpr const char* HIDE_ANIMATION_IMMEDIATELY = "hideImmediately";
    static constexpr const char* SHOW_ANIMATION_IMMEDIATELY = "showImmediately";

    /// The frames, then the mode view switched at once to the difficulty.
    void Setup(const std::vector<Ptr<QuestGroupModel>>& groups, int32_t maxRank, QuestDifficulty difficulty,
               bool isHardModeReleased);
    /// The frames alone: one per released group in the answer's order, then locked placeholders up to the page's end
    /// or the highest rank, whichever is lower.
    void Setup(const std::vector<Ptr<QuestGroupModel>>& groups, int32_t maxRank, bool isHardModeReleased);
    void ChangeHardMode(Action<> onComplete, bool immediately);
    void ChangeNormalMode(Action<> onComplete, bool immediately);
    void ShowList(Action<> onComplete);
    void HideList(Action<> onComplete);
    /// Shows the page that starts at that frame.
    void MoveRankIndex(int32_t index);
    void ReleaseHardMode() { m_IsReleasedHardMode.Set(true); }
    /// The first frame of a group of that rank; placeholders never match.
    Ptr<RankGroupFrameViewModel> GetRankGroupFrameViewModel(int32_t rank) const;
    Ptr<RankGroupFrameViewModel> GetRankGroupFrameViewModelFromId(int32_t questGroupId) const;
    void UpdateCurrentTime(DateTime now);
    void Release();

    /// The first frame of the page that shows that rank: 0 up to rank 4, else the start of its group of five.
    static int32_t PageIndexOf(int32_t rank);

    // The layout's events.
    void ClickItem(const Ptr<RankGroupFrameViewModel>& frame);
    void ClickHardMode();
    /// The list reports how many frames it has set up; the whole list shows once all are.
    void CompleteSetup(int32_t count);
    void CompleteListAnimation();
    /// The layout's arrows turn the pages, five frames at a time, within the list.
    void ClickNextPage() { MoveRankIndex(RankItemIndex() + PageNum); }
    void ClickPrevPage() { MoveRankIndex(RankItemIndex() - PageNum); }

    const Collection<RankGroupFrameViewModel>& RankItemList() const { return m_RankItemList; }
    int32_t RankItemIndex() const { return m_RankItemIndex.Get(); }
    bool IsReleasedHardMode() const { return m_IsReleasedHardMode.Get(); }
    bool IsHardMode() const { return m_IsHardMode.Get(); }
    std::string ListAnimation() const { return m_ListAnimation.Get(); }
    bool HasPage() const { return m_HasPage.Get(); }
    bool HasPrevPage() const { return m_HasPrevPage.Get(); }
    bool HasNextPage() const { return m_HasNextPage.Get(); }
    int32_t TotalElementCount() const { return m_TotalElementCount; }
    Ptr<SimpleAnimationControllerViewModel> HardModeViewAnimation() const { return m_HardModeViewAnimation.Get(); }

    /// The difficulty that the mode view shows, once its animation has ended.
    QuestDifficulty Difficulty = QuestDifficulty::Normal;
    Action<Ptr<RankGroupFrameViewModel>> OnClickItem;
    Action<> OnCompleteSetup;
    Action<Ptr<QuestRankGroupListViewModel>> OnClickHardMode;

private:
    void ChangeMode(bool isHard, Action<> onComplete, bool immediately);
    void PlayList(const char* animation, Action<> onComplete);

    int32_t m_TotalElementCount = 0;
    Action<> m_OnCompleteListAnimation;
    DisposableCollection<RankGroupFrameViewModel> m_RankItemList{this, "RankItemList"};
    Property<int32_t> m_RankItemIndex{this, "RankItemIndex"};
    Property<bool> m_IsReleasedHardMode{this, "isReleasedHardMode"};
    Property<bool> m_IsHardMode{this, "IsHardMode"};
    Property<std::string> m_ListAnimation{this, "ListAnimation", std::string(HIDE_ANIMATION_IMMEDIATELY)};
    DisposableProperty<Ptr<SimpleAnimationControllerViewModel>> m_HardModeViewAnimation{
        this, "HardModeViewAnimation", Make<SimpleAnimationControllerViewModel>()};
    Property<bool> m_HasPage{this, "HasPage"};
    Property<bool> m_HasPrevPage{this, "HasPrevPage"};
    Property<bool> m_HasNextPage{this, "HasNextPage"};
    EventMethod m_ClickNextPage{this, "ClickNextPage", &QuestRankGroupListViewModel::ClickNextPage};
    EventMethod m_ClickPrevPage{this, "ClickPrevPage", &QuestRankGroupListViewModel::ClickPrevPage};
    EventMethod m_ClickItem{this, "OnClickItem", &QuestRankGroupListViewModel::ClickItem};
    EventMethod m_ClickHardMode{this, "ClickDifficultySelection", &QuestRankGroupListViewModel::ClickHardMode};
    EventMethod m_CompleteSetup{this, "OnCompleteSetup", &QuestRankGroupListViewModel::CompleteSetup};
    EventMethod m_CompleteListAnimation{this, "CompleteListAnimation",
                                        &QuestRankGroupListViewModel::CompleteListAnimation};
};

} // namespace Velk
