#pragma once

#include "actors/skills/SkillModule.h"
#include "presentation/effects/EffectHandler.h"

namespace Velk {

/// A held guard that blocks hits from the front at an SP cost. A hit early in the guard is a just guard: blocked
/// completely and answered by the counter motion.
class PowerGuardLongTapSkillModule final : public SkillModule,
                                           public ITickModule,
                                           public IDamageHandleModule,
                                           public IDamageModifier {
public:
    enum class State : int32_t {
        None = 0,
        Guard = 1
    };

    static constexpr int JUST_GUARD_TIME_INDEX = 0;
    static constexpr int GUARD_DAMAGE_RATE_INDEX = 1;
    static constexpr int CONSUMED_SP_RATE_ON_GUARD_INDEX = 3;
    static constexpr int CONSUMED_SP_VALUE_PER_SEC_INDEX = 4;
    static constexpr int GUARD_MAX_ANGLE_INDEX = 5;
    static constexpr int MOTION_IDLE = 0;
    static constexpr int MOTION_WALK = 1;
    static constexpr int MOTION_GUARDBREAK = 2;
    static constexpr int MOTION_COUNTER = 3;
    static constexpr float CHARACTER_HEIGHT = 1.5f;
    static constexpr int PRIORITY = 99;
    static constexpr int SOUND_GUARD_START = 4020201;

    bool CanUseSkill() const override;
    int RequiredValueCount() const override { return 6; }
    int RequiredStatusCount() const override { return 4; }
    int Priority() const override { return PRIORITY; }
    bool IsEnableHandle() const override { return CurrentState == State::Guard; }
    void PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) override;
    void OnDamage(const HitProcessInfo& /*hitProcessInfo*/) override {}
    void OnDirectDamage(const DamageValue& /*damageValue*/) override {}

    /// Effect 1, or 2 while SP is low, simulated forward by the time given.
    void PlayGuardEffect(int effectNumber, float simulateTime);
    void ReleaseGuardEffect(bool immediate);
    /// For the unit preview: effect 1 from its start, and its release.
    void PlayGuardEffect() { PlayGuardEffect(1, 0); }
    void StopGuardEffect() { ReleaseGuardEffect(true); }
    /// 0 without an effect, else the effect playing.
    int CurrentGuardEffect() const { return m_GuardEffectNumber; }
    /// The blocked-hit effect of the last hit that the guard took and went on: 1, or 2 while SP was low.
    int LastBlockedHitEffect() const { return m_LastBlockedHitEffect; }

    State CurrentState = State::None;
    float GuardTotalTime() const { return m_GuardTotalTime; }

protected:
    void OnInitSkillModel() override;
    void OnStartLongTap(const Vector3& moveVec) override;
    void OnKeepLongTap(const Vector3& moveVec) override;
    void OnEndLongTap(const Vector3& moveVec) override;
    void OnAbortLongTap() override;
    void OnReset() override { Stop(); }
    void OnDied() override { Stop(); }

private:
    void Update() override;
    void UpdateGuard(const Vector3& moveVec, bool forced);
    void SetGuarding(bool guarding);
    void Stop();

    bool m_IsCurrentWalking = false;
    bool m_IsGuardBreakOnGuard = false;
    float m_GuardTotalTime = 0;
    float m_ConsumedSpValue = 0;
    EffectLease m_GuardEffectHandler;
    int m_GuardEffectNumber = 0;
    int m_LastBlockedHitEffect = 0;
    float m_JustGuardTime = 0;
    float m_GuardDamageRate = 0;
    float m_JustGuardDamageRate = 0;
    float m_ConsumedSpRateOnGuard = 0;
    float m_ConsumedSpValuePerSec = 0;
    float m_GuardMaxAngle = 0;
};

/// A one-shot counter stance: after a short delay it blocks every hit until its ready motion ends, and answers the
/// first with the counter attack.
class PowerCounterLongTapSkillModule final : public SkillModule,
                                             public ITickModule,
                                             public IDamageHandleModule,
                                             public IDamageModifier {
public:
    PowerCounterLongTapSkillModule() : SkillModule(Starts::Off) {}

    static constexpr int MOTION_COUNTER_READY = 0;
    static constexpr int MOTION_COUNTER_SUCCESS = 1;
    static constexpr int MOTION_COUNTER_FAILED = 2;
    static constexpr int COUNTER_READY_START_TIME_INDEX = 0;
    static constexpr int DAMAGE_CUT_RATE_INDEX = 1;
    static constexpr int CONSUMED_SP_RATE_INDEX = 2;
    static constexpr int PRIORITY = 99;

    bool CanUseSkill() const override;
    int RequiredStatusCount() const override { return 3; }
    int GetConsumedSpOnStart() const;
    int Priority() const override { return PRIORITY; }
    bool IsEnableHandle() const override { return m_IsCurrentCounterReady; }
    void PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) override;
    void OnDamage(const HitProcessInfo& /*hitProcessInfo*/) override {}
    void OnDirectDamage(const DamageValue& /*damageValue*/) override {}

    bool IsCounterReady() const { return m_IsCurrentCounterReady; }
    bool IsCounterSuccessful() const { return m_IsCounterSuccessful; }
    float DamageCutRate() const { return m_DamageCutRate; }

protected:
    void OnInitSkillModel() override;
    void OnStartLongTap(const Vector3& moveVec) override;
    void OnAbortLongTap() override { SetActive(false); }

private:
    void Update() override;
    void OnReadyMotionEnd();

    bool m_IsCounterSuccessful = false;
    float m_PlayTime = 0;
    bool m_IsCurrentCounterReady = false;
    float m_CounterReadyStartTime = 0.165f;
    float m_DamageCutRate = 1;
    float m_ConsumedSpRate = 0.5f;
};

} // namespace Velk
