/*
 * Gives a unit access to the main skills of its left and right companion monsters. Initialize
 * stores both companions and looks up their controllers, and the later checks and uses go through
 * ControllerOf to reach the right side. CanUseSkill answers whether a use is allowed, and UseSkill
 * does not repeat that test, so the caller has to ask first.
 */
#include "actors/skills/UnitOptionMonsterModule.h"

#include "actors/character/Character.h"
#include "actors/companions/OptionMonsterController.h"
#include "combat/enchant/EnchantStatus.h"

namespace Velk {

namespace {

Handle<OptionMonsterController> ControllerOfCompanion(const Handle<Character>& companion) {
    return companion ? companion->GetComponent<OptionMonsterController>() : nullptr;
}

} // namespace

void UnitOptionMonsterModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
}

void UnitOptionMonsterModule::Initialize(const Handle<Character>& left, const Handle<Character>& right) {
    m_LeftOptionMonster = left;
    m_RightOptionMonster = right;
    // The controllers are looked up once, so a changed companion needs another call to Initialize.
    // An empty companion handle gives an empty controller, which the methods below treat as a side
    // that cannot act.
    m_LeftController = ControllerOfCompanion(left);
    m_RightController = ControllerOfCompanion(right);
}

const Handle<OptionMonsterController>& UnitOptionMonsterModule::ControllerOf(OptionMonsterStandType stand) const {
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const Handle<OptionMonsterController> none;
    switch (stand) {
    case OptionMonsterStandType::Left:
        return m_LeftController;
    case OptionMonsterStandType::Right:
        return m_RightController;
    case OptionMonsterStandType::None:
        break;
    }
    return none;
}

bool UnitOptionMonsterModule::CanUseSkill(OptionMonsterStandType stand) const {
    const Handle<OptionMonsterController>& controller = ControllerOf(stand);
    if (!controller || !m_Character || m_Character->IsDead())
        return false;
    const Ptr<AI::AISkillInfo> skill = controller->GetMainSkill();
    if (!skill || skill->IsLock())
        return false;
    const Handle<Character>& companion = controller->Owner();
    // A missing enchant status, on the companion or on the player, counts as no obstacle. The two
    // sides are asked different questions: whether the companion can flick its skill, and whether
    // the player can reserve one.
    const Ptr<EnchantStatus> companionEnchant = companion ? companion->GetEnchantStatus() : nullptr;
    if (companionEnchant && !companionEnchant->CanFlickSkill())
        return false;
    const Ptr<EnchantStatus> playerEnchant = m_Character->GetEnchantStatus();
    return !playerEnchant || playerEnchant->CanReserveOpmonSkill();
}

void UnitOptionMonsterModule::UseSkill(OptionMonsterStandType stand) {
    if (const Handle<OptionMonsterController>& controller = ControllerOf(stand))
        controller->ReserveMainSkill();
}

} // namespace Velk
