#pragma once

#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterModule.h"
#include "data/battle/BattleEnums.h"

namespace Velk {

class AdditionalEffectParam;
class ISkillModel;
struct AdditionalEffectModel;
struct HitProcessInfo;

/// A character's granter of the additional effects of hits: it fills abnormal meters and applies buffs and
/// debuffs on the character it belongs to.
class IGrantEnchant {
public:
    virtual ~IGrantEnchant() = default;
    virtual void Apply(const Ptr<AdditionalEffectModel>& effect, const Ptr<ISkillModel>& skill,
                       const Handle<Character>& grantor) = 0;
    virtual void Disable() = 0;
    virtual void Enable() = 0;
    /// While guarding, guardable effects are refused.
    virtual void SetGuard(bool guard) = 0;
};

/// The instant effects: heals, summons, duration shrink, break-gauge recovery and the start of an area heal. Nothing
/// comes without a grantor.
class SpecialEffect {
public:
    void Apply(const Ptr<AdditionalEffectModel>& effect, const Ptr<ISkillModel>& skill, const Handle<Character>& target,
               const Handle<Character>& grantor) const;
};

/// The granting module every character has: in the damage chain it turns the additional effects of each hit into
/// build-up, special attacks and status effects. A hit without effects grants nothing.
class GrantEnchant final : public CharacterModule,
                           public IGrantEnchant,
                           public IPreDamageHandleModule,
                           public IDamageHandleModule,
                           public IDamageModifier {
public:
    static constexpr int PRIORITY = 98;

    /// The hit carries effects of its attack action or of passive skills.
    static bool HasEffects(const HitProcessInfo& hitProcessInfo);
    bool IsEnableHandle() const override { return m_Enabled; }
    void PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) override;
    void OnPreDamage(HitProcessInfo& hitProcessInfo) override;
    void OnDamage(const HitProcessInfo& hitProcessInfo) override;
    void OnDirectDamage(const DamageValue&) override {}

    void Apply(const Ptr<AdditionalEffectModel>& effect, const Ptr<ISkillModel>& skill,
               const Handle<Character>& grantor) override;
    void Disable() override { m_Enabled = false; }
    void Enable() override { m_Enabled = true; }
    void SetGuard(bool guard) override { m_IsGuard = guard; }
    bool IsGuard() const { return m_IsGuard; }
    bool IsEnabled() const { return m_Enabled; }
    int Priority() const override { return PRIORITY; }

    /// Empties the list and fills it with the characters that the effect reaches from the character.
    /// A single target is the caster, its leader or its current target; a range reaches living groups from the
    /// character registry, each character once, all of them or those within the record's range.
    static void EffectRangeTarget(const Character& character, const AdditionalEffectParam& effect,
                                  std::vector<Handle<Character>>& targets);

protected:
    void OnAttach(Character& character) override { m_Owner = Handle<Character>(&character); }

    /// The effects of a hit: its attack action's, then its passive skills'; with the hit's attacker as grantor.
    static bool GetModel(const HitProcessInfo& hitProcessInfo, std::vector<Ptr<AdditionalEffectModel>>& models,
                         Handle<Character>& grantor);

private:
    /// Records the build-up that the hit would add, on the damage value.
    void PreAbnormalStatusCulc(const AdditionalEffectModel& effect, DamageValue& damage);
    /// Adds the recorded build-up, and starts the state once the meter is full.
    void AbnormalStatusCulc(const HitProcessInfo& hitProcessInfo, const Ptr<AdditionalEffectModel>& effect,
                            const Handle<Character>& grantor);

    Handle<Character> m_Owner;
    SpecialEffect m_SpecialEffects;
    bool m_Enabled = true;
    bool m_IsGuard = false;
    /// Reused by every hook.
    std::vector<Ptr<AdditionalEffectModel>> m_Models;
};

/// Brings the end of the character's effects of one type nearer by so many seconds, at its next update; a stopped
/// clock stays as it is.
class DurationShrinkCommand final : public CharacterCommand {
public:
    DurationShrinkCommand(AdditionalEffectType type, float seconds) : m_Type(type), m_Time(seconds) {}
    void Execute(Character& character) override;

private:
    AdditionalEffectType m_Type;
    float m_Time;
};

/// The categories of the effect types.
namespace AdditionalEffectTypeExtension {
bool IsBuff(AdditionalEffectType type);
bool IsDebuff(AdditionalEffectType type);
bool IsAbnormal(AdditionalEffectType type);
bool IsPoison(AdditionalEffectType type);
bool IsSpecialState(AdditionalEffectType type);
bool IsHeal(AdditionalEffectType type);
bool IsSpecialEffect(AdditionalEffectType type);
bool IsSpecialAttack(AdditionalEffectType type);
/// Every abnormal and every debuff type.
bool IsGuardableEffect(AdditionalEffectType type);
} // namespace AdditionalEffectTypeExtension

} // namespace Velk
