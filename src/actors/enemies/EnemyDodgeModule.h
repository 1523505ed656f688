#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// An enemy's reserved dodge, which it takes once it falls.
class EnemyDodgeModule : public CharacterModule {
public:
    /// Reserves the dodge when the probability is at least a uniform number in [0, 1].
    void ReservedDodge(float /*probability*/) { VELK_PENDING("EnemyDodgeModule::ReservedDodge"); }
};

} // namespace Velk
