#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The bag's sale top: a way into each kind's list of possessions and its sale, opened from the sub menu.
class SaleItemTopScene : public PlaceholderScene {
    VELK_REFLECT(SaleItemTopScene);
};

} // namespace Velk
