#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The owned weapons, to choose those to sell.
class SaleWeaponSelectScene : public PlaceholderScene {
private:
    VELK_REFLECT(SaleWeaponSelectScene);
};

} // namespace Velk
