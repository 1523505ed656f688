#pragma once

namespace Velk {
class Character;
class ISkillModel;
class AdditionalEffectParam;
} // namespace Velk

namespace Velk::AI {

/// One skill that an AI may use: the attack index its tree names, and the skill's use state.
class AISkillInfo final : public Object {
public:
    AISkillInfo(Ptr<ISkillModel> skill, int32_t maxUse);

    bool IsUnlimited() const { return MaxUseLockCount == 0; }
    bool IsUsedUp() const { return MaxUseLockCount != 0 && UseLockCount >= MaxUseLockCount; }
    bool IsLock() const { return IsRunning || RemainingTime > 0 || IsUsedUp(); }
    /// The cool time runs: no use is in progress and time is left.
    bool IsCoolingDown() const { return !IsRunning && RemainingTime > 0; }
    const Ptr<AdditionalEffectParam>& CurrentAdditionalEffectParam() const { return m_AdditionalEffectParam; }
    int32_t UseSkillCountLog() const { return m_UseSkillCountLog; }

    /// Starts one use: its cool time waits for the use to end.
    void Lock();
    void StartRemainingTimeCountDown() { IsRunning = false; }
    /// Counts the cool time down while no use runs; every enemy's slots are ticked on every frame.
    void Tick(float deltaTime) {
        if (IsCoolingDown()) {
            RemainingTime = std::max(0.0f, RemainingTime - deltaTime);
        }
    }
    /// For a companion skill: the owner's bonus plus the record's cool time.
    void UpdateCoolTime(const Character& owner);
    void ResetUseCount();
    void RestoreUseLockCount(int32_t useLockCount) { UseLockCount = useLockCount; }
    void ResetLog() { m_UseSkillCountLog = 0; }

    Ptr<ISkillModel> SkillModel;
    int32_t AttackIdx = 0;
    int32_t MaxUseLockCount = 0;
    int32_t UseLockCount = 0;
    bool IsRunning = false;
    float CoolTime = 0;
    float RemainingTime = 0;

private:
    Ptr<AdditionalEffectParam> m_AdditionalEffectParam;
    int32_t m_UseSkillCountLog = 0;
};

} // namespace Velk::AI
