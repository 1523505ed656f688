#include "outgame/breeding/friend/FriendBreedingSession.h"

#include "data/account/UserAttributeModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/social/FriendRecords.h"
#include "devserver/Json.h"
#include "engine/scene/SceneObject.h"
#include "outgame/breeding/BreedingModels.h"
#include "outgame/breeding/friend/FriendBreedingController.h"
#include "outgame/breeding/friend/FriendBreedingRoom.h"
#include "support/game/PlainRequester.h"
#include "support/services/NetworkTest.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using State = FriendBreedingUserState;

/// A veteran in a friend-breeding room with the room friend, Mira, whom the server plays. The veteran's mount1 is a
/// grade-1 male and mount4 a grade-1 female; Mira holds both sexes of grades 1 to 3.
struct FriendBreedingSessionTest : NetworkTest {
    FriendBreedingSessionTest() : NetworkTest({.startState = "veteran"}), userId(Register()) {
        self->UserId = userId;
        self->Name = "Me";
    }

    ~FriendBreedingSessionTest() override {
        if (controller)
            controller->Dispose();
    }

    Ptr<UserMountMonsterModel> Own(const char* suffix) const {
        return Database::I().UserMountMonsters().FindByKey(userId + suffix);
    }

    /// The player's own room, with Mira invited; polling runs.
    void Host() {
        const auto room = Await(network->Request(Make<FriendBreedingCreateRoomApi>(), false));
        Open(true, room->RoomId, room->Number, room->RoomInfoInterval, nullptr);
        const auto invite = Make<FriendBreedingInviteApi>();
        invite->Param->FriendUserId = "sample-mira";
        Await(network->Request(invite, false));
    }

    /// Mira's room, joined by her invitation.
    void Guest() {
        server->InviteToFriendRoom();
        const auto rooms = Await(network->Request(Make<FriendBreedingInviteListApi>(), false));
        const auto join = Make<FriendBreedingJoinRoomApi>();
        join->Param->RoomId = rooms->Rooms.at(0)->RoomId;
        const auto joined = Await(network->Request(join, false));
        Open(false, joined->Room->RoomId, joined->Room->Number, joined->RoomInfoInterval, joined->Room->Host);
    }

    void Open(bool isHost, std::string roomId, int number, int interval, const Ptr<FriendModel>& host) {
        controller = Make<FriendBreedingController>(pair, *self);
        controller->OnUpdateLeftCount.Add([this](int left) { leftCount = left; });
        controller->InitRoom(isHost, std::move(roomId), number, interval, *self, host);
        controller->OnAbort().Add([this](FriendBreedingAbortReason reason) { aborts.push_back(reason); });
        controller->SubscribeChangeState({[this](State state) { ownStates.push_back(state); }});
    }

    /// Both seats at the confirmation, the host's own monster the male mount1.
    void HostAtTheConfirmation() {
        Host();
        ASSERT_TRUE(Reaches(State::WaitMonsterSelect, State::WaitMonsterSelect));
        controller->SetMonster(Own("-mount1"));
        controller->FixSelectedMountMonster();
        ASSERT_TRUE(Reaches(State::FinishMonsterSelect, State::FinishMonsterSelect));
        controller->ForwardToConfirm();
        ASSERT_TRUE(Reaches(State::WaitAcceptMonster, State::WaitAcceptMonster));
    }

    /// From now on every poll answers that the friend, with the monster already in the pair, is at that status.
    void FriendPollsAt(FriendBreedingRoomStatus status) {
        const DevServer::Json info = {
            {"friend", {{"userId", controller->Friend()->UserId()}, {"name", controller->Friend()->Name()}}},
            {"friendRoomStatus", static_cast<int>(status)},
            {"friendUserMountMonster",
             {{"userMountMonsterId", std::string(controller->FriendMonster()->UserMountMonsterId)}}},
            {"isFriendDiviravBreedable", false},
            {"isFriendRivadurBreedable", false}};
        server->Misbehave("/api/friend-breeding/room-info", Fault::Replace(Answer::FromJson(info.dump())), 1000);
    }

