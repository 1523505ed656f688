/*
 * Keeps a toggle's state and shows it by playing that state's clip through a new mixer on the
 * object's Animator. Set and SetImmediate both go through PlayState, but only Set raises onToggle.
 */
#include "app/animation/UIToggleAnimation.h"

namespace Velk {

VELK_REGISTER(UIToggleAnimation) {
    VELK_FIELDS(m_OnClip, m_OffClip);
    VELK_METHODS(Set, SetImmediate);
}

void UIToggleAnimation::Set(bool isOn) {
    // The exchange stores the state before anything is raised, so a listener that asks IsOn gets
    // the new value.
    if (std::exchange(m_IsOn, isOn) == isOn && m_Mixer) {
        return;
    }
    PlayState(/*immediateEnd=*/false);
    onToggle(isOn);
}

void UIToggleAnimation::SetImmediate(bool isOn) {
    m_IsOn = isOn;
    PlayState(/*immediateEnd=*/true);
}

void UIToggleAnimation::GetAnimationClips(std::vector<Ptr<AnimationClip>>& results) const {
    for (const Ptr<AnimationClip>& clip : {m_OnClip, m_OffClip}) {
        if (clip) {
            results.push_back(clip);
        }
    }
}

void UIToggleAnimation::PlayState(bool immediateEnd) {
    const Ptr<AnimationClip>& clip = m_IsOn ? m_OnClip : m_OffClip;
    // The earlier mixer is then left in place, and Set still tells its listeners.
    if (!clip) {
        return;
    }
    DestroyMixer();
    m_Mixer = GetSceneObject()->GetOrAddComponent<Animator>()->PlayClip(clip);
    if (immediateEnd) {
        m_Mixer->Input(0)->SetTime(clip->Length());
        m_Mixer->Evaluate();
    }
}

void UIToggleAnimation::DestroyMixer() {
    if (m_Mixer) {
        m_Mixer->Destroy();
    }
}

} // namespace Velk
