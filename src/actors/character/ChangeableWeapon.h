#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// The weapons that a character holds in its hands.
class ChangeableWeapon : public CharacterModule {
public:
    /// Moves each hand's weapon to the other hand's node, or back.
    void SwitchParent() { VELK_PENDING("ChangeableWeapon::SwitchParent"); }
};

} // namespace Velk
