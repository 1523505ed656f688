#pragma once

#include "combat/status/ExtraStatusDamage.h"
#include "combat/status/StatusRevision.h"
#include "engine/core/Recycled.h"

#include "data/GameEnums.h"
#include "data/battle/BattleEnums.h"

namespace Velk {

struct AbnormalResistance;

class Character;
class RestrictionEnchantModule;

/// A percent sum kept raw and clamped to its bounds: adding and subtracting change the raw sum.
class ClampedRate {
public:
    constexpr ClampedRate(int minimum, int maximum) : m_Minimum(minimum), m_Maximum(maximum) {}
    void Add(int value) {
        m_Raw += value;
        StatusRevision::Raise();
    }
    void Sub(int value) {
        m_Raw -= value;
        StatusRevision::Raise();
    }
    int Value() const { return std::clamp(m_Raw, m_Minimum, m_Maximum); }
    int Raw() const { return m_Raw; }
    void Reset() {
        m_Raw = 0;
        StatusRevision::Raise();
    }

private:
    int m_Minimum;
    int m_Maximum;
    int m_Raw = 0;
};

/// The summed rates of the buffs and debuffs on a character, read as fractions.
class BuffStatus : public Object, public Recycled {
public:
    static constexpr int ATTACK_MIN = -90;
    static constexpr int ATTACK_MAX = 500;
    static constexpr int RATE_MIN = -90;
    static constexpr int RATE_MAX = 100;

    BuffStatus(Handle<Character> owner, Ptr<RestrictionEnchantModule> restriction);
    /// Back to no buffs for that owner.
    void Reset(Handle<Character> owner, Ptr<RestrictionEnchantModule> restriction);

    float AtkRate() const { return m_Atk.Value() * 0.01f; }
    float MagicAtkRate() const { return m_MagicAtk.Value() * 0.01f; }
    float DefRate() const { return m_Def.Value() * 0.01f; }
    float MagicDefRate() const { return m_MagicDef.Value() * 0.01f; }
    float AtkSpdRate() const { return m_AtkSpeed.Value() * 0.01f; }
    float MoveSpeedRate() const { return m_MoveSpeed.Value() * 0.01f; }
    float SeqSpeedRate() const { return m_SeqSpeed.Value() * 0.01f; }
    float RecoverSpRate() const { return m_RecoverSp.Value() * 0.01f; }
    float BreakAtkRate() const { return m_BreakAtk.Value() * 0.01f; }
    /// Of one element.
    float ElemRate(ElementalType element) const;
    int HatePoint() const { return m_HatePoint; }
    bool IsForceCritical() const { return ForceCritical > 0; }

    ClampedRate& Atk() { return m_Atk; }
    ClampedRate& MagicAtk() { return m_MagicAtk; }
    ClampedRate& Def() { return m_Def; }
    ClampedRate& MagicDef() { return m_MagicDef; }
    ClampedRate& AtkSpeed() { return m_AtkSpeed; }
    ClampedRate& MoveSpeed() { return m_MoveSpeed; }
    ClampedRate& SeqSpeed() { return m_SeqSpeed; }
    ClampedRate& RecoverSp() { return m_RecoverSp; }
    ClampedRate& BreakAtk() { return m_BreakAtk; }
    /// None for an element outside the six.
    ClampedRate* Element(ElementalType element);
    void AddHatePoint(int value) { m_HatePoint += value; }

    const Handle<Character>& Owner() const { return m_Owner; }
    const Ptr<RestrictionEnchantModule>& Restriction() const { return m_Restriction; }

