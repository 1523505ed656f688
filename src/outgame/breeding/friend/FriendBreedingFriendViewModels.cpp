/*
 * Turns friend and room records into the bound properties that the friend breeding lists show.
 * Both row types fill their friend part through SetFriend and keep the record they came from,
 * which a tap on the row hands on. The invite list holds two pieces of state that outlive a fill:
 * the full friend list, which sorting starts from, and the invited ids, which decide each row's
 * button. Setup therefore stores the ids before it makes rows, and later changes to the ids update
 * the existing rows in place.
 */
#include "outgame/breeding/friend/FriendBreedingFriendViewModels.h"

#include "data/characters/CharacterRecords.h"
#include "data/social/FriendRecords.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"

namespace Velk {

VELK_REGISTER(FriendBreedingFriendBaseViewModel) {}
VELK_REGISTER(FriendBreedingInvitedRoomViewModel) {}
VELK_REGISTER(FriendBreedingInvitationListViewModel) {}
VELK_REGISTER(FriendBreedingInvitableFriendViewModel) {}
VELK_REGISTER(FriendBreedingInviteViewModel) {}

void FriendBreedingFriendBaseViewModel::SetFriend(const FriendModel& friendRecord) {
    // The leader's picture as anyone's, not with a friend's frame.
    const auto thumbnail = Make<ThumbnailViewModel>();
    if (friendRecord.CharacterThumbnail)
        thumbnail->Setup(*friendRecord.CharacterThumbnail, /*isFriend=*/false);
    else
        thumbnail->SetupUnset();
    m_CharacterThumbnail.Set(thumbnail);
    m_Name.Set(std::string(friendRecord.Name));
    m_Message.Set(std::string(friendRecord.Message));
    m_CombatPower.Set(friendRecord.CurrentPartyTotalCombatPower);
    const auto emblem = Make<EmblemViewModel>();
    emblem->Setup(friendRecord.Emblem);
    m_EmblemViewModel.Set(emblem);
    // Logged in, or any state below it, shows as online.
    const UserActiveType type = friendRecord.ActiveType;
    m_OnlineStatusIsOnlineLabel.Set(type <= UserActiveType::Login);
    m_OnlineStatusIsQuestLabel.Set(type == UserActiveType::Dungeon);
    m_OnlineStatusIsOfflineLabel.Set(type == UserActiveType::Logout);
    m_OfflineLoginDate.Set(friendRecord.ActiveAt);
}

// The room is kept even when it has no host record; the row then leaves its friend properties as
// they were.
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

// Replaces the rows instead of adding to them, so it can be called again with each new answer. An
// empty list clears the rows and raises the no-invitation flag.
void FriendBreedingInvitationListViewModel::SetRooms(const std::vector<Ptr<FriendBreedingRoomModel>>& rooms) {
    m_IsNoInvitation.Set(rooms.empty());
    m_Rooms.Clear();
    for (const Ptr<FriendBreedingRoomModel>& room : rooms) {
        const auto row = Make<FriendBreedingInvitedRoomViewModel>();
        row->Setup(room);
        m_Rooms.Add(row);
    }
}

void FriendBreedingInvitableFriendViewModel::Setup(const Ptr<FriendBreedingFriendModel>& friendBreedingFriend,
                                                   bool invited) {
    Friend = friendBreedingFriend;
    // Must be set before SetInvited, which reads this count back. Without a record the count is 0,
    // so the row can't be invited.
    m_LeftLimitCount.Set(friendBreedingFriend ? friendBreedingFriend->LeftLimitCount : 0);
    SetInvited(invited);
    if (friendBreedingFriend && friendBreedingFriend->Friend)
        SetFriend(*friendBreedingFriend->Friend);
}

void FriendBreedingInvitableFriendViewModel::SetInvited(bool invited) {
    // Uses the count stored by Setup, so a change of the invited ids needs no new record. With 2
    // left and not invited the button is on; once invited, or with 0 left, it is off.
    m_CanInvite.Set(!invited && m_LeftLimitCount.Get() > 0);
}

namespace {

// A null record counts as having none left, which lets FillRows dereference whatever passes this
// test.
bool HasBreedingsLeft(const Ptr<FriendBreedingFriendModel>& friendBreedingFriend) {
    return friendBreedingFriend && friendBreedingFriend->LeftLimitCount > 0;
}

} // namespace

void FriendBreedingInviteViewModel::Setup(const std::vector<Ptr<FriendBreedingFriendModel>>& friends,
                                          const Ptr<SimpleModel<std::vector<std::string>>>& invitedUserIds,
                                          int32_t remaining, int32_t limit) {
    // Keeps the friends without breedings left too, although they get no row.
    m_FriendModels = friends;
    m_InvitedUserIds = invitedUserIds ? invitedUserIds->GetValue() : std::vector<std::string>{};
    FillRows(friends);
    m_ResetHour.Set(0);
    m_Remaining.Set(remaining);
    m_FriendBreedingLimit.Set(limit);
    // Counts every friend given, not the rows: 5 friends of whom 2 have none left show a count of
    // 5 above 3 rows.
    m_FriendCount.Set(static_cast<int32_t>(friends.size()));
    m_FriendLimit.Set(FRIEND_LIMIT);
    m_IsNoFriend.Set(friends.empty());
    // True for an empty list as well, so a player without friends gets both this flag and the one
    // above.
    m_IsNoInvitableFriend.Set(std::ranges::none_of(friends, HasBreedingsLeft));
    if (invitedUserIds)
        ModelBind(invitedUserIds, Action<std::vector<std::string>>{
                                      this, [this](const std::vector<std::string>& ids) {
                                          // Stored as well as applied to the rows, because the
                                          // next sort builds new rows from this copy.
                                          m_InvitedUserIds = ids;
                                          for (const Ptr<FriendBreedingInvitableFriendViewModel>& row : m_Friends)
                                              row->SetInvited(row->Friend && IsInvited(*row->Friend));
                                      }});
}

bool FriendBreedingInviteViewModel::IsInvited(const FriendBreedingFriendModel& friendBreedingFriend) const {
    // A record without a friend yields an empty id, which never counts as invited.
    const std::string id = friendBreedingFriend.Friend ? std::string(friendBreedingFriend.Friend->UserId) : "";
    return !id.empty() && std::ranges::find(m_InvitedUserIds, id) != m_InvitedUserIds.end();
}

void FriendBreedingInviteViewModel::FillRows(const std::vector<Ptr<FriendBreedingFriendModel>>& friends) {
    m_Friends.Clear();
    for (const Ptr<FriendBreedingFriendModel>& friendBreedingFriend : friends) {
        if (!HasBreedingsLeft(friendBreedingFriend))
            continue;
        const auto row = Make<FriendBreedingInvitableFriendViewModel>();
        row->Setup(friendBreedingFriend, IsInvited(*friendBreedingFriend));
        m_Friends.Add(row);
    }
}

// Only the rows change. The base list, the counts and the flags stay as Setup left them, so each
// sort or filter starts again from all friends.
void FriendBreedingInviteViewModel::UpdateCollection(std::vector<Ptr<FriendBreedingFriendModel>> newCollection,
                                                     const Ptr<SortFilterDirector>& /*director*/) {
    FillRows(newCollection);
}

void FriendBreedingInviteViewModel::SetSortFilterCondition(const Ptr<SortFilterDirector>& director) {
    const auto condition = Make<SortFilterConditionButtonViewModel>();
    if (director)
        condition->Setup(*director);
    m_SortFilterConditionButton.Set(condition);
}

} // namespace Velk
