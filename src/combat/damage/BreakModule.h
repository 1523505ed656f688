/*
 * Takes part in damage at separate moments: PreCalculate while a hit is being judged, OnDamage
 * once HP has been lowered, and Update on the character's ticks. `Damage` drives the first two and
 * asks IsEnableHandle before each call, so m_IsBreaking decides whether the module sees a hit at
 * all. Gauge, weak damage and break timer are held here and read through small getters, while the
 * break events are there for other code to follow. The two commands at the end carry gauge cures
 * to the character that executes them.
 */
#pragma once

#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterModule.h"

namespace Velk {

class EnchantEffectModule;
class EnchantEffectParameter;
class EnemyParameter;

/// An enemy's break gauge: skill hits fill it, and a full gauge breaks the enemy for its break time. It drains
/// between hits, never below the floor that broken weak points set, and grows with every break.
class BreakModule final : public CharacterModule,
                          public ITickModule,
                          public IDamageHandleModule,
                          public IDamageModifier {
public:
    static constexpr float DECREASE_STOP_MAX_TIME = 1.5f;
    static constexpr float DECREASE_STOP_RATE = 0.5f;
    static constexpr float INCREASE_BREAK_DAMAGE_KEEP_TIME = 3.0f;
    static constexpr float INCREASE_BREAK_DAMAGE_RATE = 1.2f;
    // The limit is inclusive: IsBreakDamageIncreased is false at a total of 8.9 and true from 9
    // on.
    static constexpr float INCREASE_BREAK_DAMAGE_MAX_TIME = 9;
    static constexpr float DEFAULT_DECREASE_PER_SEC = 200;

    struct BackupName {
        static constexpr const char* CurrentBreakPoint = "BreakModule.CurrentBreakPoint";
        static constexpr const char* PreCalculatedBreakPoint = "BreakModule.PreCalculatedBreakPoint";
        static constexpr const char* CurrentWeakDamage = "BreakModule.WeakDamage";
    };

    // `Damage` runs its handlers in ascending priority, so those with a number below 103 have
    // their turn first. DamageCut's 99 has no part in that order, since it sits in the separate
    // pre-handler list.
    int Priority() const override { return 103; }
    // A running break hides the module from PreCalculate, OnDamage and OnDirectDamage alike, so
    // hits that land during it can't fill the gauge through them.
    bool IsEnableHandle() const override { return !m_IsBreaking; }
    void PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) override;
    void OnDamage(const HitProcessInfo& hitProcessInfo) override;
    // Direct damage comes without a hit, so poison and the like lower HP and leave the gauge as it
    // is.
    void OnDirectDamage(const DamageValue& /*damageValue*/) override {}
    void Update() override;

    void SetParameter(int maxBreakPoint, int decreasePerSec, float breakTime);
    void ResetBreakPoint();
    void ForceFullRecover();
    void ForceSetBreakPoint(float rate);
    void HealBreakPoint(float value);
    void HealRateBreakPoint(float rate);
    void SetWeakDamage(float damage);
    void ResetWeakDamage() { m_WeakDamage = 0; }
    void SetLoopEndOnBreakEnd() { m_IsLoopEndOnBreakEnd = true; }
    bool IsBreakDamageIncreased() const { return IncreaseBreakDamageTotalTime >= INCREASE_BREAK_DAMAGE_MAX_TIME; }
    bool IsCurrentIncreaseBreakDamage() const { return IsBreakDamageIncreased(); }
    float GetBreakPointLeftRate() const;
    float GetWeakPointRate() const;
    float GetBreakTimeLeftRate() const;
    float GetBreakTimeLeft() const { return m_CurrentBreakTime; }
    float CurrentBreakPoint() const { return m_CurrentBreakPoint; }
    float MaxBreakPoint() const { return m_MaxBreakPoint; }
    float WeakDamage() const { return m_WeakDamage; }
    /// The easy-break factor of a hit: the enemy record's power when every condition of it holds, else 1.
    float CalcCriticalBreak(const HitProcessInfo& hitProcessInfo) const;
    int CalcCurrentBreakDamage(const HitProcessInfo& hitProcessInfo, float criticalFactor) const;

    void OnCreateBackupValue(CharacterModuleBackupValue& backupValue) override;
    void OnReturnBackupValue(CharacterModuleBackupValue& backupValue) override;

    bool IsBreaking() const { return m_IsBreaking; }
    int BreakCount() const { return m_BreakCount; }
    float IncreaseBreakDamageTotalTime = 0;
    bool IsReseiveBreak = true;
    float NEXT_BREAK_INCREASE_RATE = 0.4f;
    int NEXT_BREAK_INCREASE_COUNT = 5;

    Action<> onBreakStart;
    Action<Handle<Character>> onBreakStartWithFromCharacter;
    Action<> onBreakEnd;

protected:
    void OnAttach(Character& character) override;
    void OnReset() override;
    // Death runs the whole of OnReset, so whatever is added there also happens when the enemy
    // dies.
    void OnDied() override { OnReset(); }

private:
    /// Takes the enemy's parameter once the character has it; false until then.
    bool BindParameter();
    void OnStartBreak();
    void OnBreakEnd();

    Handle<Character> m_Character;
    Ptr<EnemyParameter> m_CharacterParameter;
    bool m_IsBreaking = false;
    int m_BreakCount = 0;
    float m_ParameterMaxBreakPoint = 0;
    float m_ParameterBreakTime = 0;
    float m_CurrentBreakPoint = 0;
    // A hit passes PreCalculate before its command reaches OnDamage, so this value is kept apart
    // from m_CurrentBreakPoint. CurrentBreakPoint() reports only the latter.
    float m_PreCalculatedBreakPoint = 0;
    float m_MaxBreakPoint = 0;
    int m_IncreaseBreakCount = 0;
    float m_CurrentBreakTime = 0;
    float m_DecreaseBreakPointPerSec = DEFAULT_DECREASE_PER_SEC;
    float m_DecreaseStopTimeLeft = 0;
    float m_IncreaseBreakDamageTimeLeft = 0;
    float m_WeakDamage = 0;
    bool m_IsLoopEndOnBreakEnd = false;
    std::vector<Ptr<EnchantEffectParameter>> m_EnchantEffectParameterList;
    std::vector<Ptr<EnchantEffectModule>> m_EnchantEffectModules;
};

/// Lowers an enemy's break gauge by an amount.
class CureBreakPointCommand final : public CharacterCommand {
public:
    explicit CureBreakPointCommand(float value) : m_Value(value) {}
    void Execute(Character& character) override;

private:
    float m_Value = 0;
};

/// Lowers an enemy's break gauge by a share of its size.
class CureRateBreakPointCommand final : public CharacterCommand {
public:
    // The command holds a share, not points: a rate of 0.25 stands for 250 on a gauge of 1000 and
    // 500 on one of 2000.
    explicit CureRateBreakPointCommand(float rate) : m_Rate(rate) {}
    void Execute(Character& character) override;

private:
    float m_Rate = 0;
};

} // namespace Velk
