#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

/// The screen that plays over a map change made with an animation.
class MapAnimationTransitionScene : public AppGameScene {
private:
    VELK_REFLECT(MapAnimationTransitionScene);
    void StartImpl() override { VELK_PENDING("MapAnimationTransitionScene"); }
};

} // namespace Velk
