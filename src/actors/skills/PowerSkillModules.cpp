/*
 * Implements two defensive long-press skills that change incoming damage in PreCalculate. The
 * guard lasts as long as the press, drains SP over time and per blocked hit, and ends when SP
 * reaches 0; hits early in the guard are answered with a counter motion. The counter pays once at
 * the start, ends the press itself and lives until its ready motion ends, with a time-based window
 * in which a hit triggers it. In both, Update advances the clock that PreCalculate depends on.
 */
#include "actors/skills/PowerSkillModules.h"

#include "actors/character/Character.h"
#include "actors/skills/SkillEffects.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/enchant/GrantEnchant.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/Clock.h"
#include "presentation/effects/InGameEffectDefine.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

constexpr float PER_CENT = 0.01f;
constexpr float MILLISECONDS = 0.001f;

// Height is ignored, so a purely vertical vector counts as standing still.
bool IsWalkVector(const Vector3& moveVec) {
    return moveVec.x != 0 || moveVec.z != 0;
}

} // namespace

// Guard.

void PowerGuardLongTapSkillModule::OnInitSkillModel() {
    // The data holds milliseconds and per cent: 300 becomes 0.3 seconds, and 20 becomes a rate of
    // 0.2. The guard rate is the share of damage that gets through.
    m_JustGuardTime = static_cast<float>(GetSkillModuleValue(JUST_GUARD_TIME_INDEX)) * MILLISECONDS;
    m_GuardDamageRate = static_cast<float>(GetSkillModuleValue(GUARD_DAMAGE_RATE_INDEX)) * PER_CENT;
    m_ConsumedSpRateOnGuard = static_cast<float>(GetSkillModuleValue(CONSUMED_SP_RATE_ON_GUARD_INDEX)) * PER_CENT;
    m_ConsumedSpValuePerSec = static_cast<float>(GetSkillModuleValue(CONSUMED_SP_VALUE_PER_SEC_INDEX));
    m_GuardMaxAngle = static_cast<float>(GetSkillModuleValue(GUARD_MAX_ANGLE_INDEX));
}

bool PowerGuardLongTapSkillModule::CanUseSkill() const {
    return Sp() > 0;
}

void PowerGuardLongTapSkillModule::SetGuarding(bool guarding) {
    if (m_Character)
        if (const Ptr<IGrantEnchant> grant = m_Character->GetGrantEnchant())
            grant->SetGuard(guarding);
}

void PowerGuardLongTapSkillModule::OnStartLongTap(const Vector3& moveVec) {
    m_IsCurrentWalking = false;
    m_GuardTotalTime = 0;
    // Starting at 1 instead of 0 makes the first Update charge at least 1 SP, even for a very
    // short guard.
    m_ConsumedSpValue = 1;
    CurrentState = State::Guard;
    SetGuarding(true);
    // Forced, because the walking and low-SP flags may still match the last guard, and then
    // neither motion nor effect would start. The guard time must be reset before this, as the
    // effect receives it.
    UpdateGuard(moveVec, true);
    TurnToTarget();
    SoundManager::PlaySE(SOUND_GUARD_START);
}

void PowerGuardLongTapSkillModule::OnKeepLongTap(const Vector3& moveVec) {
    UpdateGuard(moveVec, false);
}

void PowerGuardLongTapSkillModule::UpdateGuard(const Vector3& moveVec, bool forced) {
    if (IsWalkVector(moveVec)) {
        if (!m_IsCurrentWalking || forced) {
            PlayAction(MOTION_WALK);
            m_IsCurrentWalking = true;
        }
        if (m_Character)
            m_Character->LookDirection(moveVec, false);
    } else if (m_IsCurrentWalking || forced) {
        PlayAction(MOTION_IDLE);
        m_IsCurrentWalking = false;
    }
    const Ptr<CharacterStatus> status = m_Character ? m_Character->Status() : nullptr;
    // Low means that SP no longer covers one blocked hit: at a rate of 0.2, an SP rate of 0.15
    // switches to the second effect.
    const bool low = status && status->SpRate() < m_ConsumedSpRateOnGuard;
    if (low != m_IsGuardBreakOnGuard || forced) {
        m_IsGuardBreakOnGuard = low;
        PlayGuardEffect(low ? 2 : 1, m_GuardTotalTime);
    }
}