    int ForceCritical = 0;
    bool IsInvincible = false;

private:
    Handle<Character> m_Owner;
    Ptr<RestrictionEnchantModule> m_Restriction;
    ClampedRate m_Atk{ATTACK_MIN, ATTACK_MAX};
    ClampedRate m_MagicAtk{ATTACK_MIN, ATTACK_MAX};
    ClampedRate m_Def{ATTACK_MIN, ATTACK_MAX};
    ClampedRate m_MagicDef{ATTACK_MIN, ATTACK_MAX};
    ClampedRate m_AtkSpeed{RATE_MIN, RATE_MAX};
    ClampedRate m_MoveSpeed{RATE_MIN, RATE_MAX};
    ClampedRate m_SeqSpeed{RATE_MIN, RATE_MAX};
    ClampedRate m_RecoverSp{RATE_MIN, RATE_MAX};
    ClampedRate m_BreakAtk{RATE_MIN, RATE_MAX};
    /// Fire, water, thunder, wind, light, dark.
    std::array<ClampedRate, 6> m_Elements{ClampedRate{RATE_MIN, RATE_MAX}, ClampedRate{RATE_MIN, RATE_MAX},
                                          ClampedRate{RATE_MIN, RATE_MAX}, ClampedRate{RATE_MIN, RATE_MAX},
                                          ClampedRate{RATE_MIN, RATE_MAX}, ClampedRate{RATE_MIN, RATE_MAX}};
    int m_HatePoint = 0;
};

/// The build-up of one abnormal state: the state starts when the meter reaches its trigger, and runs while it stays
/// there.
struct AbnormalAccumulatedValue {
    int AccumulatedValue = 0;
    int DefaultTriggerValue = 1000;
    /// Applied to the trigger after each activation.
    float TriggerUp = 1;
    int TriggerValue = 1000;
    float ResistanceRate = 1;

    bool IsActivate() const { return AccumulatedValue >= TriggerValue; }
    /// The amount after the resistance, truncated toward zero.
    int CulcAccumulatedValue(int amount) const { return static_cast<int>(static_cast<float>(amount) * ResistanceRate); }
    bool AddAccumulated(int amount) {
        AccumulatedValue += amount;
        return IsActivate();
    }
    /// Not below 0.
    void SubAccumulated(int amount) { AccumulatedValue = std::max(0, AccumulatedValue - amount); }
    /// Whether adding the amount would fill the meter; the meter stays as it was.
    bool CheckActivate(int amount) {
        const bool activate = AddAccumulated(amount);
        AccumulatedValue -= amount;
        return activate;
    }
    /// Only when full: empties the meter and raises the trigger.
    void Reset() {
        if (!IsActivate())
            return;
        TriggerValue = static_cast<int>(static_cast<float>(TriggerValue) * TriggerUp);
        AccumulatedValue = 0;
    }
    void ResetAccumulated() { AccumulatedValue = 0; }
    void Init() {
        TriggerValue = DefaultTriggerValue;
        AccumulatedValue = 0;
    }
    void ChangeResistanceRate(int resistance) { ResistanceRate = static_cast<float>(100 - resistance) / 100; }
};

/// The abnormal-state meters of a character. Every trigger starts at 1000; after each state it grows by half for
/// enemies only.
class AbnormalStatus : public Object, public Recycled {
public:
    static constexpr int MONSTER_TRIGGER_VALUE = 1000;
    static constexpr float TRIGGER_UP = 1.5f;
    static constexpr std::size_t METER_COUNT = 11;

    explicit AbnormalStatus(bool isEnemy);
    /// None for a type without a meter.
    AbnormalAccumulatedValue* GetAccumulatedValue(AdditionalEffectType type);
    AbnormalAccumulatedValue* Meter(AdditionalEffectType type) { return GetAccumulatedValue(type); }
    static ExtraStatusType AdditionalEffectTypeToExtraStatusType(AdditionalEffectType type);
    /// Every meter back to 0, the triggers kept.
    void ResetAllAccumulatedValue();
    void ClearAll() { ResetAllAccumulatedValue(); }
    void Init(AdditionalEffectType type);
    void Reset(AdditionalEffectType type);
    /// Each meter's resistance rate becomes (100 - its resistance) / 100.
    void ChangeResistanceRate(const AbnormalResistance& resistance);

    const float TriggerUp;

private:
    std::array<AbnormalAccumulatedValue, METER_COUNT> m_Meters{};
};

} // namespace Velk
