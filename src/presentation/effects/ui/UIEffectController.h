#pragma once

#include "presentation/effects/EffectHandler.h"

namespace Velk {

/// Plays a named effect at its place in a layout: one-shot, as a free instance each time, or attached, as one
/// instance that it keeps until Release. The effect must have been loaded.
class UIEffectController : public Component {
public:
    const std::string& EffectName() const { return m_EffectName; }
    /// The attached instance, if any.
    const EffectLease& GetEffectHandler() const { return m_EffectHandler; }
    bool IsEmitting() const { return m_EffectHandler && m_EffectHandler->IsEmitting(); }

    void Play();
    /// The mode stays for later plays.
    void Play(bool isOneShot);
    /// Attached to the target.
    void Play(const Handle<Transform>& target);
    /// Attached, as one burst of `count` particles at most, when the effect carries a particle system.
    void PlayCounted(int count);
    /// For an inactive object in attached mode: takes the instance now, and plays it on activation.
    void PlayInactive();
    void Stop(bool clear = false);
    /// `keepActive` becomes the active state of the instance.
    void Pause(bool keepActive = true);
    void Resume(bool keepActive = true, bool simulate = false);

    void Release();
    /// Also unloads the effect, for all its users.
    void Dispose();

protected:
    void WhenEnabled() override;
    void WhenDestroyed() override { Release(); }

private:
    VELK_REFLECT(UIEffectController);

    Handle<Transform> Target() const { return m_Parent ? m_Parent : GetTransform(); }
    void PlayOneShot();
    void TakeInstance(const Handle<Transform>& target);

    std::string m_EffectName;
    EffectLease m_EffectHandler;
    bool m_IsOneShot = true;
    Handle<Transform> m_Parent;
    bool m_IsPlaying = false;
};

} // namespace Velk
