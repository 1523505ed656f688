#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The present box: the gifts waiting for the player, opened from the sub menu.
class PresentBoxMainScene : public PlaceholderScene {
    VELK_REFLECT(PresentBoxMainScene);
};

} // namespace Velk
