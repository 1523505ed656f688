#include "outgame/breeding/friend/FriendBreedingInvitationListScene.h"

namespace Velk {

VELK_REGISTER(FriendBreedingInvitationListScene) {}

} // namespace Velk
