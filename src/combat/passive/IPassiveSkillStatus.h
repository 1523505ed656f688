#pragma once

#include "data/GameEnums.h"
#include "data/battle/BattleEnums.h"

namespace Velk {

/// The summed values of a character's passive skills, as its battle numbers read them.
class IPassiveSkillValue {
public:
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
    virtual int GetAbnormalEffectAddValue(AdditionalEffectType type) const = 0;
    virtual int GetAbnormalEffectDuration(AdditionalEffectType type) const = 0;
    virtual int GetAbnormalEffectDecorationId(AdditionalEffectType type) const = 0;
    virtual int GetElementValue(ElementalType type) const = 0;
    virtual int CalcConsumeSp(int skillConsumeSp, ComboCommandType commandType, float mainStatusSpRate) const = 0;
};

/// A passive status with its change event.
class IPassiveSkillStatus : public IPassiveSkillValue {
public:
    virtual Action<>& OnChangedValue() = 0;
};

/// The status of a character without passive skills: every value 0, a change event that never fires, and an SP cost
/// of ceil(cost × rate). One instance serves the process.
class DummyPassiveSkillStatus final : public Object, public IPassiveSkillStatus {
public:
    static const Ptr<DummyPassiveSkillStatus>& Instance();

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
    int CalcConsumeSp(int skillConsumeSp, ComboCommandType commandType, float mainStatusSpRate) const override;
    Action<>& OnChangedValue() override { return m_OnChangedValue; }

private:
    Action<> m_OnChangedValue;
};

} // namespace Velk
