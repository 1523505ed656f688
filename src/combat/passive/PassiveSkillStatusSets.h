#pragma once

#include "combat/passive/AbilityValueSet.h"
#include "combat/passive/IPassiveSkillStatus.h"
#include "combat/passive/PassiveSkill.h"

namespace Velk {

class StatusValueSet;

/// Where a passive status sums its enabled details, by the equipment owner that carries them.
class IPassiveSkillStatusSet : public IPassiveSkillValue {
public:
    virtual void Add(PassiveSkillOwnerType ownerType, const PassiveSkillDetailModel& detail) = 0;
    virtual void Reset() = 0;
};

/// The set of a character without a party unit: every value 0, nothing added, and the plain SP cost.
class DummyPassiveSkillStatusSet final : public Object, public ZeroPassiveSkillValues<IPassiveSkillStatusSet> {
public:
    void Add(PassiveSkillOwnerType /*ownerType*/, const PassiveSkillDetailModel& /*detail*/) override {}
    void Reset() override {}
};

/// SP-cost details limited to the flicks, or to one flick direction.
struct LimitedAbility {
    /// Cost up adds every value, cost down subtracts every value; flat or percent by the type.
    void Add(const PassiveSkillDetailModel& detail);
    void AddSpConsumption(int value) { SpConsumptionValue += value; }
    /// Percent points.
    void AddSpConsumptionRate(int value) { SpConsumptionRate += value; }
    void Reset() { *this = {}; }

    int SpConsumptionValue = 0;
    /// Percent points.
    int SpConsumptionRate = 0;
};

/// One equipment owner's column: its details summed, and the difference they make to the owner's base values.
class AbilityStatusBase : public Object {
public:
    explicit AbilityStatusBase(Ptr<StatusValueSet> baseStatus);

    /// An SP-cost detail limited to a flick goes to that flick's sums; any other to the value set.
    void AddAbility(const PassiveSkillDetailModel& detail);
    void ResetAbility();
    int GetConsumeSpValue(ComboCommandType commandType) const;
    float GetConsumeSpRate(ComboCommandType commandType) const;
    int GetFlickConsumeSpValue() const;
    int GetFlickConsumeSpRate() const;
    /// (add × 100 + mul × (value + add)) / 100.
    static int CalcStatusDiff(int value, int add, int mul) { return (add * 100 + mul * (value + add)) / 100; }

    virtual int Hp() const;
    virtual int Sp() const;
    virtual int Atk() const;
    virtual int Def() const;
    virtual int Mdef() const;
    int Fire() const;
    int Wind() const;
    int Thunder() const;
    int Water() const;
    int Light() const;
    int Dark() const;

    Ptr<StatusValueSet> BaseStatus;
    AbilityValueSet Ability;

private:
    const LimitedAbility* DirectionOf(ComboCommandType commandType) const;

    LimitedAbility m_AllFlick, m_ForwardFlick, m_LeftFlick, m_RightFlick, m_BackFlick;
};

/// The column of a weapon or an accessory.
class AbilityStatus final : public AbilityStatusBase {
public:
    using AbilityStatusBase::AbilityStatusBase;
};

/// The column of the mount monster, whose HP, SP, attack and defences merge into the character at its rates.
class MountMonsterAbilityStatus final : public AbilityStatusBase {
public:
    MountMonsterAbilityStatus(Ptr<StatusValueSet> baseStatus, Ptr<UserCharacterModel> userCharacter);

    int Hp() const override;
    int Sp() const override;
    int Atk() const override;
    int Def() const override;
    int Mdef() const override;

private:
    int Merged(int base, int add, int mul, int rate) const;
    Ptr<UserCharacterModel> m_UserCharacter;
};

/// The four owner columns of one party unit, summed.
class PlayerUnitPassiveSkillStatusSet final : public Object, public IPassiveSkillStatusSet {
public:
    explicit PlayerUnitPassiveSkillStatusSet(const UserPartyUnitModel& unit);

    void Add(PassiveSkillOwnerType ownerType, const PassiveSkillDetailModel& detail) override;
    void Reset() override;
    int Hp() const override;
    int Sp() const override;
    int Atk() const override;
    /// No magic-attack detail exists: the attack columns serve.
    int Matk() const override { return Atk(); }
    int Def() const override;
    int Mdef() const override;
    int CriticalRate() const override;
    float CriticalDamage() const override;
    float OptionMonsterCoolTime() const override;
    float Break() const override;
    int SpConsumptionValue() const override;
    float SpConsumptionRate() const override;
    int TapAttackSpRegain() const override;
    float SkillChainDamage() const override;
    float MoveSpeedRate() const override;
    int GetAbnormalEffectAddValue(AdditionalEffectType type) const override;
    int GetAbnormalEffectDuration(AdditionalEffectType type) const override;
    int GetAbnormalEffectDecorationId(AdditionalEffectType type) const override;
    int GetElementValue(ElementalType type) const override;
    int CalcConsumeSp(int skillConsumeSp, ComboCommandType commandType, float mainStatusSpRate) const override;

    Ptr<MountMonsterAbilityStatus> MountMonster;
    Ptr<AbilityStatus> Weapon;
    Ptr<AbilityStatus> Accessory1;
    Ptr<AbilityStatus> Accessory2;

private:
    std::array<const AbilityStatusBase*, 4> Columns() const;
    template <class F>
    int SumInt(F value) const;
    template <class F>
    float SumFloat(F value) const;
};

/// The passive status a bullet carries: the skills chosen for its skill when it was fired, summed over its own columns
/// of the unit, following the shooter's refreshes until the bullet ends.
class BulletPassiveSkillStatus final : public Object, public ForwardedPassiveSkillValues<IPassiveSkillStatus> {
public:
    explicit BulletPassiveSkillStatus(Ptr<IPassiveSkillStatusSet> set) : m_PassiveSkillStatusSet(std::move(set)) {}

    /// The skills that are enabled, or whose triggers a hit of that skill would meet.
    void SetPassiveSkills(const std::vector<Ptr<PassiveSkill>>& skills, const ISkillModel* skill);
    /// Re-sums the chosen skills' enabled details that count for the target.
    void Update(const Handle<Character>& target);
    void Reset() { m_PassiveSkillStatusSet->Reset(); }
    const std::vector<Ptr<PassiveSkill>>& EnabledPassiveSkills() const { return m_EnabledPassiveSkills; }

    /// A bullet's status has no change event: handlers added here are never called.
    Action<>& OnChangedValue() override { return m_Unused; }

private:
    const IPassiveSkillValue& Values() const override { return *m_PassiveSkillStatusSet; }

    Ptr<IPassiveSkillStatusSet> m_PassiveSkillStatusSet;
    std::vector<Ptr<PassiveSkill>> m_EnabledPassiveSkills;
    Action<> m_Unused;
};

/// Whether a detail counts in a status of that target and target type.
bool CheckPassiveSkillDetailType(const Handle<Character>& target, PassiveSkillTargetType targetType,
                                 const PassiveSkillDetail& detail, const PassiveSkill& skill);

} // namespace Velk