    /// The statuses that the player's change-room-status requests sent, in order.
    std::vector<int> SentStatuses() const {
        std::vector<int> statuses;
        for (const DevServer::Request& request : server.RequestsTo("/api/friend-breeding/change-room-status"))
            statuses.push_back(DevServer::Json::from_msgpack(request.body).value("status", -1));
        return statuses;
    }

    [[nodiscard]] bool Reaches(State own, State friendState, double seconds = 30) const {
        return RunUntilWithNetwork(
            [&] { return controller->Room()->SelfState() == own && controller->Room()->FriendState() == friendState; },
            seconds);
    }

    std::string userId;
    Ptr<UserAttributeModel> self = Make<UserAttributeModel>();
    Ptr<BreedingMonsterPair> pair = Make<BreedingMonsterPair>();
    Ptr<FriendBreedingController> controller;
    PlainRequester requester;
    std::vector<State> ownStates;
    std::vector<FriendBreedingAbortReason> aborts;
    int leftCount = -1;
};

// As host: the friend comes in, both fix a monster, the host starts the preview, the guest follows, both accept and
// the host starts the breeding, which gives the child, counts the day's breedings and ends the polling; a room that
// bred is not left by request.
TEST_F(FriendBreedingSessionTest, AHostBreedsWithTheFriendToTheEnd) {
    Host();
    ASSERT_TRUE(Reaches(State::WaitMonsterSelect, State::WaitMonsterSelect)) << "the friend comes in";
    EXPECT_EQ(controller->Friend()->UserId(), "sample-mira");

    controller->SetMonster(Own("-mount1"));
    EXPECT_EQ(controller->SelfMonster(), Own("-mount1"));
    controller->FixSelectedMountMonster();
    ASSERT_TRUE(Reaches(State::FinishMonsterSelect, State::FinishMonsterSelect));
    ASSERT_TRUE(controller->FriendMonster());
    EXPECT_EQ(controller->FriendMonster()->Gender, Gender::Female);
    EXPECT_EQ(controller->RightUserMountMonster(), controller->FriendMonster());

    controller->ForwardToConfirm();
    ASSERT_TRUE(Reaches(State::WaitAcceptMonster, State::WaitAcceptMonster)) << "the guest followed to the preview";
    EXPECT_TRUE(controller->CanBackProgress());
    const auto preview = controller->RequestBreedingPreview(requester);
    EXPECT_TRUE(RunUntilInRealTime([&] { return preview->Completed(); }));
    ASSERT_TRUE(controller->BreedMountMonsterInfo());

    controller->Accept();
    ASSERT_TRUE(Reaches(State::Breeding, State::AcceptedMonster)) << "the host starts once both accepted";
    EXPECT_EQ(server.Requests("/api/friend-breeding/prepare-complete").size(), 1u);
    using enum FriendBreedingUserState;
    EXPECT_EQ(ownStates, (std::vector{WaitMonsterSelect, FinishMonsterSelect, WaitGuestPreview, WaitAcceptMonster,
                                      AcceptedMonster, WaitAcceptMonster, Breeding}))
        << "the host that accepted first starts the breeding, drops back by the guest's confirm and breeds by the "
           "answer";

    const Ptr<MountMonsterBornResultModel> born = Await(controller->RequestBreedingComplete(requester));
    ASSERT_TRUE(born);
    EXPECT_EQ(born, controller->BornResult());
    EXPECT_EQ(leftCount, 2);
    EXPECT_FALSE(controller->Session()->IsPolling());
    server.ForgetRequests();
    controller->Dispose();
    RunSeconds(1);
    EXPECT_TRUE(server.Requests("/api/friend-breeding/leave-room").empty());
    EXPECT_TRUE(aborts.empty());
}

