#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The rooms to which friends have invited the player; one tapped is joined.
class FriendBreedingInvitationListScene : public PlaceholderScene {
public:
    /// Sent with the join's answer, which the friend breeding menu turns into the room's breeding screen.
    VELK_MEMBER_ENUM(SceneEvent, JoinRoom = 0);

private:
    VELK_REFLECT(FriendBreedingInvitationListScene);
};

} // namespace Velk
