#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"
#include "engine/core/time/DateTime.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct FriendModel;
struct FriendBreedingFriendModel;
struct FriendBreedingRoomModel;

/// One friend in friend breeding's lists: the leader's thumbnail, name, title, message, combat power and whether the
/// friend is online, in a quest or away since when.
class FriendBreedingFriendBaseViewModel : public VelkViewModel {
public:
    void SetFriend(const FriendModel& friendRecord);

    std::string Name() const { return m_Name.Get(); }
    int32_t CombatPower() const { return m_CombatPower.Get(); }
    bool IsOnline() const { return m_OnlineStatusIsOnlineLabel.Get(); }
    bool IsInQuest() const { return m_OnlineStatusIsQuestLabel.Get(); }
    bool IsOffline() const { return m_OnlineStatusIsOfflineLabel.Get(); }
    Ptr<ThumbnailViewModel> CharacterThumbnail() const { return m_CharacterThumbnail.Get(); }
    Ptr<EmblemViewModel> Emblem() const { return m_EmblemViewModel.Get(); }

private:
    Property<std::string> m_Name{this, "Name"};
    Property<std::string> m_Message{this, "Message"};
    Property<int32_t> m_CombatPower{this, "CombatPower"};
    Property<bool> m_OnlineStatusIsOnlineLabel{this, "OnlineStatusIsOnlineLabel"};
    Property<bool> m_OnlineStatusIsQuestLabel{this, "OnlineStatusIsQuestLabel"};
    Property<bool> m_OnlineStatusIsOfflineLabel{this, "OnlineStatusIsOfflineLabel"};
    Property<DateTime> m_OfflineLoginDate{this, "OfflineLoginDate"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_CharacterThumbnail{this, "CharacterThumbnail"};
    DisposableProperty<Ptr<EmblemViewModel>> m_EmblemViewModel{this, "EmblemViewModel"};
};

/// A room to which a friend invited the player, shown by its host.
class FriendBreedingInvitedRoomViewModel final : public FriendBreedingFriendBaseViewModel {
public:
    void Setup(const Ptr<FriendBreedingRoomModel>& room);

    Ptr<FriendBreedingRoomModel> Room;
};

/// A friend whom the room's host may invite: it can be invited while not invited yet and while it has friend
/// breedings left today.
class FriendBreedingInvitableFriendViewModel final : public FriendBreedingFriendBaseViewModel {
public:
    void Setup(const Ptr<FriendBreedingFriendModel>& friendBreedingFriend, bool invited);
    void SetInvited(bool invited);

    bool CanInvite() const { return m_CanInvite.Get(); }
    int32_t LeftLimitCount() const { return m_LeftLimitCount.Get(); }

    Ptr<FriendBreedingFriendModel> Friend;

private:
    Property<int32_t> m_LeftLimitCount{this, "LeftLimitCount"};
    Property<bool> m_CanInvite{this, "CanInvite"};
};

/// The friends whom the room's host may invite, in the list's sort order, with today's friend breedings; a friend
/// without friend breedings left today is not listed.
class FriendBreedingInviteViewModel final : public VelkViewModel, public ISortUI<FriendBreedingFriendModel> {
public:
    static constexpr int32_t FRIEND_LIMIT = 100;

    /// The rows follow the invited ids from now on.
    void Setup(const std::vector<Ptr<FriendBreedingFriendModel>>& friends,
               const Ptr<SimpleModel<std::vector<std::string>>>& invitedUserIds, int32_t remaining, int32_t limit);
    void SetSortFilterCondition(const Ptr<SortFilterDirector>& director);

    std::vector<Ptr<FriendBreedingFriendModel>> BaseCollection() const override { return m_FriendModels; }
    void UpdateCollection(std::vector<Ptr<FriendBreedingFriendModel>> newCollection,
                          const Ptr<SortFilterDirector>& director) override;

    const auto& Friends() const { return m_Friends; }
    bool IsNoFriend() const { return m_IsNoFriend.Get(); }
    bool IsNoInvitableFriend() const { return m_IsNoInvitableFriend.Get(); }
    int32_t FriendCount() const { return m_FriendCount.Get(); }

    /// A row's invite button: its friend.
    Action<Ptr<FriendBreedingFriendModel>> onInvite;
    Action<> OnClickCreateRoom;

    VELK_EVENT(OnInvite, const Ptr<FriendBreedingInvitableFriendViewModel>& row) {
        if (row && row->CanInvite())
            onInvite(row->Friend);
    }
    VELK_EVENT(ClickCreateRoom) { OnClickCreateRoom(); }

private:
    void FillRows(const std::vector<Ptr<FriendBreedingFriendModel>>& friends);
    bool IsInvited(const FriendBreedingFriendModel& friendBreedingFriend) const;

    std::vector<Ptr<FriendBreedingFriendModel>> m_FriendModels;
    std::vector<std::string> m_InvitedUserIds;
    DisposableCollection<FriendBreedingInvitableFriendViewModel> m_Friends{this, "Friends"};
    Property<int32_t> m_ResetHour{this, "ResetHour"};
    Property<int32_t> m_Remaining{this, "Remaining"};
    Property<int32_t> m_FriendBreedingLimit{this, "FriendBreedingLimit"};
    Property<int32_t> m_FriendCount{this, "FriendCount"};
    Property<int32_t> m_FriendLimit{this, "FriendLimit"};
    Property<bool> m_IsNoFriend{this, "IsNoFriend"};
    Property<bool> m_IsNoInvitableFriend{this, "IsNoInvitableFriend"};
    DisposableProperty<Ptr<SortFilterConditionButtonViewModel>> m_SortFilterConditionButton{
        this, "SortFilterConditionButton"};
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