// As guest: the host's monster arrives first, the guest follows the host's preview by itself, a rejection takes
// both back to choosing, and the host's start brings the guest's seat to the breeding.
TEST_F(FriendBreedingSessionTest, AGuestFollowsTheHostAndGoesBackWithIt) {
    Guest();
    ASSERT_TRUE(Reaches(State::WaitMonsterSelect, State::FinishMonsterSelect));
    ASSERT_TRUE(controller->FriendMonster());
    const Ptr<UserMountMonsterModel> mine =
        controller->FriendMonster()->Gender == Gender::Male ? Own("-mount4") : Own("-mount1");
    controller->SetMonster(mine);
    controller->FixSelectedMountMonster();
    ASSERT_TRUE(Reaches(State::WaitAcceptMonster, State::WaitAcceptMonster)) << "the guest sent its own preview";
    EXPECT_EQ(server.Requests("status").size(), 2u) << "ready, then preview";

    controller->Reject();
    ASSERT_TRUE(Reaches(State::WaitMonsterSelect, State::FinishMonsterSelect)) << "both choose again";
    EXPECT_EQ(controller->SelfMonster(), mine) << "the pair stays";
    controller->FixSelectedMountMonster();
    ASSERT_TRUE(Reaches(State::WaitAcceptMonster, State::WaitAcceptMonster));
    controller->Accept();
    ASSERT_TRUE(Reaches(State::Breeding, State::Breeding))
        << "own " << static_cast<int>(controller->Room()->SelfState()) << ", friend "
        << static_cast<int>(controller->Room()->FriendState());
    EXPECT_TRUE(server.Requests("/api/friend-breeding/prepare-complete").empty()) << "only the host starts it";
    EXPECT_TRUE(Await(controller->RequestBreedingComplete(requester)));

    using enum FriendBreedingUserState;
    EXPECT_EQ(ownStates,
              (std::vector{WaitMonsterSelect, FinishMonsterSelect, WaitAcceptMonster, WaitFriendBackToMonsterSelect,
                           WaitMonsterSelect, FinishMonsterSelect, WaitAcceptMonster, AcceptedMonster, Breeding}));
}

// A request of the room holds the poll while it is out and restarts the full interval once answered.
TEST_F(FriendBreedingSessionTest, ARequestOfTheRoomHoldsThePollUntilAFullIntervalAfterItsAnswer) {
    Host();
    ASSERT_TRUE(Reaches(State::WaitMonsterSelect, State::WaitMonsterSelect));
    const Handle<FriendBreedingSession> session = controller->Session();
    RunSeconds(1);
    ASSERT_LT(session->PollingWaitTime(), 2.5f) << "the countdown runs";
    server->Misbehave("/api/friend-breeding/change-room-status", Fault::Delay(std::chrono::milliseconds(300)));
    const auto change = session->ChangeRoomStatus(FriendBreedingRoomStatus::Join);
    EXPECT_EQ(session->PollingWaitTime(), std::numeric_limits<float>::max());
    const std::size_t polls = server.Requests("room-info").size();
    EXPECT_TRUE(RunUntilInRealTime([&] { return change->Completed(); }));
    EXPECT_EQ(server.Requests("room-info").size(), polls) << "no poll while the change was out";
    EXPECT_GT(session->PollingWaitTime(), 2.9f) << "a full interval from the answer";

    // On the virtual clock: the countdown runs from the answer, and the next poll goes out once it is spent.
    int friendEvents = 0;
    session->OnUpdateFriend.Add([&](const Ptr<FriendModel>&) { ++friendEvents; });
    session->OnUpdateFriendStatus.Add([&](FriendBreedingRoomStatus) { ++friendEvents; });
    session->OnUpdateFriendMountMonster.Add([&](const Ptr<UserMountMonsterModel>&) { ++friendEvents; });
    const float answered = session->PollingWaitTime();
    RunFrames(150);
    EXPECT_NEAR(session->PollingWaitTime(), answered - 150.0f / 60.0f, 0.02f);
    EXPECT_EQ(server.Requests("room-info").size(), polls) << "no poll before the interval is spent";
    ASSERT_TRUE(RunUntil([&] { return session->PollingWaitTime() == std::numeric_limits<float>::max(); }, 1))
        << "the poll goes out when the countdown ends";
    EXPECT_TRUE(RunUntilWithNetwork([&] { return session->PollingWaitTime() < 3.1f; }, 10));
    EXPECT_EQ(server.Requests("room-info").size(), polls + 1);
    EXPECT_EQ(friendEvents, 0) << "a poll that reports nothing new raises nothing";
    EXPECT_EQ(controller->Room()->FriendState(), State::WaitMonsterSelect);
}

