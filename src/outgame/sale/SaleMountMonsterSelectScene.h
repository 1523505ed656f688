#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The owned mount monsters, to choose those to part with.
class SaleMountMonsterSelectScene : public PlaceholderScene {
private:
    VELK_REFLECT(SaleMountMonsterSelectScene);
};

} // namespace Velk
