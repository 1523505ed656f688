/*
 * Translates the room statuses that the server reports into the seat states that the screens
 * follow. Self and Friend are views of the Host and Guest seats chosen by m_IsHost, so the same
 * status can mean different states for host and guest. Seats announce changes through their own
 * actions, and some changes of the friend's seat also move the player's.
 */
#include "outgame/breeding/friend/FriendBreedingRoom.h"

#include "data/account/UserAttributeModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/social/FriendRecords.h"

namespace Velk {

using State = FriendBreedingUserState;
using Status = FriendBreedingRoomStatus;

FriendBreedingUser::FriendBreedingUser(const FriendModel& friendModel)
    : m_Name(friendModel.Name), m_UserId(friendModel.UserId) {}

FriendBreedingUser::FriendBreedingUser(const UserAttributeModel& attribute)
    : m_Name(attribute.Name), m_UserId(attribute.UserId) {}

// The new state is stored before the handlers run, so a handler that reads State sees the same
// value it was given.
void FriendBreedingUser::SetState(FriendBreedingUserState state) {
    if (state == m_State) {
        return;
    }
    m_State = state;
    OnUpdateState.Invoke(state);
}

// Unlike SetState, this raises OnUpdate even when name and id are unchanged.
void FriendBreedingUser::Set(std::string name, std::string userId) {
    m_Name = std::move(name);
    m_UserId = std::move(userId);
    OnUpdate.Invoke(Ptr<FriendBreedingUser>(this));
}

void FriendBreedingUser::Update(const UserAttributeModel& attribute) {
    Set(attribute.Name, attribute.UserId);
}

void FriendBreedingUser::Update(const FriendModel& friendModel) {
    Set(friendModel.Name, friendModel.UserId);
}

void FriendBreedingUser::Clear() {
    Set({}, {});
}

bool FriendBreedingRoom::IsWaitFriend() const {
    const State state = FriendState();
    // A friend in WaitFriendBackToMonsterSelect does not count as waited for, nor does a seat
    // still at None.
    return state == State::WaitJoin || state == State::WaitMonsterSelect;
}

void FriendBreedingRoom::Setup(bool isHost, const UserAttributeModel& selfAttribute,
                               const Ptr<FriendModel>& invitedFriend) {
    // Has to come first: Self and Friend pick their seat by this flag, so the updates below would
    // otherwise fill the wrong ones.
    m_IsHost = isHost;
    Self()->Update(selfAttribute);
    if (invitedFriend) {
        Friend()->Update(*invitedFriend);
    }
    SetSelfState(State::WaitMonsterSelect);
}

void FriendBreedingRoom::SetSelfRoomStatus(FriendBreedingRoomStatus status) {
    switch (status) {
    case Status::Join:
        // Going back to choosing depends on the friend. If the friend is at FinishMonsterSelect,
        // the player gets WaitFriendBackToMonsterSelect, and the friend's next reported Join or
        // Ready releases it to WaitMonsterSelect.
        SetSelfState(FriendState() == State::WaitMonsterSelect ? State::WaitMonsterSelect
                                                               : State::WaitFriendBackToMonsterSelect);
        break;
    case Status::Ready:
        SetSelfState(State::FinishMonsterSelect);
        break;
    case Status::Preview:
        // The host previews first and waits for the guest, while the guest can accept at once.
        SetSelfState(m_IsHost ? State::WaitGuestPreview : State::WaitAcceptMonster);
        break;
    case Status::Confirm:
        SetSelfState(State::AcceptedMonster);
        break;
    case Status::Complete:
        SetSelfState(State::Breeding);
        break;
    }
}

void FriendBreedingRoom::UpdateFriendRoomStatus(FriendBreedingRoomStatus status) {
    switch (status) {
    case Status::Join:
    case Status::Ready:
        SetFriendState(status == Status::Join ? State::WaitMonsterSelect : State::FinishMonsterSelect);
        if (SelfState() == State::WaitFriendBackToMonsterSelect) {
            SetSelfState(State::WaitMonsterSelect);
        }
        break;
    case Status::Preview:
        SetFriendState(State::WaitAcceptMonster);
        break;
    case Status::Confirm:
        SetFriendState(State::AcceptedMonster);
        break;
    case Status::Complete:
        SetFriendState(State::Breeding);
        break;
    }
    // The friend's seat has moved and its handlers have run; only now does the player's own seat follow.
    if (m_IsHost) {
        // Ends the host's WaitGuestPreview. Confirm counts as well, because a poll sees only the
        // latest status and may miss the Preview before it.
        if (status == Status::Preview || status == Status::Confirm) {
            SetSelfState(State::WaitAcceptMonster);
        }
    } else if (status == Status::Complete) {
        // For a guest the friend is the host, so the host's Complete takes the guest's own seat to
        // Breeding too.
        SetSelfRoomStatus(Status::Complete);
    }
}

void FriendBreedingRoom::UpdateFriend(const FriendModel& friendModel) {
    Friend()->Update(friendModel);
    SetFriendState(State::WaitMonsterSelect);
}

// With no monster the friend's state is left alone and only the event tells that the choice was
// taken back.
void FriendBreedingRoom::UpdateFriendMountMonster(const Ptr<UserMountMonsterModel>& monster) {
    if (monster) {
        SetFriendState(State::FinishMonsterSelect);
    }
    OnChangeFriendMonster.Invoke(monster);
}

} // namespace Velk
