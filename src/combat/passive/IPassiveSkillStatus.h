/*
 * Offers battle code one read-only view of summed passive values, whatever supplies them.
 * IPassiveSkillValue declares the getters and IPassiveSkillStatus adds a change event. The two
 * templates implement the getters for whichever of these interfaces they are given: one answers
 * with zeros, the other passes each call on to the object that Values() returns.
 * DummyPassiveSkillStatus completes the zero version with an event, so callers can use it like a
 * real status and need no null check.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/battle/BattleEnums.h"

namespace Velk {

/// The summed values of a character's passive skills, as its battle numbers read them.
class IPassiveSkillValue {
public:
    // Virtual so that an implementation can be destroyed through a pointer to the interface.
    virtual ~IPassiveSkillValue() = default;
    virtual int Hp() const = 0;
    virtual int Sp() const = 0;
    virtual int Atk() const = 0;
    virtual int Matk() const = 0;
    virtual int Def() const = 0;
    virtual int Mdef() const = 0;
    virtual int CriticalRate() const = 0;
    virtual float CriticalDamage() const = 0;
    virtual float OptionMonsterCoolTime() const = 0;
    virtual float Break() const = 0;
    virtual int SpConsumptionValue() const = 0;
    virtual float SpConsumptionRate() const = 0;
    virtual int TapAttackSpRegain() const = 0;
    virtual float SkillChainDamage() const = 0;
    virtual float MoveSpeedRate() const = 0;
    // This getter and the next two describe one status effect together: its amount, duration and
    // decoration for the same type.
    virtual int GetAbnormalEffectAddValue(AdditionalEffectType type) const = 0;
    virtual int GetAbnormalEffectDuration(AdditionalEffectType type) const = 0;
    virtual int GetAbnormalEffectDecorationId(AdditionalEffectType type) const = 0;
    virtual int GetElementValue(ElementalType type) const = 0;
    // A calculation and not a stored sum: the caller passes in the skill's cost, the command and
    // the rate, and gets the final cost back.
    virtual int CalcConsumeSp(int skillConsumeSp, ComboCommandType commandType, float mainStatusSpRate) const = 0;
};

/// A passive status with its change event.
class IPassiveSkillStatus : public IPassiveSkillValue {
public:
    // Gives out the event itself by reference, so the implementation must own an Action that lives
    // as long as the status.
    virtual Action<>& OnChangedValue() = 0;
};

/// The SP cost without passive skills: ceil(cost × rate).
int PlainConsumeSp(int skillConsumeSp, float mainStatusSpRate);

/// Every value 0, and the plain SP cost.
template <class Interface>
class ZeroPassiveSkillValues : public Interface {
public:
    // A getter added to IPassiveSkillValue as pure virtual needs an override here and in the
    // forwarding template; otherwise DummyPassiveSkillStatus becomes abstract and can no longer be
    // created.
    int Hp() const override { return 0; }
    int Sp() const override { return 0; }
    int Atk() const override { return 0; }
    int Matk() const override { return 0; }
    int Def() const override { return 0; }
    int Mdef() const override { return 0; }
    int CriticalRate() const override { return 0; }
    float CriticalDamage() const override { return 0; }
    float OptionMonsterCoolTime() const override { return 0; }
    float Break() const override { return 0; }
    int SpConsumptionValue() const override { return 0; }
    float SpConsumptionRate() const override { return 0; }
    int TapAttackSpRegain() const override { return 0; }
    float SkillChainDamage() const override { return 0; }
    float MoveSpeedRate() const override { return 0; }
    int GetAbnormalEffectAddValue(AdditionalEffectType /*type*/) const override { return 0; }
    int GetAbnormalEffectDuration(AdditionalEffectType /*type*/) const override { return 0; }
    int GetAbnormalEffectDecorationId(AdditionalEffectType /*type*/) const override { return 0; }
    int GetElementValue(ElementalType /*type*/) const override { return 0; }
    int CalcConsumeSp(int skillConsumeSp, ComboCommandType /*commandType*/, float mainStatusSpRate) const override {
        // Returning 0 here like the other getters would make every skill free. The command type
        // has no influence without passive skills.
        return PlainConsumeSp(skillConsumeSp, mainStatusSpRate);
    }
};

/// Every value read from the values it sums into.
template <class Interface>
class ForwardedPassiveSkillValues : public Interface {
public:
    // Values() is asked again on each call and nothing is cached, so a derived class may change
    // its source between two reads.
    int Hp() const override { return Values().Hp(); }
    int Sp() const override { return Values().Sp(); }
    int Atk() const override { return Values().Atk(); }
    int Matk() const override { return Values().Matk(); }
    int Def() const override { return Values().Def(); }
    int Mdef() const override { return Values().Mdef(); }
    int CriticalRate() const override { return Values().CriticalRate(); }
    float CriticalDamage() const override { return Values().CriticalDamage(); }
    float OptionMonsterCoolTime() const override { return Values().OptionMonsterCoolTime(); }
    float Break() const override { return Values().Break(); }
    int SpConsumptionValue() const override { return Values().SpConsumptionValue(); }
    float SpConsumptionRate() const override { return Values().SpConsumptionRate(); }
    int TapAttackSpRegain() const override { return Values().TapAttackSpRegain(); }
    float SkillChainDamage() const override { return Values().SkillChainDamage(); }
    float MoveSpeedRate() const override { return Values().MoveSpeedRate(); }
    int GetAbnormalEffectAddValue(AdditionalEffectType type) const override {
        return Values().GetAbnormalEffectAddValue(type);
    }
    int GetAbnormalEffectDuration(AdditionalEffectType type) const override {
        return Values().GetAbnormalEffectDuration(type);
    }
    int GetAbnormalEffectDecorationId(AdditionalEffectType type) const override {
        return Values().GetAbnormalEffectDecorationId(type);
    }
    int GetElementValue(ElementalType type) const override { return Values().GetElementValue(type); }
    // The cost is forwarded whole, so the source's own rule for the SP cost applies and not the
    // plain one.
    int CalcConsumeSp(int skillConsumeSp, ComboCommandType commandType, float mainStatusSpRate) const override {
        return Values().CalcConsumeSp(skillConsumeSp, commandType, mainStatusSpRate);
    }

protected:
    // The derived class supplies the source, which must stay alive during the call. It must not be
    // the forwarding object itself, or each getter would call itself without end.
    virtual const IPassiveSkillValue& Values() const = 0;
};

/// The status of a character without passive skills: a change event that never fires. One instance serves the
/// process.
class DummyPassiveSkillStatus final : public Object, public ZeroPassiveSkillValues<IPassiveSkillStatus> {
public:
    // Hands out a reference to the one static pointer; a caller that wants to hold the status
    // copies the Ptr.
    static const Ptr<DummyPassiveSkillStatus>& Instance();

    // Handlers added here by different users end up in the same Action, because the instance is
    // shared; they do not belong to one character.
    Action<>& OnChangedValue() override { return m_OnChangedValue; }

private:
    // Exists only so that OnChangedValue has something to refer to; the class itself never raises
    // it.
    Action<> m_OnChangedValue;
};

} // namespace Velk
