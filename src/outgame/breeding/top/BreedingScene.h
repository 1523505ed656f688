#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// What the breeding screen is opened with; empty for a breeding of the player's own monsters.
class BreedingSceneParameter final : public Object {};

/// Breeding: two parents chosen from the player's mount monsters make an egg.
class BreedingScene : public PlaceholderSceneOf<BreedingSceneParameter> {
public:
    using Parameter = BreedingSceneParameter;

private:
    VELK_REFLECT(BreedingScene);
};

} // namespace Velk
