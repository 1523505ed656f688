#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// Friend breeding's menu: make a room, join one, or answer an invitation.
class FriendBreedingMenuScene : public PlaceholderScene {
private:
    VELK_REFLECT(FriendBreedingMenuScene);
};

} // namespace Velk
