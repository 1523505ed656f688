#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Chains a player's taps into its combo.
class ComboHandler : public CharacterModule {
public:
    ComboHandler() { VELK_PENDING("ComboHandler"); }

    /// The current attack counter, which new attacks copy.
    int AttackCount() const {
        VELK_PENDING("ComboHandler::AttackCount");
        return 0;
    }
    /// Counts one live volume of the attack up.
    void AddColliderCount(int /*attackCount*/) { VELK_PENDING("ComboHandler::AddColliderCount"); }
    /// Counts one down; the attack's entry goes once its count is back at 0.
    void SubColliderCount(int /*attackCount*/) { VELK_PENDING("ComboHandler::SubColliderCount"); }
    /// Counts a hit of the attack.
    void AddHitCount(int /*attackCount*/) { VELK_PENDING("ComboHandler::AddHitCount"); }
};

} // namespace Velk
