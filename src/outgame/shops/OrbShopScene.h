#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The orb shop, where orbs are bought; the header's orbs open it.
class OrbShopScene : public PlaceholderScene {
private:
    VELK_REFLECT(OrbShopScene);
};

} // namespace Velk
