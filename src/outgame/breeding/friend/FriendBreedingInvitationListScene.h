#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

struct FriendBreedingRoomModel;
class FriendBreedingInvitationListViewModel;

/// The rooms to which friends have invited the player; one tapped is joined, while friend breedings are left today.
class FriendBreedingInvitationListScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    static constexpr const char* LAYOUT = "New/Farm/Breeding/UIBreedingFriendReceiveList";
    /// Sent with the join's answer, which the friend breeding menu turns into the room's breeding screen.
    VELK_MEMBER_ENUM(SceneEvent, JoinRoom = 0);

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UICommonBlurBg || type == SharedUIType::UIOutGameHeader;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

    const Ptr<FriendBreedingInvitationListViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(FriendBreedingInvitationListScene);

    Routine RoomList();
    void OnJoin(const Ptr<FriendBreedingRoomModel>& room);
    Routine Join(std::string roomId);
    bool OnClickBack();

    Ptr<FriendBreedingInvitationListViewModel> m_ViewModel;
};

} // namespace Velk
