/*
 * Plays the fades and the screen effect of the victory performance and reports the skip click as a
 * scene event. Both fades run through PlayAndWait, which finishes with the clip or when the
 * controller is gone. The effect starts at most once per window, and GetEffectPlayTime only looks
 * up its moment: the caller does the timing.
 */
#include "outgame/quests/result/UIVictoryMotion.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/ui/widgets/Button.h"
#include "outgame/quests/result/ResultVictoryScene.h"
#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

VELK_REGISTER(UIVictoryMotion::EffectPlayInfo) {
    VELK_FIELDS(mountType, playAt);
}

VELK_REGISTER(UIVictoryMotion) {
    VELK_FIELDS(m_AnimationController, m_EffectCtrl, m_SkipButton, m_EffectPlayInfo);
    VELK_METHODS(OnClickSkip);
}

// The name is taken by value, so the coroutine keeps its own copy of the text.
Routine UIVictoryMotion::PlayAndWait(std::string name) {
    if (!m_AnimationController)
        co_return;
    // Shared with the clip's end callback, which may come after this routine is stopped.
    const auto ended = std::make_shared<bool>(false);
    m_AnimationController->Play(name, 0, 1, {this, [ended] { *ended = true; }});
    // Checking the controller too keeps the wait from hanging when it is destroyed before the
    // clip's end is reported.
    co_await WaitUntil([this, ended] { return *ended || !m_AnimationController; });
}

Routine UIVictoryMotion::PlayFadeOutAnimation() {
    return PlayAndWait(FADEOUT_ANIM_NAME);
}

Routine UIVictoryMotion::PlayFadeInAnimation() {
    return PlayAndWait(FADEIN_ANIM_NAME);
}

void UIVictoryMotion::ImmediateEndFadeInAnimation() {
    if (!m_AnimationController)
        return;
    if (!m_AnimationController->IsPlaying(FADEIN_ANIM_NAME))
        m_AnimationController->Play(FADEIN_ANIM_NAME);
    m_AnimationController->ImmediateEnd();
}

void UIVictoryMotion::SetInteractableSkipButton(bool interactable) {
    if (m_SkipButton)
        m_SkipButton->SetInteractable(interactable);
}

float UIVictoryMotion::GetEffectPlayTime(MountType mountType) const {
    // The first entry for a mount type wins. With entries {A, 1.5} and {A, 3}, asking for A gives
    // 1.5, and asking for B gives -1.
    const auto found = std::ranges::find(m_EffectPlayInfo, mountType, &EffectPlayInfo::mountType);
    return found != m_EffectPlayInfo.end() ? found->playAt : -1;
}

void UIVictoryMotion::PlayEffect() {
    if (m_IsStartedEffect)
        return;
    // Set even without an effect controller, and StopEffect leaves it set, so IsStartedEffect
    // means that the start was asked for, not that something is playing.
    m_IsStartedEffect = true;
    if (m_EffectCtrl)
        m_EffectCtrl->Play();
}

void UIVictoryMotion::StopEffect() {
    if (m_EffectCtrl)
        m_EffectCtrl->Stop(true);
}

void UIVictoryMotion::OnClickSkip() {
    Dispatch(Value(ResultVictorySceneEvent::Skip));
}

} // namespace Velk
