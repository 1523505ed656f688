#pragma once

#include "app/widgets/toggles/IUIToggle.h"
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationClipSource.h"

namespace Velk {

/// A toggle that shows its state by playing one clip for on and one for off.
class UIToggleAnimation : public Component, public IUIToggle, public IAnimationClipSource {
public:
    bool IsOn() const override { return m_IsOn; }
    /// An unchanged state is ignored, once something has been played.
    void Set(bool isOn) override;
    /// Jumps to the clip's end, and tells nobody.
    void SetImmediate(bool isOn);

    void AddOnToggle(const Action<bool>& callback) override { onToggle.Add(callback); }
    void RemoveOnToggle(const Action<bool>& callback) override { onToggle.Remove(callback); }

    void GetAnimationClips(std::vector<Ptr<AnimationClip>>& results) const override;

    Action<bool> onToggle;

protected:
    void WhenDestroyed() override { DestroyMixer(); }

private:
    VELK_REFLECT(UIToggleAnimation);

    void PlayState(bool immediateEnd);
    void DestroyMixer();

    Ptr<AnimationClip> m_OnClip;
    Ptr<AnimationClip> m_OffClip;

    bool m_IsOn = false;
    Ptr<AnimationMixer> m_Mixer;
};

} // namespace Velk
