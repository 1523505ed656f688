#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The owned companion monsters, to choose those to part with.
class SaleOptionMonsterSelectScene : public PlaceholderScene {
private:
    VELK_REFLECT(SaleOptionMonsterSelectScene);
};

} // namespace Velk
