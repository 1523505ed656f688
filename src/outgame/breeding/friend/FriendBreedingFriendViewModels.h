#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

struct FriendModel;
struct FriendBreedingRoomModel;

/// One friend in friend breeding's lists: name, message, combat power and whether the friend is online, in a quest
/// or away since when.
class FriendBreedingFriendBaseViewModel : public VelkViewModel {
public:
    void SetFriend(const FriendModel& friendRecord);

    std::string Name() const { return m_Name.Get(); }
    int32_t CombatPower() const { return m_CombatPower.Get(); }
    bool IsOnline() const { return m_OnlineStatusIsOnlineLabel.Get(); }
    bool IsInQuest() const { return m_OnlineStatusIsQuestLabel.Get(); }
    bool IsOffline() const { return m_OnlineStatusIsOfflineLabel.Get(); }

private:
    Property<std::string> m_Name{this, "Name"};
    Property<std::string> m_Message{this, "Message"};
    Property<int32_t> m_CombatPower{this, "CombatPower"};
    Property<bool> m_OnlineStatusIsOnlineLabel{this, "OnlineStatusIsOnlineLabel"};
    Property<bool> m_OnlineStatusIsQuestLabel{this, "OnlineStatusIsQuestLabel"};
    Property<bool> m_OnlineStatusIsOfflineLabel{this, "OnlineStatusIsOfflineLabel"};
    Property<DateTime> m_OfflineLoginDate{this, "OfflineLoginDate"};
};

/// A room to which a friend invited the player, shown by its host.
class FriendBreedingInvitedRoomViewModel final : public FriendBreedingFriendBaseViewModel {
public:
    void Setup(const Ptr<FriendBreedingRoomModel>& room);

    Ptr<FriendBreedingRoomModel> Room;
};

/// The rooms to which friends invited the player, and today's friend breedings.
class FriendBreedingInvitationListViewModel final : public VelkViewModel {
public:
    void Setup(int32_t remaining, int32_t limit);
    /// One row per room, in the order given.
    void SetRooms(const std::vector<Ptr<FriendBreedingRoomModel>>& rooms);

    bool IsNoInvitation() const { return m_IsNoInvitation.Get(); }
    int32_t Remaining() const { return m_Remaining.Get(); }
    const auto& Rooms() const { return m_Rooms; }

    /// A tapped row: its room.
    Action<Ptr<FriendBreedingRoomModel>> onJoin;

    VELK_EVENT(OnJoin, const Ptr<FriendBreedingInvitedRoomViewModel>& row) {
        if (row)
            onJoin(row->Room);
    }

private:
    DisposableCollection<FriendBreedingInvitedRoomViewModel> m_Rooms{this, "Rooms"};
    Property<int32_t> m_ResetHour{this, "ResetHour"};
    Property<int32_t> m_Remaining{this, "Remaining"};
    Property<int32_t> m_FriendBreedingLimit{this, "FriendBreedingLimit"};
    Property<bool> m_IsNoInvitation{this, "IsNoInvitation"};
};

} // namespace Velk
