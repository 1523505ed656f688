/*
 * Connects sequence events with the skill modules of the character that plays the sequence. Begin
 * looks for the module under the event's property name first and asks the character when that
 * yields nothing. The swing event takes its entry away again in End, which Abort also uses, while
 * the decoy event stores the module to find it at the next Begin.
 */
#include "actors/skills/SkillEvents.h"

#include "actors/character/Character.h"
#include "actors/skills/HeavyMagicStepWarp.h"
#include "actors/skills/WideSkillModules.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"

namespace Velk {

VELK_REGISTER(WideSwingAttackExclusiveEvent) {}
VELK_REGISTER(HeavyMagicDecoyGimmickExclusiveEvent) {}

PropertyId WideSwingAttackExclusiveEvent::ModuleName() {
    static const PropertyId name("WideSwingAttackExclusiveEvent.Module");
    return name;
}

void WideSwingAttackExclusiveEvent::Begin() {
    Ptr<WideSwingAttackLongTapSkillModule> module;
    // An entry can be found and still hold an empty pointer; that counts as not found, and the
    // module is looked up anew.
    if (TryResolve(ModuleName(), module) && module)
        return;
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    if (const Ptr<WideSwingAttackLongTapSkillModule> swing = character->GetModule<WideSwingAttackLongTapSkillModule>())
        SetValue(ModuleName(), swing);
}

void WideSwingAttackExclusiveEvent::End() {
    Ptr<WideSwingAttackLongTapSkillModule> module;
    if (TryResolve(ModuleName(), module))
        RemoveValue(ModuleName());
}

PropertyId HeavyMagicDecoyGimmickExclusiveEvent::ModuleName() {
    static const PropertyId name("HeavyMagicDecoyGimmickExclusiveEvent.Module");
    return name;
}

void HeavyMagicDecoyGimmickExclusiveEvent::Begin() {
    Ptr<HeavyMagicStepWarpLongTapSkillModule> module;
    if (!TryResolve(ModuleName(), module) || !module) {
        const Handle<Character> character = GetCharacter();
        if (!character)
            return;
        module = character->GetModule<HeavyMagicStepWarpLongTapSkillModule>();
        if (!module)
            return;
        SetValue(ModuleName(), module);
    }
    // Done at each Begin, also with a stored module, so this event's own life time and maximum
    // apply before its decoy is set.
    module->Initialize(m_DecoyLifeTime, m_DecoyMaxNum);
    module->SetDecoy();
}

void HeavyMagicDecoyGimmickExclusiveEvent::LoadAsset(SequenceEventAssetLoader& loader, const Action<>& /*onLoaded*/) {
    loader.AddDynamicGimmick(DynamicGimmickType::HeavyMagicDecoy);
}

} // namespace Velk
