/*
 * Fills and empties the type-erased slots that hold a character's optional modules, keeping each
 * slot and the character's attached modules in step. A slot stores its module by its own type, so
 * the CharacterModule part is kept beside it in m_Base for detaching.
 */
#include "actors/character/OptionalModule.h"

#include "actors/character/Character.h"

namespace Velk {

void OptionalModuleBase::Fill(Engine::Detail::PtrBase& slot, Engine::Detail::PtrBase&& module, CharacterModule* base,
                              const ModuleRoles& roles) {
    // The old module is detached first, while m_Base still points to it. The slot is filled before
    // attaching, so code run by the attachment already finds the new module there.
    Empty(slot);
    m_Base = base;
    slot = std::move(module);
    m_Target->AttachModule(*slot.GetObject(), *base, roles);
}

void OptionalModuleBase::Empty(Engine::Detail::PtrBase& slot) {
    if (!slot)
        return;
    // This reference keeps the module alive through DetachModule, after the slot has let go of it.
    const Ptr<CharacterModule> module(slot.GetObject(), std::exchange(m_Base, nullptr));
    slot.Reset();
    m_Target->DetachModule(module);
}

bool IsSlotModuleActive(const CharacterModule& module) {
    return module.IsActive();
}

void SetSlotModuleActive(CharacterModule& module, bool active) {
    module.SetActive(active);
}

CharacterOptionalModule::CharacterOptionalModule(Character& target)
    : SpRecoverModule(target), TargetingSelector(target), LockOnTargetingSelector(target), Combo(target), Blow(target),
      Glide(target), Break(target), WeakPoint(target), KnockBack(target), BattleModule(target), Guard(target),
      Warp(target), Weapon(target), ObjectInteraction(target), Step(target), InertiaMove(target), Party(target),
      LongTapSkill(target), ExtremeSkill(target), HitStopModule(target), Summon(target), ControllableAttack(target),
      NodeSettingModule(target), ObjectOffsetModule(target), GroundingSlopeModule(target), ChangeColorModule(target),
      TargetableSettingModule(target), BodyEffectModule(target), ForceChangeMotionKeyModule(target),
      SearchOperator(target), LookAtNearCharacter(target), ToRestraintModule(target), PlayerCameraModule(target),
      PassiveSkill(target), SkillChain(target), Sound(target), EnemyBattleLog(target) {}

} // namespace Velk
