#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "outgame/farm/counter/FarmEntranceScene.h"

namespace Velk {

/// Special training: the levels the farm's monsters would reach for the money paid; it completes with Trained and the
/// new slots.
class FarmSpecialTrainingScene : public PlaceholderSceneOf<FarmEntranceSceneParameter> {
public:
    VELK_MEMBER_ENUM(SceneEvent, Trained = 0);

private:
    VELK_REFLECT(FarmSpecialTrainingScene);
};

} // namespace Velk