// The two orders of accepting. Host first: the guest's confirm moves the friend seat, whose handler starts the
// breeding while the host is still accepted, and only then drops the host back to waiting for the answer (the host
// test above). Guest first: the host waits at the confirmation until it accepts, and its own answer starts it.
TEST_F(FriendBreedingSessionTest, AHostThatAcceptsSecondStartsTheBreedingByItsOwnAnswer) {
    HostAtTheConfirmation();
    FriendPollsAt(FriendBreedingRoomStatus::Confirm);
    ASSERT_TRUE(Reaches(State::WaitAcceptMonster, State::AcceptedMonster)) << "the guest accepted first";
    EXPECT_TRUE(server.Requests("/api/friend-breeding/prepare-complete").empty()) << "the host has not accepted";
    EXPECT_TRUE(controller->CanBackProgress());

    server->Misbehave("/api/friend-breeding/prepare-complete", Fault::Replace(Answer::FromJson("{}")));
    controller->Accept();
    ASSERT_TRUE(Reaches(State::Breeding, State::AcceptedMonster));
    EXPECT_EQ(server.Requests("/api/friend-breeding/prepare-complete").size(), 1u);
    using enum FriendBreedingUserState;
    EXPECT_EQ(ownStates, (std::vector{WaitMonsterSelect, FinishMonsterSelect, WaitGuestPreview, WaitAcceptMonster,
                                      AcceptedMonster, Breeding}));
    EXPECT_TRUE(aborts.empty());
}

// A rejection the room did not take sends the player back to choosing as far as the friend had come: the friend's
// seat moves to choosing, and the player, still at the confirmation, goes back with it by a second Join.
TEST_F(FriendBreedingSessionTest, ARejectionTheRoomRefusedTakesTheFriendSeatBackAndTheOwnWithIt) {
    HostAtTheConfirmation();
    int rejects = 0;
    controller->OnSelfReject.Add([&] { ++rejects; });
    server->Misbehave("/api/friend-breeding/change-room-status", Fault::Error(DevServer::ErrorType::Retryable, ""));
    const std::size_t sentBefore = SentStatuses().size();
    controller->Reject();
    EXPECT_EQ(rejects, 1);
    ASSERT_TRUE(Reaches(State::WaitMonsterSelect, State::WaitMonsterSelect));
    const std::vector<int> sent = SentStatuses();
    ASSERT_EQ(sent.size(), sentBefore + 2);
    EXPECT_EQ(sent[sentBefore], 1) << "the refused Join";
    EXPECT_EQ(sent[sentBefore + 1], 1) << "the Join of going back with the friend";
    EXPECT_TRUE(aborts.empty());
}

// A notice on a room request ends the room with the player's disconnect, unless the friend is breeding already:
// then the polling only stops.
TEST_F(FriendBreedingSessionTest, ANoticeEndsTheRoomUnlessTheFriendIsBreeding) {
    const struct {
        State friendSeat;
        std::vector<FriendBreedingAbortReason> aborts;
    } cases[] = {
        {State::FinishMonsterSelect, {FriendBreedingAbortReason::DisconnectSelf}},
        {State::Breeding, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.friendSeat));
        Guest();
        ASSERT_TRUE(Reaches(State::WaitMonsterSelect, State::FinishMonsterSelect));
        controller->Room()->SetFriendState(c.friendSeat);
        server->Misbehave("/api/friend-breeding/room-info",
                          Fault::Error(DevServer::ErrorType::Notification, "The room is gone."));
        EXPECT_TRUE(RunUntilWithNetwork([&] { return !controller->Session()->IsPolling(); }));
        EXPECT_EQ(aborts, c.aborts);
        EXPECT_TRUE(shell->alerts.empty()) << "the room tells it, not the network";
        controller->Dispose();
        Settle();
        aborts.clear();
        ownStates.clear();
    }
}

