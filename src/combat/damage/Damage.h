#pragma once

#include "actors/character/CharacterModule.h"
#include "actors/character/CharacterCommands.h"

namespace Velk {

/// Every character's damage hub, the only place where an attack lowers its hit points. At hit time its modifiers mark
/// the damage value; at the character's next update the pre-handlers cut it, HP falls and the handlers react, in
/// ascending priority.
class Damage : public CharacterModule {
public:
    void AddPreHandler(const Ptr<IPreDamageHandleModule>& module) { m_PreHandlerList.Add(module); }
    void RemovePreHandler(const IPreDamageHandleModule& module) { m_PreHandlerList.Remove(module); }
    /// Also enters it among the modifiers when it is one.
    void AddHandler(const Ptr<IDamageHandleModule>& module);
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

/// Carries a hit to its target; runs at the target's next update.
class DamageCommand final : public CharacterCommand {
public:
    explicit DamageCommand(Ptr<HitProcessInfo> hitProcessInfo) : m_HitProcessInfo(std::move(hitProcessInfo)) {}

    void Execute(Character& character) override;
    /// Gives the damage value's and the hit's pooled lists back.
    void Dispose() override;
    /// The hit blows the target away: attacks and actions queued after it are refused.
    bool IsBlow() const;
    /// The hit starts a break: attacks and actions queued after it are refused.
    bool IsActivateBreak() const;
    const Ptr<HitProcessInfo>& GetHitProcessInfo() const { return m_HitProcessInfo; }

private:
    Ptr<HitProcessInfo> m_HitProcessInfo;
};

/// Carries a ready damage value without a hit, such as poison or a drain.
class DirectDamageCommand final : public CharacterCommand {
public:
    explicit DirectDamageCommand(Ptr<DamageValue> damage) : m_DamageValue(std::move(damage)) {}

    void Execute(Character& character) override;
    void Dispose() override;

private:
    Ptr<DamageValue> m_DamageValue;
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
