#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The character shop, where characters are scouted.
class CharacterShopScene : public PlaceholderScene {
private:
    VELK_REFLECT(CharacterShopScene);
};

} // namespace Velk
