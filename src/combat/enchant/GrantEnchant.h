#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

struct HitProcessInfo;

/// Grants the additional effects of a hit (abnormal meters, buffs and debuffs) to the character it hit.
class IGrantEnchant {
public:
    virtual ~IGrantEnchant() = default;
    virtual void Grant(const HitProcessInfo& hitProcessInfo) = 0;
};

/// The granting module every character has; a hit without additional effects grants nothing.
class GrantEnchant : public CharacterModule, public IGrantEnchant {
public:
    void Grant(const HitProcessInfo& /*hitProcessInfo*/) override { VELK_PENDING("GrantEnchant::Grant"); }
};

} // namespace Velk
