#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "presentation/effects/IEffectPlayer.h"

namespace Velk {

struct ActionHitStopValue;
class CharacterHitHandler;
struct HitProcessInfo;

/// Freezes its character for a moment when the character's attack lands its first hit, and shakes the camera. It
/// listens to the character's own hits; on exactly while the character is frozen.
class HitStopModule final : public CharacterModule, public ITickModule {
public:
    HitStopModule() : CharacterModule(Starts::Off) {}
    /// Renews a running hit stop, never adds to it.
    void SetHitStop(const ActionHitStopValue& value);
    void SetHitStopEffect(const ActionHitStopValue& value, const Vector3& position, const Quaternion& rotation,
                          bool isAlwaysEffect);
    void ReleaseHitStopEffect();
    void SetCameraShake(const ActionHitStopValue& value);
    void SetSpeed(float timeScale);
    void OnHitAttack(const HitProcessInfo& hitProcessInfo);
    void Update() override;
    float HitStopTimeLeft() const { return m_HitStopTimeLeft; }

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override;
    void OnActive() override;
    void OnDeactive() override;
    void OnReset() override { SetSpeed(1); }

private:
    Handle<Character> m_Character;
    float m_HitStopTimeLeft = 0;
    double m_FirstHitStartTime = -1;
    EffectLease m_HitStopEffect;
    /// The hit handler that calls this module, which drops its callback when it is detached.
    Weak<CharacterHitHandler> m_HitHandler;
};

} // namespace Velk
