#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The breeder missions and their rewards.
class BreederMissionScene : public PlaceholderScene {
private:
    VELK_REFLECT(BreederMissionScene);
};

} // namespace Velk
