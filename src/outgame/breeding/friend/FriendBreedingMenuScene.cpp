#include "outgame/breeding/friend/FriendBreedingMenuScene.h"

namespace Velk {

VELK_REGISTER(FriendBreedingMenuScene) {}

} // namespace Velk