void PowerGuardLongTapSkillModule::PlayGuardEffect(int effectNumber, float simulateTime) {
    // The old effect goes first, so a number other than 1 or 2 simply leaves the guard without
    // one.
    ReleaseGuardEffect(true);
    if (effectNumber != 1 && effectNumber != 2)
        return;
    const int hash = effectNumber == 1 ? InGameEffectDefine::POWER_GUARD_EFFECT_1_HASH
                                       : InGameEffectDefine::POWER_GUARD_EFFECT_2_HASH;
    m_GuardEffectHandler = SkillEffects::PlayOnCharacter(m_Character, hash, {0, CHARACTER_HEIGHT, 0}, simulateTime);
    m_GuardEffectNumber = effectNumber;
}

void PowerGuardLongTapSkillModule::ReleaseGuardEffect(bool immediate) {
    if (m_GuardEffectHandler && !immediate)
        m_GuardEffectHandler->Stop();
    else
        SkillEffects::Release(m_GuardEffectHandler);
    m_GuardEffectHandler = {};
    m_GuardEffectNumber = 0;
}

void PowerGuardLongTapSkillModule::Update() {
    if (CurrentState != State::Guard)
        return;
    const auto deltaTime = static_cast<float>(Clock::DeltaTime());
    m_GuardTotalTime += deltaTime;
    m_ConsumedSpValue += deltaTime * m_ConsumedSpValuePerSec;
    // Whole points are paid and the fraction is carried over. At 6 SP per second and a frame of
    // 0.25 seconds, the first frame has 2.5, pays 2 and keeps 0.5; the next has 2 and pays 2.
    const int paid = static_cast<int>(m_ConsumedSpValue);
    PaySp(paid);
    m_ConsumedSpValue -= static_cast<float>(paid);
    if (Sp() == 0)
        EndLongTap();
}

void PowerGuardLongTapSkillModule::PreCalculate(const HitProcessInfo& hit, DamageValue& damage) {
    const Ptr<AttackData> attack = hit.GetAttackData();
    // Tested before the angle, so a forced break works from every side, and the damage value stays
    // as it is.
    if (damage.IsForceGuardBreak()) {
        if (attack)
            attack->damageReactionType = DamageReactionType::Damage;
        PlayAction(MOTION_GUARDBREAK);
        EndLongTap();
        return;
    }
    if (!m_Character)
        return;
    const Vector3 toAttacker = -hit.fromObjectToReceiver;
    // Measured between the facing and the way back to the attacker. A hit exactly at the maximum
    // angle is not guarded.
    if (Vector3::Angle(toAttacker, m_Character->GetTransform()->Forward()) >= m_GuardMaxAngle)
        return;
    const bool justGuard = m_GuardTotalTime < m_JustGuardTime;
    const float passed =
        static_cast<float>(damage.GetRawValue()) * (justGuard ? m_JustGuardDamageRate : m_GuardDamageRate);
    // The flag is chosen before truncation: 3 raw damage at a rate of 0.2 gives 0.6, so the hit
    // counts as partly guarded although its value becomes 0.
    if (passed <= 0)
        damage.SetGuardedFlag();
    else
        damage.SetSmallGuardedFlag();
    damage.SetValue(static_cast<int>(passed));
    if (attack)
        attack->damageReactionType = DamageReactionType::Damage;
    PaySp(static_cast<int>(m_ConsumedSpRateOnGuard * static_cast<float>(SpMax())));
    // SP is paid before the outcome is chosen, so a just guard that uses up the last SP ends with
    // neither the break nor the counter motion. The test relies on PaySp stopping at 0.
    if (Sp() == 0) {
        if (!justGuard)
            PlayAction(MOTION_GUARDBREAK);
        EndLongTap();
    } else if (justGuard) {
        PlayAction(MOTION_COUNTER);
        EndLongTap();
    } else {
        // Uses the low-SP state of the last UpdateGuard, not the SP left after this hit.
        const int hash = m_IsGuardBreakOnGuard ? InGameEffectDefine::POWER_GUARD_RECEIVE_EFFECT_2_HASH
                                               : InGameEffectDefine::POWER_GUARD_RECEIVE_EFFECT_1_HASH;
        SkillEffects::PlayOnCharacter(m_Character, hash, {0, CHARACTER_HEIGHT, 0}, 0);
        m_LastBlockedHitEffect = m_IsGuardBreakOnGuard ? 2 : 1;
    }
}

