#pragma once

#include "actors/ai/AINode.h"

namespace Velk::AI {

struct CheckReserveOpmonSkillCondParam;

/// A companion's skill of the attack index has no use limit, or the companion holds a reserved skill.
class CheckReserveOpmonSkillCond final : public Conditional<CheckReserveOpmonSkillCondParam> {
    void OnPrepare(const CheckReserveOpmonSkillCondParam& param) override;
    bool Condition(const CheckReserveOpmonSkillCondParam& param) override;

    OpmonControllerAccessor m_OpmonCtrl;
    ParameterBinding<int32_t> m_AttackNo = "AttackNo";
};

struct CheckReserveOpmonSkillCondParam final : ParamOf<CheckReserveOpmonSkillCond, ConditionalParam> {
    OverridableBase OpmonCtrl = OpmonControllerKey();
    int32_t AttackNo = 0;
};

} // namespace Velk::AI
