#include "outgame/friends/FriendListScene.h"

namespace Velk {

VELK_REGISTER(FriendListScene) {}

} // namespace Velk
