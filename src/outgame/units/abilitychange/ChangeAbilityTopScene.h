#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The mount monsters whose abilities can be drawn anew, to choose the one to change.
class ChangeAbilityTopScene : public PlaceholderScene {
private:
    VELK_REFLECT(ChangeAbilityTopScene);
};

} // namespace Velk
