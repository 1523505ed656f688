/*
 * Turns the groups of one difficulty into frames and drives the paging, the list's show and hide,
 * and the switch between Normal and Hard. Setup rebuilds the frames and stores their count;
 * CompleteSetup waits until the layout reports that same count before it shows the list, and
 * MoveRankIndex derives the last page from it. Clicks on a frame or on the switch are only passed
 * on to the actions set from outside. Callbacks for a mode change, show or hide run when the
 * animation reports its end.
 */
#include "outgame/quests/rank/QuestRankGroupListViewModel.h"

#include "assets/AssetPath.h"
#include "data/quests/QuestGroupRecords.h"

namespace Velk {

VELK_REGISTER(RankGroupFrameViewModel) {}
VELK_REGISTER(QuestRankGroupListViewModel) {}

// A null group gives rank 0 and no badge, yet the frame still counts as unlocked; locked frames
// come from SetupLock.
void RankGroupFrameViewModel::Setup(const Ptr<QuestGroupModel>& group, AssetPath::AssetPathData icon) {
    m_Model = group;
    m_Rank.Set(group ? group->Rank : 0);
    m_RankIcon.Set(std::move(icon));
    m_IsLock.Set(false);
    UpdateBadge(group ? group->Badge : QuestGroupBadge::None);
}

// The null model marks a placeholder: the lookups by rank and id skip it, and the time update
// leaves its ExpiredAt alone.
void RankGroupFrameViewModel::SetupLock(int32_t rank) {
    m_Rank.Set(rank);
    m_IsLock.Set(true);
    m_Model = nullptr;
    UpdateBadge(QuestGroupBadge::None);
}

TimeSpan RankGroupFrameViewModel::GetSpecialStatusRemainTime(DateTime now) const {
    return m_Model ? m_Model->EndAt - now : TimeSpan();
}

void RankGroupFrameViewModel::OnNotifiedCurrentTime(DateTime now) {
    if (m_Model)
        m_ExpiredAt.Set(GetSpecialStatusRemainTime(now));
}

void QuestRankGroupListViewModel::Setup(const std::vector<Ptr<QuestGroupModel>>& groups, int32_t maxRank,
                                        QuestDifficulty difficulty, bool isHardModeReleased) {
    Setup(groups, maxRank, isHardModeReleased);
    Difficulty = difficulty;
    if (difficulty == QuestDifficulty::Hard) {
        m_IsHardMode.Set(true);
        HardModeViewAnimation()->Play(SHOW_ANIMATION_IMMEDIATELY);
    } else {
        m_IsHardMode.Set(false);
        HardModeViewAnimation()->Play(HIDE_ANIMATION_IMMEDIATELY);
    }
}

void QuestRankGroupListViewModel::Setup(const std::vector<Ptr<QuestGroupModel>>& groups, int32_t maxRank,
                                        bool isHardModeReleased) {
    m_RankItemList.Clear();
    std::vector<Ptr<RankGroupFrameViewModel>> frames;
    for (const Ptr<QuestGroupModel>& group : groups) {
        if (!group || !group->IsReleased)
            continue;
        const auto frame = Make<RankGroupFrameViewModel>();
        frame->Setup(group, AssetPath::QuestGroupIcon::NameData(group->IconId));
        frames.push_back(frame);
    }
    const auto released = static_cast<int32_t>(frames.size());
    // Rounds the released count up to a full page, then caps it at the highest rank: 7 released
    // give 10 with maxRank 20 and 9 with maxRank 9. None released gives 0.
    const int32_t pageEnd = released < 1 ? 0 : std::min((released - 1) / PageNum * PageNum + PageNum, maxRank);
    // A page that is full needs no placeholder; one cut short by the highest rank gets none either.
    const int32_t placeholders = released % PageNum == 0 ? 0 : std::max(0, (pageEnd - released) % PageNum);
    for (int32_t i = 0; i < placeholders; ++i) {
        const auto frame = Make<RankGroupFrameViewModel>();
        // With 7 released and a page end of 10, the placeholders show ranks 8, 9 and 10. The
        // numbers go on from the count of released groups, not from the last group's rank.
        frame->SetupLock(released + 1 + i);
        frames.push_back(frame);
    }
    // Includes the placeholders, and is set before AddRange so that a count reported while the
    // frames are being added meets the new total.
    m_TotalElementCount = static_cast<int32_t>(frames.size());
    m_RankItemList.AddRange(frames);
    // Placeholders only fill a page already begun, so the released count alone decides: 5 need no
    // paging, 6 do.
    m_HasPage.Set(released > PageNum);
    m_IsReleasedHardMode.Set(isHardModeReleased);
}

void QuestRankGroupListViewModel::ChangeHardMode(Action<> onComplete, bool immediately) {
    ChangeMode(true, std::move(onComplete), immediately);
}

void QuestRankGroupListViewModel::ChangeNormalMode(Action<> onComplete, bool immediately) {
    ChangeMode(false, std::move(onComplete), immediately);
}

// The flag changes at once, but Difficulty only when the animation ends, just before onComplete,
// so the callback already reads the new value.
void QuestRankGroupListViewModel::ChangeMode(bool isHard, Action<> onComplete, bool immediately) {
    m_IsHardMode.Set(isHard);
    const char* animation = isHard ? (immediately ? SHOW_ANIMATION_IMMEDIATELY : SHOW_ANIMATION)
                                   : (immediately ? HIDE_ANIMATION_IMMEDIATELY : HIDE_ANIMATION);
    HardModeViewAnimation()->Play(animation, {this, [this, isHard, onComplete] {
                                                  Difficulty = isHard ? QuestDifficulty::Hard : QuestDifficulty::Normal;
                                                  onComplete.Invoke();
                                              }});
}

void QuestRankGroupListViewModel::ShowList(Action<> onComplete) {
    PlayList(SHOW_ANIMATION, std::move(onComplete));
}

void QuestRankGroupListViewModel::HideList(Action<> onComplete) {
    PlayList(HIDE_ANIMATION, std::move(onComplete));
}

void QuestRankGroupListViewModel::PlayList(const char* animation, Action<> onComplete) {
    // One callback is held at a time: a new show or hide replaces one that is still waiting.
    m_OnCompleteListAnimation = std::move(onComplete);
    // The same name again must play again.
    if (m_ListAnimation.Get() == animation)
        m_ListAnimation.Set(std::string());
    m_ListAnimation.Set(animation);
}

Ptr<RankGroupFrameViewModel> QuestRankGroupListViewModel::GetRankGroupFrameViewModel(int32_t rank) const {
    for (int i = 0; i < m_RankItemList.Count(); ++i) {
        const Ptr<RankGroupFrameViewModel> frame = m_RankItemList[i];
        if (frame->Model() && frame->Model()->Rank == rank)
            return frame;
    }
    return nullptr;
}

Ptr<RankGroupFrameViewModel> QuestRankGroupListViewModel::GetRankGroupFrameViewModelFromId(int32_t questGroupId) const {
    for (int i = 0; i < m_RankItemList.Count(); ++i) {
        const Ptr<RankGroupFrameViewModel> frame = m_RankItemList[i];
        if (frame->Model() && frame->Model()->QuestGroupId == questGroupId)
            return frame;
    }
    return nullptr;
}

void QuestRankGroupListViewModel::UpdateCurrentTime(DateTime now) {
    for (int i = 0; i < m_RankItemList.Count(); ++i)
        m_RankItemList[i]->OnNotifiedCurrentTime(now);
}

void QuestRankGroupListViewModel::Release() {
    m_RankItemList.Clear();
    OnClickItem = {};
}

void QuestRankGroupListViewModel::MoveRankIndex(int32_t index) {
    // The last page's first frame: 7 and 10 frames both give 5. An empty list gives 0, which
    // leaves no previous or next page.
    const int32_t lastPage = m_TotalElementCount < 1 ? 0 : (m_TotalElementCount - 1) / PageNum * PageNum;
    const int32_t page = std::clamp(index, 0, lastPage);
    m_HasPrevPage.Set(page > 0);
    m_HasNextPage.Set(page < lastPage);
    m_RankItemIndex.Set(page);
}

// Relies on ranks running from 1 in frame order: rank 5 gives 0, rank 6 gives 5 and rank 11 gives
// 10.
int32_t QuestRankGroupListViewModel::PageIndexOf(int32_t rank) {
    if (rank <= PageNum - 1)
        return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(rank - 1) / PageNum * PageNum);
}

void QuestRankGroupListViewModel::ClickItem(const Ptr<RankGroupFrameViewModel>& frame) {
    OnClickItem.Invoke(frame);
}

void QuestRankGroupListViewModel::ClickHardMode() {
    OnClickHardMode.Invoke(Ptr<QuestRankGroupListViewModel>(this));
}

void QuestRankGroupListViewModel::CompleteSetup(int32_t count) {
    if (count != m_TotalElementCount)
        return;
    // Runs before ShowList, whose empty callback replaces any that the handler itself gave to
    // ShowList or HideList.
    OnCompleteSetup.Invoke();
    ShowList({});
}

void QuestRankGroupListViewModel::CompleteListAnimation() {
    m_OnCompleteListAnimation.Invoke();
}

} // namespace Velk
