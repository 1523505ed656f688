#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "outgame/farm/counter/FarmEntranceScene.h"

namespace Velk {

/// Fills the farm's slots with the best monsters that can still grow there, by the player's recommendation settings; it
/// completes with Assigned and the farm's new slots.
class FarmRecommendTrainingMonsterScene : public PlaceholderSceneOf<FarmEntranceSceneParameter> {
public:
    VELK_MEMBER_ENUM(SceneEvent, Assigned = 0);

private:
    VELK_REFLECT(FarmRecommendTrainingMonsterScene);
};

} // namespace Velk
