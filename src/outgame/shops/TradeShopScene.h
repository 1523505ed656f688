#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The trade shop: the offers of each kind of trade ticket, traded for the tickets.
class TradeShopScene : public PlaceholderScene {
private:
    VELK_REFLECT(TradeShopScene);
};

} // namespace Velk
