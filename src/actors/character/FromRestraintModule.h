#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

class AttackCollider;

/// The holding side of a restraint: the characters it holds.
class FromRestraintModule : public CharacterModule {
public:
    /// Lands a hit of the volume on every held character at once, through the holder's own hit handler.
    void DamageToRestraintCharacter(AttackCollider& /*volume*/) {
        VELK_PENDING("FromRestraintModule::DamageToRestraintCharacter");
    }
};

} // namespace Velk
