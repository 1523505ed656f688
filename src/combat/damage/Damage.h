#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// The damage pipeline of a character: pre-handlers, modifiers and handlers, then the hit points.
class Damage : public CharacterModule {
public:
    void AddPreHandler(const Ptr<IPreDamageHandleModule>& /*module*/) { VELK_PENDING("Damage::AddPreHandler"); }
    void RemovePreHandler(const IPreDamageHandleModule& /*module*/) { VELK_PENDING("Damage::RemovePreHandler"); }
    /// A handler that is also a damage modifier enters the modifier list too.
    void AddHandler(const Ptr<IDamageHandleModule>& /*module*/) { VELK_PENDING("Damage::AddHandler"); }
    void RemoveHandler(const IDamageHandleModule& /*module*/) { VELK_PENDING("Damage::RemoveHandler"); }
    /// Applies a hit; `remoteDamage` when another player's client dealt it.
    void OnDamage(const HitProcessInfo& /*hitProcessInfo*/, bool /*remoteDamage*/) { VELK_PENDING("Damage::OnDamage"); }
    /// Applies direct damage, such as poison.
    void OnDamage(const DamageValue& /*damageValue*/, bool /*remoteDamage*/) {
        VELK_PENDING("Damage::OnDamage(direct)");
    }
};

/// Sets the damage to 0 while the character is invincible, and caps it at an enemy's next behaviour stage.
class DamageCut : public CharacterModule {};

} // namespace Velk