// A room that the friend left answers the poll with a notice: the room ends with the player's disconnect, the
// polling stops, and closing the room then leaves it.
TEST_F(FriendBreedingSessionTest, AFriendWhoLeftEndsTheRoom) {
    Guest();
    ASSERT_TRUE(Reaches(State::WaitMonsterSelect, State::FinishMonsterSelect));
    server->LeaveFriendRoom();
    EXPECT_TRUE(RunUntilWithNetwork([&] { return !aborts.empty(); }));
    EXPECT_EQ(aborts, std::vector{FriendBreedingAbortReason::DisconnectSelf});
    EXPECT_FALSE(controller->Session()->IsPolling());
    const std::size_t polls = server.Requests("room-info").size();
    EXPECT_FALSE(RunUntilWithNetwork([] { return false; }, 8));
    EXPECT_EQ(server.Requests("room-info").size(), polls) << "not polled again";
    EXPECT_TRUE(shell->alerts.empty()) << "the room's own dialog tells it";

    const Handle<SceneObject> carrier = controller->Session()->GetSceneObject();
    controller->Dispose();
    Settle();
    EXPECT_EQ(server.Requests("/api/friend-breeding/leave-room").size(), 1u);
    RunFrames(2);
    EXPECT_FALSE(carrier) << "the session's object goes with it";
    EXPECT_FALSE(controller->IsConnected());
}

// A poll that gets no answer waits on the network's offer to try again, and no other poll goes out meanwhile; tried
// again, the polling goes on.
TEST_F(FriendBreedingSessionTest, APollWithoutAnAnswerWaitsForItsRetry) {
    Host();
    ASSERT_TRUE(Reaches(State::WaitMonsterSelect, State::WaitMonsterSelect));
    server->Misbehave("/api/friend-breeding/room-info", Fault::Drop());
    EXPECT_TRUE(RunUntilWithNetwork([&] { return !shell->alerts.empty(); }, 30)) << "the network offers its retry";
    const std::size_t polls = server.Requests("room-info").size();
    EXPECT_FALSE(RunUntilWithNetwork([] { return false; }, 8));
    EXPECT_EQ(server.Requests("room-info").size(), polls) << "the countdown holds while the poll is out";
    const Handle<FriendBreedingSession> session = controller->Session();
    EXPECT_EQ(session->PollingWaitTime(), std::numeric_limits<float>::max());
    TakeAlert().onButton();
    EXPECT_TRUE(RunUntilWithNetwork([&] { return server.Requests("room-info").size() > polls + 1; }, 20));
    EXPECT_TRUE(session->IsPolling());
    EXPECT_TRUE(aborts.empty());
}

// The pair holds at most one monster of the player's; the friend's goes in by its sex, and once it leaves only its
// own side empties. Adding a connect handler late runs every one.
TEST_F(FriendBreedingSessionTest, ThePairHoldsOneMonsterOfEachPlayer) {
    Host();
    controller->SetMonster(nullptr);
    EXPECT_FALSE(controller->MaleMonster());
    EXPECT_FALSE(controller->FemaleMonster());
    controller->SetMonster(Own("-mount1"));
    controller->SetFemaleMonster(Own("-mount4"));
    EXPECT_FALSE(controller->FemaleMonster()) << "the player's monster is on the male side already";
    controller->SetMonster(nullptr);
    EXPECT_FALSE(controller->MaleMonster());

    int connects = 0;
    controller->SubscribeConnect({[&] { ++connects; }});
    controller->SubscribeConnect({[&] { connects += 10; }});
    EXPECT_EQ(connects, 1 + 11) << "the first again with the second";
}

} // namespace
} // namespace Velk
