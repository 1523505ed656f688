#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// The party module of a player character: whether and when its unit may be changed for another.
class Party : public CharacterModule {
public:
    /// The cool time after a change has run out and the character is in a state to change.
    bool CanChange() const {
        VELK_PENDING("Party::CanChange");
        return false;
    }
};

} // namespace Velk
