/*
 * Plays the raised statuses of up to three frames and ends on a next button. StartPerformance
 * fills the slots and starts the first row of each frame with raised statuses; after that the
 * clips drive the flow. A row's interval mark goes to its frame, which starts further rows, and
 * the last row's final interval goes on to the popup, which shows the button when no frame is left
 * running. A tap cuts this short, as skipped rows stop passing their marks on.
 */
#include "outgame/breeding/levelup/MountMonsterLevelUpViewModels.h"

#include "data/monsters/UserMountMonsterModel.h"
#include "data/stages/QuestResultRecords.h"
#include "outgame/breeding/levelup/MountMonsterLevelUpPopupScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

// A row

void MountMonsterLevelUpStatusViewModel::Setup(int32_t index, MonsterTrainedStatusType type) {
    using enum MonsterTrainedStatusType;
    m_Index = index;
    m_IsHP.Set(type == HP);
    m_IsSP.Set(type == SP);
    m_IsAttack.Set(type == Attack);
    m_IsPhysicalDefense.Set(type == PhysicalDefense);
    m_IsMagicalDefense.Set(type == MagicalDefense);
    m_IsElement.Set(type == Element);
}

// Once a row is skipped its frame's count for it stands still, so OnPerformanceCompleted cannot be
// relied on after a skip; TapScreen shows the next button itself.
void MountMonsterLevelUpStatusViewModel::IntervalEvent() {
    if (!IsSkipped())
        OnAnimationClipInterval.Invoke(m_Index);
}

void MountMonsterLevelUpStatusViewModel::PlaySEEvent() {
    if (!IsSkipped())
        OnPlayLevelUpSE.Invoke();
}

void MountMonsterLevelUpStatusViewModel::PlayEffectEvent() {
    if (!IsSkipped())
        m_LevelUpEffect.Set(true);
}

// A frame

void MountMonsterLevelUpFrameViewModel::Setup(const Ptr<UserMountMonsterModel>& userMountMonster,
                                              const UserMountMonsterQuestResultModel& result) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(userMountMonster, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    m_Thumbnail.Set(thumbnail);
    m_IsLevelMax.Set(result.IsAllLevelMax);
    m_LevelUpStatuses.Clear();
    m_StatusCount = static_cast<int32_t>(result.LevelUpTrainedStatusTypes.size());
    if (m_StatusCount == 0)
        return;
    m_ShowStatusCount = 0;
    m_ShowIntervalCounts.clear();
    // Later rows get fewer intervals so that all end together. Three rows get 3, 2 and 1: row 0's
    // first interval starts row 1, its second starts row 2, and one more from each row brings
    // every count to zero.
    for (int32_t row = 0; row < m_StatusCount; ++row)
        m_ShowIntervalCounts.push_back(m_StatusCount - row);
    for (int32_t row = 0; row < m_StatusCount; ++row) {
        const auto status = Make<MountMonsterLevelUpStatusViewModel>();
        status->Setup(row, result.LevelUpTrainedStatusTypes.at(row));
        status->OnAnimationClipInterval.Add(this, [this](int32_t index) { OnAnimationClipInterval(index); });
        status->OnPlayLevelUpSE.Add(this, [this] { PlayLevelUpSE(); });
        m_LevelUpStatuses.Add(status);
    }
}

void MountMonsterLevelUpFrameViewModel::Start(const Ptr<MountMonsterLevelUpStatusViewModel>& row) {
    row->SetActive(true);
    row->ShowAnimation();
}

void MountMonsterLevelUpFrameViewModel::StartAnimation() {
    // An active row 0 means the frame already runs or was skipped during the wait, so it must not
    // start again.
    if (m_LevelUpStatuses.Count() == 0 || m_LevelUpStatuses.GetAt(0)->IsActive())
        return;
    Start(m_LevelUpStatuses.GetAt(0));
}

void MountMonsterLevelUpFrameViewModel::OnAnimationClipInterval(int32_t index) {
    // A count already at zero ignores further marks, so the frame completes only once.
    if (index < 0 || index >= static_cast<int32_t>(m_ShowIntervalCounts.size()) || m_ShowIntervalCounts[index] <= 0)
        return;
    if (--m_ShowIntervalCounts[index] == 0) {
        m_LevelUpStatuses.GetAt(index)->StopAnimation();
        if (index == m_StatusCount - 1)
            OnPerformanceCompleted.Invoke();
    }
    // Only row 0 paces the others. m_ShowStatusCount is the index of the last row started, so with
    // three rows it stops at 2.
    if (index == 0 && m_ShowStatusCount < m_StatusCount - 1)
        Start(m_LevelUpStatuses.GetAt(++m_ShowStatusCount));
}

