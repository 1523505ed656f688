#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The owned materials and tickets, to sell part of a stack.
class SaleMaterialSelectScene : public PlaceholderScene {
private:
    VELK_REFLECT(SaleMaterialSelectScene);
};

} // namespace Velk
