/*
 * Freezes an attacker for a moment when its attack connects, and shakes the camera. OnAttach
 * subscribes OnHitAttack to the character's hit handler, the first unguarded hit starts the timer
 * through SetHitStop, and being active is the frozen state itself. OnActive stops the speed,
 * pauses effects and locks the look direction; Update counts the time down, and OnDeactive undoes
 * all three.
 */
#include "combat/damage/HitStopModule.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/movement/LookDirection.h"
#include "actors/movement/Speed.h"
#include "combat/attack/AttackActionEffectData.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/CharacterHitHandler.h"
#include "combat/attack/DamageValue.h"
#include "engine/core/Clock.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/InGameEffectDefine.h"

namespace Velk {

void HitStopModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    if (const Ptr<CharacterHitHandler> handler = character.CharacterHit()) {
        handler->onHit.Add(this, &HitStopModule::OnHitAttack);
        m_HitHandler = handler;
    }
}

void HitStopModule::OnDetach() {
    // The handler may be gone before this module; the weak reference then pins to null and there
    // is nothing to unsubscribe from.
    if (const Ptr<CharacterHitHandler> handler = m_HitHandler.Pin())
        handler->onHit.RemoveAll(this);
    m_HitHandler = nullptr;
}

void HitStopModule::SetHitStop(const ActionHitStopValue& value) {
    m_HitStopTimeLeft = value.hitStopTime;
    if (!IsActive())
        SetActive(true);
}

void HitStopModule::SetHitStopEffect(const ActionHitStopValue& /*value*/, const Vector3& position,
                                     const Quaternion& rotation, bool isAlwaysEffect) {
    // Comes before the manager check, so the previous effect ends even when no new one can be
    // played, and its handle is not overwritten while it runs.
    ReleaseHitStopEffect();
    if (!EffectManager::IsValid())
        return;
    const int hash = isAlwaysEffect ? InGameEffectDefine::HIT_EFFECT_HITSTOP_ALWAYS_HASH
                                    : InGameEffectDefine::HIT_EFFECT_HITSTOP_HASH;
    m_HitStopEffect = EffectManager::I()->Play(hash, position, rotation, Vector3::One());
}

void HitStopModule::ReleaseHitStopEffect() {
    if (m_HitStopEffect) {
        m_HitStopEffect->Stop(false, false);
        m_HitStopEffect->Release();
    }
    m_HitStopEffect = nullptr;
}

void HitStopModule::SetCameraShake(const ActionHitStopValue& value) {
    if (CameraManager::IsValid())
        CameraManager::I()->Shake(value.cameraShakeTime, {0, value.cameraShakeStrength, 0}, value.cameraShakeVibrato,
                                  0);
}

void HitStopModule::SetSpeed(float timeScale) {
    if (const Ptr<Speed> speed = m_Character ? m_Character->GetSpeed() : nullptr)
        speed->SetHitEffectSpeed(timeScale);
}

void HitStopModule::OnHitAttack(const HitProcessInfo& hit) {
    const Ptr<AttackData> attack = hit.GetAttackData();
    const Ptr<ActionHitStopValue> value = attack ? attack->hitStopValue : nullptr;
    if (!value)
        return;
    const double now = Clock::Time();
    const bool isFirst = attack->totalHitCount == 1;
    // Recorded before the guard check, so that when the first target guards, others struck at the
    // same moment still pass the time test below.
    if (isFirst)
        m_FirstHitStartTime = now;
    // A guarded first hit brings neither stop nor shake, and later hits do not make up for it, as
    // their count is past 1.
    if (hit.damageValue->IsGuarded())
        return;
    if (isFirst && value->enableHitStop)
        SetHitStop(*value);
    // Exact equality picks out hits handled while the clock still reads the same as at the first
    // one. If one swing strikes three targets at once, all three hits are marked as hit-stop
    // attacks, but only the first starts this character's timer and the shake.
    if (value->enableHitStop && m_FirstHitStartTime == now) {
        if (hit.toCharacter) {
            const Ptr<HitStopModule> target = hit.toCharacter->GetModule<HitStopModule>();
            if (ExistsAndActive(target))
                target->SetHitStop(*value);
        }
        hit.damageValue->SetHitStopAttack();
    }
    if (isFirst && value->enableCameraShake)
        SetCameraShake(*value);
}

void HitStopModule::OnActive() {
    SetSpeed(0);
    m_Character->EffectPlayer()->Pause();
    if (const Ptr<LookDirection> look = m_Character->Look())
        look->IsSequenceLookDirectionLock = true;
}

void HitStopModule::OnDeactive() {
    SetSpeed(1);
    m_Character->EffectPlayer()->Resume();
    if (const Ptr<LookDirection> look = m_Character->Look())
        look->IsSequenceLookDirectionLock = false;
}

void HitStopModule::Update() {
    // Counts clock time rather than the character's own speed, which is 0 during the stop and
    // would never let it end.
    m_HitStopTimeLeft -= Clock::DeltaTime();
    // The test is below 0, so a stop time of 0 still freezes until an Update in which time has
    // passed.
    if (m_HitStopTimeLeft < 0) {
        ReleaseHitStopEffect();
        SetActive(false);
    }
}

} // namespace Velk
