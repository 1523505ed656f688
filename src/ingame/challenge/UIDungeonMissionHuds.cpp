/*
 * Gives the stage hooks of the mission base their content for annihilation rooms and challenge
 * missions. An annihilation HUD shows a start popup and the remaining enemies; a challenge HUD
 * adds a countdown, a time limit with a warning, object gauges and a failure popup. Both poll the
 * viewer each frame but rewrite the enemy count only when the progress reports a change or a
 * redraw is forced. Both finish by passing ReleaseSelf as a callback, and the base disposes of the
 * HUD in a later step.
 */
#include "ingame/challenge/UIDungeonMissionHuds.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/sceneui/windows/UISimpleTextPopup.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "ingame/challenge/CountDownAnimationController.h"
#include "ingame/challenge/DungeonChallengeMissionViewer.h"
#include "ingame/challenge/MissionHudPanels.h"
#include "ingame/challenge/MissionObjectStatus.h"
#include "ingame/statuswindows/UIStatusWindowManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UIDungeonMissionAnnihilation) {
    VELK_FIELDS(m_StartPopup, m_ProgressRemainEnemyPanel, m_ProgressController);
}
VELK_REGISTER(UIDungeonMissionChallenge) {
    VELK_FIELDS(m_FailedPopup, m_MainRootCanvasGroup, m_MainAnimController, m_ProgressRemainEnemyPanel,
                m_ProgressRemainTimePanel, m_DifficultyImage, m_DifficultySpriteSet, m_CountDownAnimationController,
                m_WarningRemainTimeAnimationController, m_ObjectStatusSet);
}

VELK_REGISTER(UIDungeonMissionEventChallenge) {}

namespace {

void Play(const Handle<SimpleAnimationController>& controller, const char* name) {
    if (controller)
        controller->Play(name);
}

} // namespace

// Annihilation rooms

void UIDungeonMissionAnnihilation::WriteRemainingEnemies() {
    if (m_ProgressRemainEnemyPanel && m_MissionViewer)
        m_ProgressRemainEnemyPanel->UpdateText(&m_MissionViewer->ProgressInfo->RemainingCountData);
}

void UIDungeonMissionAnnihilation::ShowStartUI() {
    // This overload of ShowPopup leaves the popup up, which is why ShowFinishUI hides it.
    if (m_StartPopup)
        ShowPopup(m_StartPopup, m_MissionViewer ? m_MissionViewer->Title : "", {});
}

void UIDungeonMissionAnnihilation::ShowProgressUI() {
    WriteRemainingEnemies();
    Play(m_ProgressController, PROGRESS_ANIM_NAME_SHOW);
}

void UIDungeonMissionAnnihilation::UpdateProgressUI() {
    // This changes only the stage, so a count that changed in the completing frame is still
    // written below.
    FinishWhenCompleted();
    if (m_MissionViewer && m_MissionViewer->ProgressInfo->IsChanged) {
        WriteRemainingEnemies();
        m_MissionViewer->ProgressInfo->Referred();
    }
}

bool UIDungeonMissionAnnihilation::ShouldWaitShowingReleaseDirection() const {
    return m_MissionViewer && m_MissionViewer->ShouldWaitShowingReleaseDirection;
}

void UIDungeonMissionAnnihilation::ShowFinishUI() {
    if (m_StartPopup)
        m_StartPopup->Hide();
    Play(m_ProgressController, PROGRESS_ANIM_NAME_HIDE);
    // ReleaseSelf goes in as the start-of-close callback, so this HUD leaves while the clear popup
    // is playing its hide clip; the challenge HUD waits for the end instead.
    DirectReleaseArea({this, [this] { ReleaseSelf(); }}, {});
}

void UIDungeonMissionAnnihilation::OnRelease() {
    if (m_ProgressController && m_ProgressController->GetSceneObject()->IsActiveSelf())
        m_ProgressController->Play(PROGRESS_ANIM_NAME_HIDE);
}

// Challenge missions

void UIDungeonMissionChallenge::Ready() {
    SetMissionContent(m_MissionViewer ? m_MissionViewer->Title : "");
    if (m_DifficultyImage && m_MissionViewer) {
        // Difficulties count from 1, the sprites from 0: difficulty 1 takes sprite 0. A difficulty
        // of 0 wraps to the largest size_t, fails the range check and leaves the image as it was.
        const auto index = static_cast<std::size_t>(m_MissionViewer->Difficulty()) - 1;
        if (index < m_DifficultySpriteSet.size())
            m_DifficultyImage->SetSprite(m_DifficultySpriteSet[index]);
    }
    // Starting from the largest float makes the first update count as a crossing, so a mission
    // that begins below WARN_REMAIN_TIME still warns.
    m_LastRemainTime = std::numeric_limits<float>::max();
    m_WarningCount = 0;
    if (m_ProgressRemainTimePanel)
        m_ProgressRemainTimePanel->ResetGuageColor();
    if (m_CountDownAnimationController)
        m_CountDownAnimationController->Reset();
    if (m_ObjectStatusSet) {
        // One branch is a temporary, so the conditional yields a temporary holding a copy either
        // way; the const reference keeps it alive to the end of the block.
        const auto& infos = m_MissionViewer && m_MissionViewer->ProgressInfo
                                ? m_MissionViewer->ProgressInfo->statusInfos
                                : std::vector<Ptr<DungeonStatusHolderGimmickInfo>>();
        m_ObjectStatusSet->GetSceneObject()->SetActive(!infos.empty());
        if (!infos.empty())
            m_ObjectStatusSet->Setup(infos);
    }
}

// Decides the base's path: without a countdown the HUD goes from Ready straight to progress, and
// OnWaitStart with its mission info is skipped.
bool UIDungeonMissionChallenge::IsWaitStart() const {
    return m_MissionViewer && m_MissionViewer->IsInCountdown;
}

