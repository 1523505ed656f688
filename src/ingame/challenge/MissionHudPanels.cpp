/*
 * Drives the small panels of the mission HUD: the count of defeated targets, the remaining time
 * with its gauge, the opening banner of a challenge, and the animation of the progress frame. The
 * panels keep no mission state; callers push counts, seconds and rates into them. Parts of the
 * layout that are not set are skipped, so a layout may leave some out. The progress frame opens in
 * two stages, chained by the end of the icon's clip.
 */
#include "ingame/challenge/MissionHudPanels.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/animation/SimpleAnimationPlayer.h"
#include "engine/core/format/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "ingame/challenge/DungeonGimmickRemainingCountData.h"
#include "ingame/hud/UIPreferredSizeExpansionAnimationController.h"

namespace Velk {

VELK_REGISTER(UIDungeonChallengeMissionRemainEnemyPanel) {
    VELK_FIELDS(m_RemainEnemyPanel, m_RemainEnemyText);
}
VELK_REGISTER(UIDungeonMissionChallengeStartPopup) {
    VELK_FIELDS(m_RankImage, m_DifficultySpriteSet, m_RemainTimePanel, m_RemainEnemyCountRoot, m_RemainEnemyCount);
}
VELK_REGISTER(UIDungeonChallengeMissionRemainTimePanel) {
    VELK_FIELDS(m_RemainTimePanel, m_RemainTimeText, m_TimeFormat, m_Guage, m_GuageImage, m_GuageColorWarning);
}

void UIDungeonChallengeMissionRemainEnemyPanel::ToggleShow(bool show) {
    if (m_RemainEnemyPanel)
        m_RemainEnemyPanel->SetActive(show);
}

void UIDungeonChallengeMissionRemainEnemyPanel::UpdateText(const DungeonGimmickRemainingCountData* count) {
    if (!m_RemainEnemyText)
        return;
    // The data holds the targets left, while the text shows those defeated: 5 in all with 3 left
    // gives "2/5".
    m_RemainEnemyText->SetText(
        count ? Format(COUNT_FORMAT, count->WholeCount - count->RemainingTargetCount, count->WholeCount) : "");
}

void UIDungeonChallengeMissionRemainTimePanel::WhenCreated() {
    // Taken before any warning recolours the image, as this is the colour that ResetGuageColor
    // puts back. It comes from the image itself and so is not among the registered fields.
    if (m_GuageImage)
        m_GuageColorDefault = m_GuageImage->GetColor();
}

void UIDungeonChallengeMissionRemainTimePanel::UpdateTimeText(float seconds) {
    // Rounded down to whole seconds: 12.9 shows as 12, and the last second before the end shows as
    // 0.
    if (m_RemainTimeText)
        m_RemainTimeText->SetText(Format(m_TimeFormat, static_cast<int32_t>(std::floor(seconds))));
}

void UIDungeonChallengeMissionRemainTimePanel::UpdateTimeGuage(float rate) {
    if (m_Guage)
        m_Guage->SetNormalizedValue(rate);
}

void UIDungeonChallengeMissionRemainTimePanel::UpdateRemainTime(float seconds, float rate) {
    UpdateTimeText(seconds);
    UpdateTimeGuage(rate);
}

// The warning colour stays through later time updates, which do not touch the colour, until
// ResetGuageColor is called.
void UIDungeonChallengeMissionRemainTimePanel::OnWarning() {
    if (m_GuageImage)
        m_GuageImage->SetColor(m_GuageColorWarning);
}

void UIDungeonChallengeMissionRemainTimePanel::ResetGuageColor() {
    if (m_GuageImage)
        m_GuageImage->SetColor(m_GuageColorDefault);
}

void UIDungeonMissionChallengeStartPopup::UpdateDifficultRank(ChallengeMissionDifficulty difficulty) {
    // Difficulty 1 takes the first sprite. A value of 0 wraps round to the largest size_t, so the
    // bound check below rejects it as it does one past the end, and the image keeps its sprite.
    const auto index = static_cast<std::size_t>(difficulty) - 1;
    if (m_RankImage && index < m_DifficultySpriteSet.size())
        m_RankImage->SetSprite(m_DifficultySpriteSet[index]);
}

void UIDungeonMissionChallengeStartPopup::UpdateRemainTime(float seconds) {
    if (m_RemainTimePanel)
        m_RemainTimePanel->UpdateRemainTime(seconds);
}

void UIDungeonMissionChallengeStartPopup::UpdateRemainEnemy(const DungeonGimmickRemainingCountData* count) {
    // A valid count has at least one target in all and one still left, so 5 of 5 shows "5", while
    // an empty count or one with none left hides the root.
    const bool isShown = count && count->IsValid();
    if (m_RemainEnemyCountRoot)
        m_RemainEnemyCountRoot->SetActive(isShown);
    if (isShown && m_RemainEnemyCount)
        m_RemainEnemyCount->SetText(std::to_string(count->WholeCount));
}

// The progress frame

VELK_REGISTER(UIDungeonMissionProgressAnimationController) {
    VELK_FIELDS(m_ProgressFrameAnimationController, m_ProgressAnimationController,
                m_ProgressFrameIconAnimationController);
}

void UIDungeonMissionProgressAnimationController::AnimateShowingProgressFrame(std::function<bool()> isInProgress) {
    AnimateShowing(ANIM_SHOW_MISSION_ICON, std::move(isInProgress));
}

void UIDungeonMissionProgressAnimationController::AnimateShowingProgressFrameChallenge(
    std::function<bool()> isInProgress) {
    AnimateShowing(ANIM_SHOW_CHALLENGE_ICON, std::move(isInProgress));
}

// Shared by both icon variants, which differ just in the clip. The frame is put in position first,
// before anything of it shows.
void UIDungeonMissionProgressAnimationController::AnimateShowing(const char* iconClip,
                                                                 std::function<bool()> isInProgress) {
    if (m_ProgressFrameAnimationController)
        m_ProgressFrameAnimationController->AdjustFramePosition();
    // The frame and the progress are shown from the icon clip's callback, so without the icon's
    // controller neither would appear.
    if (!m_ProgressFrameIconAnimationController)
        return;
    m_ProgressFrameIconAnimationController->Play(iconClip, SimpleAnimationPlayer::DEFAULT_FADE, 1,
                                                 {this, [this, isInProgress = std::move(isInProgress)] {
                                                      // Asked when the icon's clip is done, not at the
                                                      // start, because the mission may have ended
                                                      // meanwhile and the frame must then stay shut. An
                                                      // empty function counts as not in progress.
                                                      if (!isInProgress || !isInProgress())
                                                          return;
                                                      if (m_ProgressFrameAnimationController)
                                                          m_ProgressFrameAnimationController->Show();
                                                      if (m_ProgressAnimationController)
                                                          m_ProgressAnimationController->Play(ANIM_SHOW);
                                                  }});
}

// Safe to follow a show that is still under way: the frame collapses without animation and the
// progress is settled before it hides.
void UIDungeonMissionProgressAnimationController::CloseMissionProgressPanel(const Action<>& onClosed) {
    if (m_ProgressFrameAnimationController)
        m_ProgressFrameAnimationController->HideImmediately();
    if (m_ProgressAnimationController) {
        // A show clip still playing is brought to its end first, so that the hide clip does not
        // compete with it.
        if (m_ProgressAnimationController->IsPlaying(ANIM_SHOW))
            m_ProgressAnimationController->ImmediateEnd(ANIM_SHOW);
        // The hide clip, and with it onClosed, depends on the panel being active in the scene, so
        // a caller must not rely on onClosed for clean-up that has to happen.
        if (GetSceneObject()->IsActiveInHierarchy())
            m_ProgressAnimationController->Play(ANIM_HIDE, 0, 1, onClosed);
    }
    if (m_ProgressFrameIconAnimationController) {
        // Which icon was shown is not recorded, so both hide clips are put straight to their end
        // state.
        m_ProgressFrameIconAnimationController->ImmediateEnd(ANIM_HIDE_CHALLENGE_ICON);
        m_ProgressFrameIconAnimationController->ImmediateEnd(ANIM_HIDE_MISSION_ICON);
    }
}

} // namespace Velk
