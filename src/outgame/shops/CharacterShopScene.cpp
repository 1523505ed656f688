#include "outgame/shops/CharacterShopScene.h"

namespace Velk {

VELK_REGISTER(CharacterShopScene) {}

} // namespace Velk