void UIDungeonMissionChallenge::OnWaitStart() {
    ShowMissionInfo();
    if (m_CountDownAnimationController && m_MissionViewer)
        m_CountDownAnimationController->NotifyCurrentTime(m_MissionViewer->CountdownTime());
}

void UIDungeonMissionChallenge::UpdateWaitStartUI() {
    if (m_CountDownAnimationController && m_MissionViewer && m_MissionViewer->IsInCountdown)
        m_CountDownAnimationController->NotifyCurrentTime(m_MissionViewer->CountdownTime());
}

void UIDungeonMissionChallenge::ShowMissionInfo() {
    if (m_ProgressRemainEnemyPanel) {
        const bool hasProgress = m_MissionViewer && m_MissionViewer->ProgressInfo;
        m_ProgressRemainEnemyPanel->ToggleShow(hasProgress);
        if (hasProgress)
            m_ProgressRemainEnemyPanel->UpdateText(&m_MissionViewer->ProgressInfo->RemainingCountData);
    }
    // The countdown comes before the mission's time runs, so the full limit is shown with a full
    // gauge, rate 1.
    if (m_ProgressRemainTimePanel && m_MissionViewer)
        m_ProgressRemainTimePanel->UpdateRemainTime(m_MissionViewer->Timelimit(), 1);
    Play(m_MainAnimController, ANIM_NAME_SHOW);
    SoundManager::PlaySEforUX(SE_MISSION_INFO);
}

void UIDungeonMissionChallenge::ShowStartUI() {
    SoundManager::PlaySEforUX(SE_MISSION_START);
    UIStatusWindowManager::SetEnableGimmickStatus(true);
}

void UIDungeonMissionChallenge::ShowProgressUI() {
    // Forced, so the panel is filled even if the progress has reported no change yet.
    ReflectProgress(true);
    Play(m_MainAnimController, ANIM_NAME_START);
}

void UIDungeonMissionChallenge::UpdateProgressUI() {
    FinishWhenCompleted();
    if (!m_MissionViewer)
        return;
    if (!m_MissionViewer->HasTime()) {
        // Running out of time leads to the finish stage whatever FinishWhenCompleted chose just
        // before, and the panels are not refreshed any more.
        m_State = State::OnEnterFinish;
        return;
    }
    const float remaining = m_MissionViewer->RemainingTime();
    // True only in the frame that crosses the threshold. With a threshold of 30, going from 30.1
    // to 29.9 warns, and from 29.9 to 29.8 does not; if the time rises above it again, the next
    // crossing warns once more.
    if (remaining < WARN_REMAIN_TIME && !(m_LastRemainTime < WARN_REMAIN_TIME)) {
        Play(m_WarningRemainTimeAnimationController, ANIM_NAME_SHOW);
        if (m_ProgressRemainTimePanel)
            m_ProgressRemainTimePanel->OnWarning();
        ++m_WarningCount;
    }
    m_LastRemainTime = remaining;
    ReflectProgress(false);
}

void UIDungeonMissionChallenge::ReflectProgress(bool isForce) {
    if (!m_MissionViewer)
        return;
    const Ptr<DungeonChallengeMissionProgress>& progress = m_MissionViewer->ProgressInfo;
    if (m_ProgressRemainEnemyPanel) {
        if (!progress) {
            m_ProgressRemainEnemyPanel->ToggleShow(false);
        } else if (progress->IsChanged || isForce) {
            m_ProgressRemainEnemyPanel->UpdateText(&progress->RemainingCountData);
            progress->Referred();
        }
    }
    const float limit = m_MissionViewer->Timelimit();
    // The gauge takes the share of time left: 15 of 60 seconds gives 0.25. A limit of 0 gives 0
    // instead of a division by zero.
    if (m_ProgressRemainTimePanel)
        m_ProgressRemainTimePanel->UpdateRemainTime(m_MissionViewer->RemainingTime(),
                                                    limit > 0 ? m_MissionViewer->RemainingTime() / limit : 0);
}

// Called from several points of the finish, so it acts only while the controller's object is
// active and the root alpha is exactly 1; a HUD already fading or faded does not start the clip
// again.
void UIDungeonMissionChallenge::HideMainUI() {
    if (m_MainAnimController && m_MainAnimController->GetSceneObject()->IsActiveSelf() && m_MainRootCanvasGroup &&
        m_MainRootCanvasGroup->Alpha() == 1)
        m_MainAnimController->Play(ANIM_NAME_HIDE);
}

void UIDungeonMissionChallenge::ShowFinishUI() {
    HideMainUI();
    if (m_MissionViewer && m_MissionViewer->IsSucceed) {
        // The HUD is released when the clear popup has completed; its start of closing only hides
        // what is still visible.
        DirectReleaseArea({this, [this] { HideMainUI(); }}, {this, [this] { ReleaseSelf(); }});
        SoundManager::PlaySEforUX(SE_SUCCESS);
        UIStatusWindowManager::SetEnableGimmickStatus(false);
        return;
    }
    if (!m_FailedPopup)
        return;
    // This overload hides the popup again by itself, and ReleaseSelf is called only after that.
    ShowPopup(m_FailedPopup, "", {this, [this] { HideMainUI(); }}, {this, [this] { ReleaseSelf(); }});
    SoundManager::PlaySEforUX(SE_FAILURE);
    UIStatusWindowManager::SetEnableGimmickStatus(false);
}

void UIDungeonMissionChallenge::OnRelease() {
    HideMainUI();
    // The object widgets are released here, before the base forgets the viewer they were set up
    // from.
    if (m_ObjectStatusSet)
        m_ObjectStatusSet->Release();
}

} // namespace Velk
