#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Lets a character touch and use the interactive objects of the map.
class ObjectInteraction : public CharacterModule {
public:
    /// Whether an interactive object is ready, of the floor-warp kind or of another.
    bool CanInteract(bool floorWarpOnly, bool exceptFloorWarp) const {
        VELK_PENDING("ObjectInteraction::CanInteract");
        (void)floorWarpOnly;
        (void)exceptFloorWarp;
        return false;
    }
    /// Uses the ready object.
    void Interact() { VELK_PENDING("ObjectInteraction::Interact"); }
    /// Leaves every interactive object the character is inside.
    void ExitAll() { VELK_PENDING("ObjectInteraction::ExitAll"); }
    ObjectInteraction() { VELK_PENDING("ObjectInteraction"); }
};

} // namespace Velk
