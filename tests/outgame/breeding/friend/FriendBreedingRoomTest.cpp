/*
 * Drives a breeding room by hand, with no server or polling: statuses go in and the states of two
 * seats are read back. The answer to the player's own request enters through SetSelfRoomStatus and
 * moves only the own seat. The friend's polled status enters through UpdateFriendRoomStatus, which
 * moves the friend's seat first and may then move the own one. The same status can therefore lead
 * to different states depending on the role and on where the other seat stands.
 */
#include "outgame/breeding/friend/FriendBreedingRoom.h"

#include "data/account/UserAttributeModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/social/FriendRecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velk {
namespace {

using State = FriendBreedingUserState;
using Status = FriendBreedingRoomStatus;

// The static pointer keeps the model alive for the whole run, so the returned reference stays
// valid, and all tests share the one model.
const UserAttributeModel& Me() {
    static const Ptr<UserAttributeModel> me = [] {
        auto model = Make<UserAttributeModel>();
        model->UserId = "me";
        model->Name = "Aren";
        return model;
    }();
    return *me;
}

Ptr<FriendModel> FriendCalled(const std::string& id, const std::string& name) {
    auto friendModel = Make<FriendModel>();
    friendModel->UserId = id;
    friendModel->Name = name;
    return friendModel;
}

// Puts a room straight into a given pair of states without playing the steps that lead there.
// Handlers are added after this returns, so they don't see these two changes. Only a guest gets a
// friend at setup; a host's friend seat starts empty.
Ptr<FriendBreedingRoom> RoomAt(bool isHost, State self, State friendState) {
    auto room = Make<FriendBreedingRoom>();
    room->Setup(isHost, Me(), isHost ? nullptr : FriendCalled("host", "Mira"));
    room->SetSelfState(self);
    room->SetFriendState(friendState);
    return room;
}

TEST(FriendBreedingRoomTest, SetupSeatsThePlayerChoosingAndTheInvitingHostOnlyForAGuest) {
    const auto host = Make<FriendBreedingRoom>();
    host->Setup(true, Me(), nullptr);
    // The own seat is the host or guest seat itself, not a copy of it.
    EXPECT_EQ(host->Self(), host->Host());
    EXPECT_EQ(host->Self()->UserId(), "me");
    EXPECT_EQ(host->SelfState(), State::WaitMonsterSelect);
    EXPECT_EQ(host->FriendState(), State::None);
    // An empty friend seat is still an object with an empty id, so callers test the id or
    // IsConnected rather than the pointer.
    EXPECT_EQ(host->Friend()->UserId(), "");
    EXPECT_FALSE(host->Friend()->IsConnected());

    const auto guest = Make<FriendBreedingRoom>();
    guest->Setup(false, Me(), FriendCalled("host", "Mira"));
    EXPECT_EQ(guest->Self(), guest->Guest());
    EXPECT_EQ(guest->Friend()->Name(), "Mira");
    EXPECT_EQ(guest->FriendState(), State::None) << "the host is seated, not yet seen in the room";
    EXPECT_TRUE(guest->Self()->IsConnected());
}

// Join and Preview depend on the friend's seat. Join returns to choosing only if the friend is
// choosing too, otherwise the player waits for the friend to come back. Preview leaves the host
// waiting for the guest until the guest's seat is at WaitAcceptMonster. Ready, Confirm and
// Complete each have a single row here, with one fixed result.
TEST(FriendBreedingRoomTest, TheServersAnswerToTheOwnStatusMovesTheOwnSeat) {
    const struct {
        bool isHost;
        State friendState;
        Status answer;
        State expected;
    } cases[] = {
        {true, State::WaitMonsterSelect, Status::Join, State::WaitMonsterSelect},
        {true, State::FinishMonsterSelect, Status::Join, State::WaitFriendBackToMonsterSelect},
        {false, State::WaitAcceptMonster, Status::Join, State::WaitFriendBackToMonsterSelect},
        {true, State::WaitMonsterSelect, Status::Ready, State::FinishMonsterSelect},
        {true, State::FinishMonsterSelect, Status::Preview, State::WaitGuestPreview},
        {false, State::WaitAcceptMonster, Status::Preview, State::WaitAcceptMonster},
        {false, State::WaitAcceptMonster, Status::Confirm, State::AcceptedMonster},
        {true, State::AcceptedMonster, Status::Complete, State::Breeding},
    };
    for (const auto& c : cases) {
        // Every case starts the own seat at FinishMonsterSelect, so the differing results come
        // from the role, the friend's seat and the answer.
        const auto room = RoomAt(c.isHost, State::FinishMonsterSelect, c.friendState);
        room->SetSelfRoomStatus(c.answer);
        EXPECT_EQ(room->SelfState(), c.expected)
            << (c.isHost ? "host" : "guest") << " answered " << static_cast<int>(c.answer);
        EXPECT_EQ(room->FriendState(), c.friendState) << "the friend's seat never moves by the own answer";
    }
}

// The friend's seat follows the status alone, while the own seat moves only from certain states.
// Confirm takes an accepted host back to WaitAcceptMonster but leaves an accepted guest where it
// is, and Complete takes both seats to Breeding.
TEST(FriendBreedingRoomTest, TheFriendsPolledStatusMovesTheFriendSeatAndThenTheOwn) {
    const struct {
        bool isHost;
        State self;
        Status friendStatus;
        State friendExpected;
        State selfExpected;
    } cases[] = {
        {true, State::WaitFriendBackToMonsterSelect, Status::Join, State::WaitMonsterSelect, State::WaitMonsterSelect},
        {false, State::WaitFriendBackToMonsterSelect, Status::Ready, State::FinishMonsterSelect,
         State::WaitMonsterSelect},
        {true, State::AcceptedMonster, Status::Join, State::WaitMonsterSelect, State::AcceptedMonster},
        {true, State::WaitGuestPreview, Status::Preview, State::WaitAcceptMonster, State::WaitAcceptMonster},
        {true, State::AcceptedMonster, Status::Confirm, State::AcceptedMonster, State::WaitAcceptMonster},
        {false, State::FinishMonsterSelect, Status::Preview, State::WaitAcceptMonster, State::FinishMonsterSelect},
        {false, State::AcceptedMonster, Status::Confirm, State::AcceptedMonster, State::AcceptedMonster},
        {false, State::AcceptedMonster, Status::Complete, State::Breeding, State::Breeding},
        {true, State::Breeding, Status::Complete, State::Breeding, State::Breeding},
    };
    for (const auto& c : cases) {
        // The friend's seat starts at FinishMonsterSelect, so in the Ready row it keeps its state,
        // yet the own seat still leaves its wait. The own move must not hang on a change of the
        // friend's seat.
        const auto room = RoomAt(c.isHost, c.self, State::FinishMonsterSelect);
        room->UpdateFriendRoomStatus(c.friendStatus);
        const std::string what = std::string(c.isHost ? "host" : "guest") + " seeing the friend's status " +
                                 std::to_string(static_cast<int>(c.friendStatus));
        EXPECT_EQ(room->FriendState(), c.friendExpected) << what;
        EXPECT_EQ(room->SelfState(), c.selfExpected) << what;
    }
}

TEST(FriendBreedingRoomTest, TheFriendSeatsHandlersRunBeforeTheOwnSeatMoves) {
    // The host accepted first; the guest's Confirm arrives. Whoever listens to the friend's seat sees both seats
    // accepted (and may start the breeding) before the host drops back to waiting for the answer.
    const auto room = RoomAt(true, State::AcceptedMonster, State::WaitAcceptMonster);
    // Both handlers store the friend's state first and the own state second, so the list shows the
    // order of the calls and what each could read at that moment.
    std::vector<std::pair<State, State>> seen;
    room->OnUpdateFriendState().Add([&](State friendState) { seen.emplace_back(friendState, room->SelfState()); });
    room->OnUpdateSelfState().Add([&](State self) { seen.emplace_back(room->FriendState(), self); });

    room->UpdateFriendRoomStatus(Status::Confirm);
    const std::vector<std::pair<State, State>> expected{{State::AcceptedMonster, State::AcceptedMonster},
                                                        {State::AcceptedMonster, State::WaitAcceptMonster}};
    EXPECT_EQ(seen, expected);
}

TEST(FriendBreedingRoomTest, ARejectSendsTheRejecterBackToWaitUntilTheFriendChoosesAgain) {
    // The guest rejects at the confirmation: its answer Join leaves it waiting while the host is in the preview.
    const auto guest = RoomAt(false, State::AcceptedMonster, State::WaitAcceptMonster);
    guest->SetSelfRoomStatus(Status::Join);
    EXPECT_EQ(guest->SelfState(), State::WaitFriendBackToMonsterSelect);
    EXPECT_FALSE(guest->IsWaitFriend());

    // The host's poll sees the guest's Join; the host's own Join answer then finds the guest choosing.
    const auto host = RoomAt(true, State::WaitAcceptMonster, State::WaitAcceptMonster);
    host->UpdateFriendRoomStatus(Status::Join);
    EXPECT_EQ(host->FriendState(), State::WaitMonsterSelect);
    EXPECT_TRUE(host->IsWaitFriend());
    // The order matters: the poll has already moved the guest's seat to choosing, so this Join
    // lands on WaitMonsterSelect instead of the wait that the guest got above.
    host->SetSelfRoomStatus(Status::Join);
    EXPECT_EQ(host->SelfState(), State::WaitMonsterSelect);

    // The guest's poll sees the host back at Join and the guest chooses again too.
    guest->UpdateFriendRoomStatus(Status::Join);
    EXPECT_EQ(guest->SelfState(), State::WaitMonsterSelect);
    EXPECT_EQ(guest->FriendState(), State::WaitMonsterSelect);
}

TEST(FriendBreedingRoomTest, SeatsRaiseOnlyOnChangeAndTheFriendsMonsterIsReportedEvenWhenTaken) {
    const auto room = RoomAt(true, State::WaitMonsterSelect, State::None);
    int friendChanges = 0;
    int updates = 0;
    std::vector<Ptr<UserMountMonsterModel>> monsters;
    room->OnUpdateFriendState().Add([&](State) { ++friendChanges; });
    room->Friend()->OnUpdate.Add([&](const Ptr<FriendBreedingUser>& user) {
        ++updates;
        EXPECT_EQ(user, room->Friend());
    });
    room->OnChangeFriendMonster.Add([&](const Ptr<UserMountMonsterModel>& m) { monsters.push_back(m); });

    // The arrival alone takes the friend's seat from None to WaitMonsterSelect, which is the one
    // change counted below.
    room->UpdateFriend(*FriendCalled("sol", "Sol"));
    EXPECT_EQ(room->Friend()->Name(), "Sol");
    EXPECT_EQ(room->FriendState(), State::WaitMonsterSelect);
    room->SetFriendState(State::WaitMonsterSelect);
    EXPECT_EQ(friendChanges, 1) << "setting the same state raises nothing";

    const auto monster = Make<UserMountMonsterModel>();
    room->UpdateFriendMountMonster(monster);
    EXPECT_EQ(room->FriendState(), State::FinishMonsterSelect);
    // Null is reported to the handler like any monster, which is why two entries are expected, but
    // it doesn't undo FinishMonsterSelect.
    room->UpdateFriendMountMonster(nullptr);
    EXPECT_EQ(room->FriendState(), State::FinishMonsterSelect) << "a monster taken back leaves the seat";
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters[0], monster);
    EXPECT_FALSE(monsters[1]);

    room->Friend()->Clear();
    EXPECT_EQ(room->Friend()->UserId(), "");
    // One update comes from UpdateFriend and one from Clear; the state and monster changes in
    // between don't raise OnUpdate.
    EXPECT_EQ(updates, 2);
}

} // namespace
} // namespace Velk
