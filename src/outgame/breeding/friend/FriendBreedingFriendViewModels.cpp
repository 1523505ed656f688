#include "outgame/breeding/friend/FriendBreedingFriendViewModels.h"

#include "data/social/FriendRecords.h"

namespace Velk {

VELK_REGISTER(FriendBreedingFriendBaseViewModel) {}
VELK_REGISTER(FriendBreedingInvitedRoomViewModel) {}
VELK_REGISTER(FriendBreedingInvitationListViewModel) {}

void FriendBreedingFriendBaseViewModel::SetFriend(const FriendModel& friendRecord) {
    m_Name.Set(std::string(friendRecord.Name));
    m_Message.Set(std::string(friendRecord.Message));
    m_CombatPower.Set(friendRecord.CurrentPartyTotalCombatPower);
    // Logged in, or any state below it, shows as online.
    const UserActiveType type = friendRecord.ActiveType;
    m_OnlineStatusIsOnlineLabel.Set(type <= UserActiveType::Login);
    m_OnlineStatusIsQuestLabel.Set(type == UserActiveType::Dungeon);
    m_OnlineStatusIsOfflineLabel.Set(type == UserActiveType::Logout);
    m_OfflineLoginDate.Set(friendRecord.ActiveAt);
}

void FriendBreedingInvitedRoomViewModel::Setup(const Ptr<FriendBreedingRoomModel>& room) {
    Room = room;
    if (room && room->Host)
        SetFriend(*room->Host);
}

void FriendBreedingInvitationListViewModel::Setup(int32_t remaining, int32_t limit) {
    m_ResetHour.Set(0);
    m_Remaining.Set(remaining);
    m_FriendBreedingLimit.Set(limit);
}

void FriendBreedingInvitationListViewModel::SetRooms(const std::vector<Ptr<FriendBreedingRoomModel>>& rooms) {
    m_IsNoInvitation.Set(rooms.empty());
    m_Rooms.Clear();
    for (const Ptr<FriendBreedingRoomModel>& room : rooms) {
        const auto row = Make<FriendBreedingInvitedRoomViewModel>();
        row->Setup(room);
        m_Rooms.Add(row);
    }
}

} // namespace Velk
