/*
 * Registers and evaluates a condition on a companion's skill slot. The controller is read through
 * an accessor attached at prepare, and the attack index is resolved on each run.
 */
#include "actors/ai/conditions/CompanionConditions.h"

#include "actors/ai/AISkillInfo.h"
#include "actors/companions/OptionMonsterController.h"
#include "framework/visualscripting/Slots.h"

namespace Velk::AI {

VELK_REGISTER(CheckReserveOpmonSkillCondParam) {
    RegisterBehaviour(type, {"AI/条件/オプモン/予約スキル", "スキルに使用制限がないか、予約スキルがある"});
    VELK_SLOT(OpmonCtrl);
    VELK_SLOT(AttackNo);
}

void CheckReserveOpmonSkillCond::OnPrepare(const CheckReserveOpmonSkillCondParam& param) {
    m_OpmonCtrl.Attach(param.OpmonCtrl);
}

bool CheckReserveOpmonSkillCond::Condition(const CheckReserveOpmonSkillCondParam& /*param*/) {
    const Handle<OptionMonsterController> companion = m_OpmonCtrl.Get(*this);
    const Ptr<AISkillInfo> slot = companion ? companion->GetActionInfo(m_AttackNo.Resolve(*this)) : nullptr;
    // An attack index without a slot has no skill to reserve.
    if (!slot) {
        return false;
    }
    // A non-null slot implies a companion, so it needs no second test. The reservation is asked
    // without an attack index, and use count and cool time play no part.
    return slot->IsUnlimited() || companion->IsReserveSkill();
}

} // namespace Velk::AI
