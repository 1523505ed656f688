#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// Breeding search: the wanted child, from which the player's pairs for it are found.
class BreedingSearchConditionScene : public PlaceholderScene {
private:
    VELK_REFLECT(BreedingSearchConditionScene);
};

} // namespace Velk
