#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

struct DamageValue;
struct HitProcessInfo;

/// The damage pipeline of a character: pre-handlers, modifiers and handlers, then the hit points.
class Damage : public CharacterModule {
public:
    /// Applies a hit; `remoteDamage` when another player's client dealt it.
    void OnDamage(const HitProcessInfo& /*hitProcessInfo*/, bool /*remoteDamage*/) { VELK_PENDING("Damage::OnDamage"); }
    /// Applies direct damage, such as poison.
    void OnDamage(const DamageValue& /*damageValue*/, bool /*remoteDamage*/) {
        VELK_PENDING("Damage::OnDamage(direct)");
    }
};

} // namespace Velk
