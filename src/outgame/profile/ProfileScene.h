#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The player's profile: name, comment, title and the party on show, opened from the sub menu.
class ProfileScene : public PlaceholderScene {
    VELK_REFLECT(ProfileScene);
};

} // namespace Velk