void MountMonsterLevelUpFrameViewModel::SkipAnimation() {
    for (int32_t row = 0; row < m_LevelUpStatuses.Count(); ++row) {
        const Ptr<MountMonsterLevelUpStatusViewModel> status = m_LevelUpStatuses.GetAt(row);
        if (!status->IsActive())
            Start(status);
        // Three rows get 2, 1 and 0, one less than their interval counts. The last row's 0 still
        // means skipped, because the unset value is -1.
        status->SkipAnimationIndex(m_StatusCount - 1 - row);
    }
}

// The popup

void MountMonsterLevelUpViewModel::Setup(std::vector<Ptr<UserMountMonsterModel>> userMountMonsters,
                                         std::vector<Ptr<UserMountMonsterQuestResultModel>> results) {
    m_UserMountMonsters = std::move(userMountMonsters);
    m_Results = std::move(results);
}

Routine MountMonsterLevelUpViewModel::StartPerformance(Handle<MountMonsterLevelUpPerformanceSetting> setting) {
    m_AnimationName.Set(SHOW_ANIMATION);
    m_AnimatingFrames.clear();
    Ptr<MountMonsterLevelUpFrameViewModel> largest;
    const int places = std::min(static_cast<int>(m_UserMountMonsters.size()), SLOT_COUNT);
    for (int slot = 0; slot < places; ++slot)
        if (m_UserMountMonsters[slot])
            AddFrame(slot, m_UserMountMonsters[slot], largest);
    m_RunningFrameCount = static_cast<int>(m_AnimatingFrames.size());
    if (m_AnimatingFrames.empty()) {
        ShowNextButton();
    } else {
        const int32_t soundId = setting ? setting->LevelUpSE() : 0;
        // The frames start together, so only the one with the most rows sounds; with a handler on
        // each, the same sound would play once per frame. On equal counts the earlier slot is
        // kept.
        largest->OnPlayLevelUpSE.Add(
            this, [soundId] { SoundManager::PlaySE(soundId, 1, 1, false, nullptr, SoundDef::TYPE::SystemSE); });
        co_await WaitSeconds(setting ? setting->WaitTimeShowLevelUpStatus() : 0);
        for (const Ptr<MountMonsterLevelUpFrameViewModel>& frame : m_AnimatingFrames)
            frame->StartAnimation();
    }
    // SkipPerformance and Close do nothing until this is set, after the first rows have started.
    m_TapButtonActivated.Set(true);
}

void MountMonsterLevelUpViewModel::AddFrame(int slot, const Ptr<UserMountMonsterModel>& userMountMonster,
                                            Ptr<MountMonsterLevelUpFrameViewModel>& largest) {
    Ptr<UserMountMonsterQuestResultModel> record;
    // If several records carry the same id, the last one counts.
    for (const Ptr<UserMountMonsterQuestResultModel>& result : m_Results)
        if (result && result->UserMountMonsterId == userMountMonster->UserMountMonsterId)
            record = result;
    if (!record)
        return;
    m_IsMountMonster[slot]->Set(true);
    const Ptr<MountMonsterLevelUpFrameViewModel> frame = m_MountMonster[slot]->Get();
    frame->Setup(userMountMonster, *record);
    // A frame without raised statuses is shown, but it never completes, so it must stay out of the
    // running count.
    if (record->LevelUpTrainedStatusTypes.empty())
        return;
    frame->OnPerformanceCompleted.Add(this, [this] { OnFrameCompleted(); });
    m_AnimatingFrames.push_back(frame);
    if (!largest || frame->StatusCount() > largest->StatusCount())
        largest = frame;
}

void MountMonsterLevelUpViewModel::OnFrameCompleted() {
    if (--m_RunningFrameCount == 0)
        ShowNextButton();
}

void MountMonsterLevelUpViewModel::TapScreen() {
    if (!m_NextButtonActivated.Get()) {
        ShowNextButton();
        for (const Ptr<MountMonsterLevelUpFrameViewModel>& frame : m_AnimatingFrames)
            frame->SkipAnimation();
        return;
    }
    // With both flags down, neither SkipPerformance nor Close passes on another tap.
    m_NextButtonActivated.Set(false);
    m_TapButtonActivated.Set(false);
    OnClose.Invoke();
}

void MountMonsterLevelUpViewModel::SkipPerformance() {
    if (m_TapButtonActivated.Get() && !m_NextButtonActivated.Get())
        TapScreen();
}

void MountMonsterLevelUpViewModel::Close() {
    if (m_TapButtonActivated.Get() && m_NextButtonActivated.Get())
        TapScreen();
}

} // namespace Velk
