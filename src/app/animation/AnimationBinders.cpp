/*
 * Passes bound view-model values on to the animation components beside the binder or named by the
 * layout. Each binder finds its target on awake and reacts in OnValueChanged, where an empty or
 * null value never starts a play.
 */
#include "app/animation/AnimationBinders.h"

#include "app/animation/SimpleAnimationController.h"
#include "presentation/animation/AnimationPlayer.h"

namespace Velk {

VELK_REGISTER(PlaySimpleAnimationControllerBinder) {
    VELK_FIELDS(m_AnimationController, m_EndOnEmpty);
}

void PlaySimpleAnimationControllerBinder::OnAwake() {
    if (!m_AnimationController)
        m_AnimationController = GetComponent<SimpleAnimationController>();
}

void PlaySimpleAnimationControllerBinder::OnValueChanged(const std::string& entryName) {
    // A name that comes while the object is inactive is dropped here, not stored for later.
    if (!m_AnimationController || !GetSceneObject()->IsActiveInHierarchy()) {
        return;
    }
    if (!entryName.empty()) {
        m_AnimationController->Play(entryName);
    } else if (m_EndOnEmpty && m_AnimationController->Player()->IsPlaying()) {
        m_AnimationController->ImmediateEnd();
    }
}

VELK_REGISTER(AnimatorBinder) {}

void AnimatorBinder::OnValueChanged(const std::string& state) {
    // Enabling comes before Play(), so an animator that an empty text had disabled runs again when
    // it enters the state.
    m_Animator->SetEnabled(!state.empty());
    if (!state.empty()) {
        m_Animator->Play(state);
    }
}

VELK_REGISTER(AnimationPlayerPlayBinder) {}

void AnimationPlayerPlayBinder::OnAwake() {
    m_Player = GetComponent<AnimationPlayer>();
}

void AnimationPlayerPlayBinder::OnValueChanged(const Ptr<AnimationClip>& clip) {
    if (clip) {
        m_Player->PlayImmediate(Make<AnimationSet>(clip->Name(), clip));
    }
}

} // namespace Velk