void PowerGuardLongTapSkillModule::OnEndLongTap(const Vector3& /*moveVec*/) {
    CurrentState = State::None;
    if (m_Character)
        m_Character->LoopEnd();
    SetGuarding(false);
    ReleaseGuardEffect(true);
}

void PowerGuardLongTapSkillModule::OnAbortLongTap() {
    Stop();
}

// Does the same as OnEndLongTap but leaves the character's motion loop alone.
void PowerGuardLongTapSkillModule::Stop() {
    CurrentState = State::None;
    SetGuarding(false);
    ReleaseGuardEffect(true);
}

// Counter.

void PowerCounterLongTapSkillModule::OnInitSkillModel() {
    int value = 0;
    // A value missing from the data leaves the field at its default.
    if (TryGetSkillModuleValue(COUNTER_READY_START_TIME_INDEX, value))
        m_CounterReadyStartTime = static_cast<float>(value) * MILLISECONDS;
    if (TryGetSkillModuleValue(DAMAGE_CUT_RATE_INDEX, value))
        m_DamageCutRate = 1 - static_cast<float>(value) * PER_CENT;
    if (TryGetSkillModuleValue(CONSUMED_SP_RATE_INDEX, value))
        m_ConsumedSpRate = static_cast<float>(value) * PER_CENT;
}

// The check in CanUseSkill and the payment at the start share this truncated figure, so what was
// checked is what is paid.
int PowerCounterLongTapSkillModule::GetConsumedSpOnStart() const {
    return static_cast<int>(m_ConsumedSpRate * static_cast<float>(SpMax()));
}

bool PowerCounterLongTapSkillModule::CanUseSkill() const {
    return CanPaySp(static_cast<float>(GetConsumedSpOnStart()));
}

void PowerCounterLongTapSkillModule::OnStartLongTap(const Vector3& /*moveVec*/) {
    m_IsCounterSuccessful = false;
    m_IsCurrentCounterReady = false;
    m_PlayTime = 0;
    TurnToTarget();
    PlayAction(MOTION_COUNTER_READY, 0, 0, {this, [this] { OnReadyMotionEnd(); }});
    // The press ends at once; from here the skill is driven by its clock and the ready motion's
    // end callback, not by holding.
    EndLongTap();
    PaySp(GetConsumedSpOnStart());
    SetActive(true);
}

void PowerCounterLongTapSkillModule::Update() {
    m_PlayTime += static_cast<float>(Clock::DeltaTime());
    if (m_PlayTime >= m_CounterReadyStartTime)
        m_IsCurrentCounterReady = true;
}

void PowerCounterLongTapSkillModule::PreCalculate(const HitProcessInfo& /*hit*/, DamageValue& damage) {
    // A hit before the ready time passes unchanged and does not trigger the counter.
    if (!m_IsCurrentCounterReady)
        return;
    if (m_DamageCutRate >= 1) {
        damage.SetGuardedFlag();
        damage.SetValue(0);
    } else {
        damage.SetSmallGuardedFlag();
        damage.SetValue(static_cast<int>((1 - m_DamageCutRate) * static_cast<float>(damage.GetValue())));
    }
    TurnToTarget();
    // Set before the success motion starts, because replacing the ready motion may run
    // OnReadyMotionEnd, which would otherwise play the failed motion.
    m_IsCounterSuccessful = true;
    PlayAction(MOTION_COUNTER_SUCCESS);
}

void PowerCounterLongTapSkillModule::OnReadyMotionEnd() {
    // Closes the window whether or not a hit came; the failed motion follows only if none was
    // countered.
    SetActive(false);
    m_IsCurrentCounterReady = false;
    if (!m_IsCounterSuccessful)
        PlayAction(MOTION_COUNTER_FAILED);
}

} // namespace Velk
