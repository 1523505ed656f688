/*
 * Freezes, when a shot is fired, what the shooter's status and modules hold, so the bullet carries
 * its own values through its flight. The constructor creates a passive status, shares it with the
 * attack status and keeps it, because OnPreDestroyBullet must hand that same object back to the
 * passive module.
 */
#include "combat/bullets/BulletStatus.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterParameter.h"
#include "actors/control/ComboHandler.h"
#include "actors/control/SkillChain.h"
#include "actors/targeting/Targeting.h"
#include "combat/attack/AttackData.h"
#include "combat/bullets/BulletAttackStatus.h"
#include "combat/passive/PassiveSkillModule.h"
#include "combat/status/CharacterStatus.h"

namespace Velk {

BulletStatus::BulletStatus(Handle<Velk::Character> shooter, Ptr<ISkillModel> skill, IdList attackActionIds,
                           Handle<ITargetable> forcedTarget)
    : Character(std::move(shooter)), Skill(std::move(skill)), AttackActionIds(std::move(attackActionIds)) {
    // Without a shooter the defaults stand: group Object, layer mask 0, both multipliers 1, no
    // attack status, and a forced target is not taken over.
    if (!Character)
        return;
    AttackStatus = Character->Status()->GetBulletAttackStatus();
    if (const Ptr<PassiveSkillModule> passive = Character->GetModule<PassiveSkillModule>()) {
        m_PassiveSkillStatus = passive->CreateBulletPassiveSkillStatus(Skill);
        AttackStatus->SetPassiveSkillStatus(m_PassiveSkillStatus);
    }
    Group = Character->GroupType();
    // Derived from the group set just above, so the two lines must keep their order.
    HitTargetLayerMask = CharacterOpponentUtility::ToOpponentLayerMask(Group);
    if (Character->Parameter())
        OwnerId = Character->UniqueId();
    if (forcedTarget)
        TargetObject = std::move(forcedTarget);
    else if (const Ptr<Targeting> targeting = Character->GetTargeting())
        TargetObject = targeting->TargetObjectHandle();
    if (const Ptr<ComboHandler> combo = Character->GetModule<ComboHandler>())
        TotalAttackCount = combo->AttackCount();
    if (const Ptr<SkillChain> chain = Character->GetModule<SkillChain>()) {
        SkillChainDamageMultiplier = chain->CurrentAttackMultiplier();
        SkillChainBreakMultiplier = chain->CurrentBreakMultiplier();
    }
    AttackType = AttackTypeUtil::GetAttackType(*Character, Skill);
}

void BulletStatus::OnPreDestroyBullet() {
    if (!Character)
        return;
    // The module is looked up afresh, so a shooter that has none by now is simply skipped.
    if (const Ptr<PassiveSkillModule> passive = Character->GetModule<PassiveSkillModule>())
        passive->OnDestroyBullet(m_PassiveSkillStatus);
}

} // namespace Velk
