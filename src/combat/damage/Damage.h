#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Every character's damage hub, the only place where an attack lowers its hit points. At hit time its modifiers mark
/// the damage value; at the character's next update the pre-handlers cut it, HP falls and the handlers react, in
/// ascending priority.
class Damage : public CharacterModule {
public:
    void AddPreHandler(const Ptr<IPreDamageHandleModule>& module) { m_PreHandlerList.Add(module); }
    void RemovePreHandler(const IPreDamageHandleModule& module) { m_PreHandlerList.Remove(module); }
    /// Also enters it among the modifiers when it is an `IDamageModifier` too, which its character knows of its class.
    void AddHandler(const Ptr<IDamageHandleModule>& module, bool isModifier);
    void RemoveHandler(const IDamageHandleModule& module);

    /// The hit-time pass over the modifiers.
    void PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damageValue);
    /// Applies a hit, unless this module is off or the character is dead.
    void OnDamage(HitProcessInfo& hitProcessInfo, bool remoteDamage);
    /// Applies direct damage, such as poison, by its plain value; also to a dead character.
    void OnDamage(DamageValue& damageValue, bool remoteDamage);

    Action<const HitProcessInfo&> onDamage;
    Action<const DamageValue&, Handle<Character>> onDirectDamage;

private:
    void OnAttach(Character& character) override;

    Handle<Character> m_Character;
    PrioritizedModuleList<IPreDamageHandleModule> m_PreHandlerList;
    PrioritizedModuleList<IDamageHandleModule> m_HandlerList;
    /// The handlers that are also modifiers.
    PrioritizedModuleList<IDamageHandleModule> m_ModifierList;
};

/// Zeroes the damage of an invincible character and of guarded or flinch-only hits, and keeps one hit from taking an
/// enemy more than one point below its next behaviour-change step.
class DamageCut final : public CharacterModule, public IPreDamageHandleModule {
public:
    int Priority() const override { return 99; }
    bool IsEnableHandle() const override { return true; }
    void OnPreDamage(HitProcessInfo& hitProcessInfo) override;

private:
    void OnAttach(Character& character) override { m_Character = Handle<Character>(&character); }

    Handle<Character> m_Character;
};

} // namespace Velk
