#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The friend list, opened from the sub menu.
class FriendListScene : public PlaceholderScene {
    VELK_REFLECT(FriendListScene);
};

} // namespace Velk
