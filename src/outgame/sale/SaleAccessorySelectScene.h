#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The owned accessories, to choose those to sell.
class SaleAccessorySelectScene : public PlaceholderScene {
private:
    VELK_REFLECT(SaleAccessorySelectScene);
};

} // namespace Velk
