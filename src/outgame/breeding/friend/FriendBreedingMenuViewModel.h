#pragma once

#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"
#include "outgame/notifications/UINotificationBadgeViewModel.h"

namespace Velk {

struct BadgeModel;

/// Friend breeding's menu: today's breedings left, the invitation badge, and the three ways into a room.
class FriendBreedingMenuViewModel final : public VelkViewModel {
public:
    /// Keeps the count and follows the badge from now on, also at once.
    void Setup(int32_t remains, const Ptr<SimpleModel<Ptr<BadgeModel>>>& invitationBadge);

    int32_t FriendBreedingRemains() const { return m_FriendBreedingRemains.Get(); }
    Ptr<UINotificationBadgeViewModel> InvitationBadge() const { return m_InvitationBadge.Get(); }

    Action<> OnClickCreateRoom;
    Action<> OnClickJoinRoom;
    Action<> OnClickJoinByNumber;

private:
    VELK_EVENT(ClickCreateRoom) { OnClickCreateRoom.Invoke(); }
    VELK_EVENT(ClickJoinRoom) { OnClickJoinRoom.Invoke(); }
    VELK_EVENT(ClickJoinByNumber) { OnClickJoinByNumber.Invoke(); }

    void OnUpdateBadge(Ptr<BadgeModel> badge);

    Property<int32_t> m_FriendBreedingRemains{this, "FriendBreedingRemains"};
    Property<Ptr<UINotificationBadgeViewModel>> m_InvitationBadge{this, "InvitationBadge"};
};

} // namespace Velk
