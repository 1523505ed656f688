#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "outgame/breeding/Breeding.h"

namespace Velk {

/// The question before breeding: both parents, the child they give, and OK or cancel.
class BreedingConfirmDialogScene : public PlaceholderSceneOf<IBreedingController> {
private:
    VELK_REFLECT(BreedingConfirmDialogScene);
};

} // namespace Velk
