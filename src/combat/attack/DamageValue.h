#pragma once

#include "combat/status/ExtraStatusDamage.h"
#include "data/GameEnums.h"
#include "engine/core/Ptr.h"
#include "engine/core/Recycled.h"

namespace Velk {

VELK_ENUM(AffinityType, None = 0, Good = 1, Bad = 2);

/// One computed hit. The formula sets the raw value, the critical flag, the affinity and the advantage; the target's
/// damage modifiers and handlers set the rest.
struct DamageValue : Object, Recycled {
public:
    DamageValue(int value, bool isCritical, AffinityType affinityType, bool isAttackAdvantage);
    ~DamageValue() override;

    /// Gives the extra status list back to its pool; the value must not be used afterwards.
    void Dispose();

    int GetRawValue() const { return m_RawValue; }
    void SetValue(int value) { m_RawValue = value; }
    /// What is shown and healed from: 0 for a flinch only, else the raw value and never below 0. Ignores the override.
    int GetValue() const { return m_IsShrinkDamageOnly ? 0 : std::max(0, m_RawValue); }
    void SetDamageValue(int value) { m_DamageValue = value; }
    /// What the target loses: the override when one is set, else `GetValue`.
    int GetDamage() const { return m_DamageValue ? *m_DamageValue : GetValue(); }
    bool HasDamageOverride() const { return m_DamageValue.has_value(); }

    void SetShrinkOnlyFlag() { m_IsShrinkDamageOnly = true; }
    void SetForceGuardBreakFlag() { m_IsForceGuardBreak = true; }
    void SetForceIncreaseBreakDamage() { m_IsForceIncreaseBreakDamage = true; }
    void SetBreakStartAttack() { m_BreakStartAttack = true; }
    void SetCritiacalBreakDamage() { m_CritiacalBreakDamage = true; }
    void SetGuardedFlag() { m_IsGuarded = true; }
    void SetSmallGuardedFlag() { m_IsSmallGuarded = true; }
    void SetBlowFlag() { IsBlow = true; }
    void SetHitStopAttack() { m_IsHitStopAttack = true; }
    void SetJustStepAttack() { m_JustStepAttack = true; }

    bool IsCritical() const { return m_IsCritical; }
    bool IsShrinkOnly() const { return m_IsShrinkDamageOnly; }
    bool IsGuarded() const { return m_IsGuarded; }
    bool IsSmallGuarded() const { return m_IsSmallGuarded; }
    bool IsAnyGuarded() const { return m_IsGuarded || m_IsSmallGuarded; }
    bool IsHitStopAttack() const { return m_IsHitStopAttack; }
    bool IsJustStepAttack() const { return m_JustStepAttack; }
    bool IsForceGuardBreak() const { return m_IsForceGuardBreak; }
    bool IsCritiacalBreakDamage() const { return m_CritiacalBreakDamage; }
    bool IsForceIncreaseBreakDamage() const { return m_IsForceIncreaseBreakDamage; }
    bool IsBreakStartAttack() const { return m_BreakStartAttack; }

    /// Keeps the first entry of a kind: a second one of the same type is ignored.
    void AddExtraStatusDamage(ExtraStatusType type, int value, bool activate);
    /// The first entry of that type; else false and an all-zero entry.
    bool TryGetExtraStatusDamage(ExtraStatusType type, ExtraStatusDamage& entry) const;
    std::vector<ExtraStatusDamage>& GetExtraStatusDamages();
    void ClearExtraStatusDamages();

    bool IsBlow = false;
    Velk::AffinityType AffinityType = AffinityType::None;
    bool IsAttackAdvantage = false;

private:
    int m_RawValue = 0;
    std::optional<int> m_DamageValue;
    bool m_IsCritical = false;
    bool m_IsShrinkDamageOnly = false;
    bool m_IsForceGuardBreak = false;
    bool m_IsGuarded = false;
    bool m_IsSmallGuarded = false;
    bool m_IsHitStopAttack = false;
    bool m_JustStepAttack = false;
    bool m_IsForceIncreaseBreakDamage = false;
    bool m_CritiacalBreakDamage = false;
    bool m_BreakStartAttack = false;
    /// Lent by the shared list pool; none once disposed.
    std::vector<ExtraStatusDamage>* m_ExtraStatusDamages = nullptr;
};

/// Element affinity: the four natural elements form a cycle, Light and Dark each beat themselves and lose to the other.
namespace AttributeTypeExtension {

inline constexpr int MaxLength = 7;

AffinityType CheckAffinity(ElementalType myAttributeType, ElementalType otherAttributeType);
inline bool IsGoodAffinity(ElementalType my, ElementalType other) {
    return CheckAffinity(my, other) == AffinityType::Good;
}
inline bool IsBadAffinity(ElementalType my, ElementalType other) {
    return CheckAffinity(my, other) == AffinityType::Bad;
}
inline bool IsNoneAffinity(ElementalType my, ElementalType other) {
    return CheckAffinity(my, other) == AffinityType::None;
}

} // namespace AttributeTypeExtension

} // namespace Velk
