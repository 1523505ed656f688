#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The limit-break materials, to trade whole stacks for trade tickets.
class LimitBreakItemListScene : public PlaceholderScene {
private:
    VELK_REFLECT(LimitBreakItemListScene);
};

} // namespace Velk
