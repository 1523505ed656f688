#pragma once

#include "outgame/breeding/BlurredBreedingScene.h"

namespace Velk {

struct FriendBreedingRoomModel;
class FriendBreedingInvitationListViewModel;

/// The rooms to which friends have invited the player; one tapped is joined, while friend breedings are left today.
class FriendBreedingInvitationListScene : public BlurredBreedingScene<> {
public:
    static constexpr const char* LAYOUT = "New/Farm/Breeding/UIBreedingFriendReceiveList";
    /// Sent with the join's answer, which the friend breeding menu turns into the room's breeding screen.
    VELK_MEMBER_ENUM(SceneEvent, JoinRoom = 0);

    std::string Title() const override;

    const Ptr<FriendBreedingInvitationListViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(FriendBreedingInvitationListScene);

    Routine RoomList();
    void OnJoin(const Ptr<FriendBreedingRoomModel>& room);
    Routine Join(std::string roomId);

    Ptr<FriendBreedingInvitationListViewModel> m_ViewModel;
};

} // namespace Velk
