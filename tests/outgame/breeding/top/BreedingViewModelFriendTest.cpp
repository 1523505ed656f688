#include "data/account/UserAttributeModel.h"
#include "data/battle/BattleRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/social/FriendRecords.h"
#include "framework/binding/model/IContext.h"
#include "outgame/breeding/BreedingModels.h"
#include "outgame/breeding/friend/FriendBreedingController.h"
#include "outgame/breeding/friend/FriendBreedingRoom.h"
#include "outgame/breeding/friend/FriendBreedingUserViewModel.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "outgame/breeding/top/BreedingViewModel.h"
#include "support/services/NetworkTest.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using State = FriendBreedingUserState;
using Status = FriendBreedingRoomStatus;

/// A guest sits on the side that its host's monster leaves: the right across from a male, the left from a female.
constexpr struct {
    Gender hostGender;
    bool selfLeft;
} kGuestSides[] = {{Gender::Male, false}, {Gender::Female, true}};

/// The breeding screen's view model over a room whose seats the test moves itself: the room the controller polls is
/// none the server knows, so its first poll ends the polling.
struct BreedingViewModelFriendTest : NetworkTest {
    BreedingViewModelFriendTest() { Register(); }

    void Open(bool isHost) {
        const auto self = Make<UserAttributeModel>();
        self->UserId = "me";
        self->Name = "Me";
        friendRecord->UserId = "friend";
        friendRecord->Name = "Mira";
        controller = Make<FriendBreedingController>(pair, *self);
        viewModel->Setup(pair, holder, false, true);
        controller->InitRoom(isHost, "no-such-room", 123456, 3, *self, isHost ? nullptr : friendRecord);
        holder->Update(controller);
        EXPECT_TRUE(RunUntilInRealTime([&] { return !controller->Session()->IsPolling(); }));
    }

    Ptr<UserMountMonsterModel> Monster(const std::string& userId, Gender gender) const {
        const auto coefficients = Make<CombatPowerCoefficientModel>();
        coefficients->Correction = 1;
        Database::I().SetCombatPowerCoefficient(coefficients);
        Store<MountMonsterModel>(R"({"MountMonsterId": 1, "Grade": 1, "Name": "Runner"})");
        const auto monster = Make<UserMountMonsterModel>();
        monster->MountMonsterId = 1;
        monster->UserId = userId;
        monster->UserMountMonsterId = userId + (gender == Gender::Male ? "-male" : "-female");
        monster->Gender = gender;
        return monster;
    }

    /// Opens on an empty pair with a new view model and controller, for a table's next case.
    void OpenAfresh(bool isHost) {
        pair->Clear();
        viewModel = Make<BreedingViewModel>();
        holder = Make<SimpleModel<Ptr<FriendBreedingController>>>();
        Open(isHost);
    }

    const Ptr<FriendBreedingRoom> Room() const { return controller->Room(); }

    Ptr<BreedingMonsterPair> pair = Make<BreedingMonsterPair>();
    Ptr<SimpleModel<Ptr<FriendBreedingController>>> holder = Make<SimpleModel<Ptr<FriendBreedingController>>>();
    Ptr<BreedingViewModel> viewModel = Make<BreedingViewModel>();
    Ptr<FriendModel> friendRecord = Make<FriendModel>();
    Ptr<FriendBreedingController> controller;
};

// A guest waits for the host's monster, then sits on the other side: the host's male puts the guest's card on the
// right and leaves only the right side to choose, a female the reverse.
TEST_F(BreedingViewModelFriendTest, TheGuestsCardTakesTheSideThatTheHostsMonsterLeaves) {
    for (const auto& [hostGender, selfLeft] : kGuestSides) {
        SCOPED_TRACE(hostGender == Gender::Male ? "a male host" : "a female host");
        OpenAfresh(false);
        EXPECT_TRUE(viewModel->IsFriendBreeding());
        EXPECT_EQ(viewModel->NotificationMessage(), "Waiting for the host...");
        EXPECT_FALSE(viewModel->IsEnableLeftMonsterSelect());
        EXPECT_FALSE(viewModel->IsEnableRightMonsterSelect());
        EXPECT_TRUE(viewModel->LeftUser()->IsNone());

        Room()->UpdateFriend(*friendRecord);
        Room()->UpdateFriendMountMonster(Monster("friend", hostGender));
        EXPECT_EQ(viewModel->NotificationAnimation(), "hide");
        EXPECT_EQ(viewModel->LeftUser()->IsFriend(), !selfLeft);
        EXPECT_EQ(viewModel->RightUser()->IsFriend(), selfLeft);
        EXPECT_EQ(viewModel->IsEnableLeftMonsterSelect(), selfLeft);
        EXPECT_EQ(viewModel->IsEnableRightMonsterSelect(), !selfLeft);
        EXPECT_FALSE(viewModel->FusionButtonInteractable()) << "a guest never starts";
        controller->Dispose();
    }
}

// The sides a player may open in a room, as the breeding screen asks before it opens a side's list.
TEST_F(BreedingViewModelFriendTest, ASideOpensOnlyToAChoosingPlayerForAnEmptyPairOfTheHostsOwnOrAcrossFromTheFriend) {
    constexpr Gender none = Gender::Other;
    const struct {
        const char* what;
        bool isHost;
        bool friendIn;
        Gender own;
        Gender friends;
        State self;
        bool left, right;
    } cases[] = {
        {"a host alone", true, false, none, none, State::WaitMonsterSelect, false, false},
        {"a host with the friend in", true, true, none, none, State::WaitMonsterSelect, true, true},
        {"a host with its own male", true, true, Gender::Male, none, State::WaitMonsterSelect, true, false},
        {"a host with its own female", true, true, Gender::Female, none, State::WaitMonsterSelect, false, true},
        {"a host across from the friend's female", true, true, Gender::Male, Gender::Female, State::WaitMonsterSelect,
         true, false},
        {"a host no longer choosing", true, true, Gender::Male, none, State::FinishMonsterSelect, false, false},
        {"a guest before the host's monster", false, true, none, none, State::WaitMonsterSelect, false, false},
        {"a guest across from the host's male", false, true, none, Gender::Male, State::WaitMonsterSelect, false, true},
        {"a guest across from the host's female", false, true, none, Gender::Female, State::WaitMonsterSelect, true,
         false},
        {"a guest with its own female", false, true, Gender::Female, Gender::Male, State::WaitMonsterSelect, false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenAfresh(c.isHost);
        if (c.friendIn)
            Room()->UpdateFriend(*friendRecord);
        if (c.friends != none)
            Room()->UpdateFriendMountMonster(Monster("friend", c.friends));
        if (c.own != none)
            controller->SetMonster(Monster("me", c.own));
        Room()->SetSelfState(c.self);
        EXPECT_EQ(BreedingScene::CanOpenFriendSide(*controller, Breeding::Location::Left), c.left);
        EXPECT_EQ(BreedingScene::CanOpenFriendSide(*controller, Breeding::Location::Right), c.right);
        controller->Dispose();
        EXPECT_FALSE(BreedingScene::CanOpenFriendSide(*controller, Breeding::Location::Left)) << "a room left";
    }
}

// Only the host starts, and only once both have fixed their monsters.
TEST_F(BreedingViewModelFriendTest, TheHostsBreedButtonWaitsForBothToFinishChoosing) {
    Open(true);
    EXPECT_EQ(viewModel->NotificationMessage(), "Waiting for a friend to join...");
    Room()->UpdateFriend(*friendRecord);
    EXPECT_EQ(viewModel->NotificationMessage(), "Mira has joined.");
    EXPECT_TRUE(viewModel->IsWaitHostMonsterSelect());
    controller->SetMonster(Monster("me", Gender::Male));
    EXPECT_TRUE(viewModel->CanSetMountMonster()) << "the player's own monster may be fixed";
    EXPECT_TRUE(viewModel->IsEnableLeftMonsterSelect());
    EXPECT_FALSE(viewModel->IsEnableRightMonsterSelect()) << "the female side is the friend's";

    const struct {
        Status own;
        Status friendStatus;
        bool pressable;
    } steps[] = {
        {Status::Join, Status::Join, false},
        {Status::Ready, Status::Join, false},
        {Status::Join, Status::Ready, false},
        {Status::Ready, Status::Ready, true},
    };
    for (const auto& [own, friendStatus, pressable] : steps) {
        Room()->SetSelfRoomStatus(own);
        Room()->UpdateFriendRoomStatus(friendStatus);
        EXPECT_EQ(viewModel->FusionButtonInteractable(), pressable)
            << "own " << static_cast<int>(own) << ", friend " << static_cast<int>(friendStatus);
    }
    EXPECT_FALSE(viewModel->CanSetMountMonster()) << "fixed";
    EXPECT_FALSE(viewModel->LeftUser()->IsFriend()) << "the male is the player's: the player's card on the left";
    EXPECT_TRUE(viewModel->RightUser()->IsReady());
}

// The same notice twice plays its trigger again; after the player's own rejection the way back hides the notice
// instead of telling that the guest chose again, and the next preview forgets the rejection.
TEST_F(BreedingViewModelFriendTest, ANoticeReplaysAndTheRejectersWayBackHidesIt) {
    Open(true);
    Room()->UpdateFriend(*friendRecord);
    std::vector<std::string> triggers;
    const PropertySubscription following =
        DataBinding::IContextExtensions::SubscribeProperty(*viewModel, "NotificationAnimation", [&](const Value&) {
            triggers.push_back(viewModel->NotificationAnimation());
        });
    controller->SetMonster(Monster("me", Gender::Male));
    Room()->UpdateFriendMountMonster(Monster("friend", Gender::Female));
    Room()->SetSelfRoomStatus(Status::Ready);
    Room()->SetSelfRoomStatus(Status::Preview);
    Room()->UpdateFriendRoomStatus(Status::Preview);
    controller->OnSelfReject();
    Room()->SetSelfState(State::WaitMonsterSelect);
    EXPECT_NE(viewModel->NotificationMessage(), "Your guest wants to choose again.");
    Room()->SetSelfState(State::WaitAcceptMonster);
    triggers.clear();
    Room()->SetSelfState(State::WaitMonsterSelect);
    Room()->SetSelfState(State::WaitAcceptMonster);
    Room()->SetSelfState(State::WaitMonsterSelect);
    EXPECT_EQ(viewModel->NotificationMessage(), "Your guest wants to choose again.") << "the host hears of its guest";
    EXPECT_EQ(triggers, (std::vector<std::string>{"", "notify", "", "notify"})) << "each notice fires anew";
}

// The guest's own choice: its monster, of the sex that the host's leaves, may be fixed; once fixed the cards stand by
// the male's owner, the notice waits for the host, and the guest's breed button never lights. Taking its monster
// out again opens both sides.
TEST_F(BreedingViewModelFriendTest, TheGuestsCardsAndBreedButtonThroughItsOwnChoice) {
    for (const auto& [hostGender, selfLeft] : kGuestSides) {
        SCOPED_TRACE(hostGender == Gender::Male ? "a male host" : "a female host");
        OpenAfresh(false);
        Room()->UpdateFriend(*friendRecord);
        Room()->UpdateFriendMountMonster(Monster("friend", hostGender));
        const Gender own = hostGender == Gender::Male ? Gender::Female : Gender::Male;
        controller->SetMonster(Monster("me", own));
        EXPECT_TRUE(viewModel->CanSetMountMonster());
        EXPECT_EQ(viewModel->IsEnableLeftMonsterSelect(), selfLeft) << "only the player's own side";
        EXPECT_EQ(viewModel->IsEnableRightMonsterSelect(), !selfLeft);

        controller->SetMonster(nullptr);
        EXPECT_FALSE(viewModel->CanSetMountMonster()) << "nothing of the player's to fix";
        EXPECT_TRUE(viewModel->IsEnableLeftMonsterSelect() && viewModel->IsEnableRightMonsterSelect());
        controller->SetMonster(Monster("me", own));

        Room()->SetSelfRoomStatus(Status::Ready);
        EXPECT_FALSE(viewModel->CanSetMountMonster()) << "fixed";
        EXPECT_EQ(viewModel->LeftUser()->IsFriend(), !selfLeft) << "the male's owner on the left";
        EXPECT_EQ(viewModel->RightUser()->IsFriend(), selfLeft);
        EXPECT_EQ(viewModel->IsEnableLeftMonsterSelect(), selfLeft);
        EXPECT_EQ(viewModel->IsEnableRightMonsterSelect(), !selfLeft);
        EXPECT_EQ(viewModel->NotificationMessage(), "Waiting for the host...") << "both have fixed theirs";
        EXPECT_TRUE(viewModel->IsEnableNotificationIndicator());
        EXPECT_EQ(viewModel->NotificationAnimation(), "show");
        EXPECT_FALSE(viewModel->FusionButtonInteractable()) << "a guest never starts";

        // A second monster of the host's, as a poll may tell it again, moves no card of a guest that chose.
        Room()->UpdateFriendMountMonster(Monster("friend", hostGender));
        EXPECT_EQ(viewModel->LeftUser()->IsFriend(), !selfLeft);

        // The host rejects the preview: the guest hears of the host's rejection and may fix its monster again.
        Room()->SetSelfState(State::WaitAcceptMonster);
        Room()->SetSelfState(State::WaitMonsterSelect);
        EXPECT_EQ(viewModel->NotificationMessage(), "The host wants to choose again.");
        EXPECT_TRUE(viewModel->CanSetMountMonster());
        controller->Dispose();
    }
}

// The host's breed button by both seats, and the way back: a rejection sends the host to wait for its guest, and the
// button goes out again once both choose anew.
TEST_F(BreedingViewModelFriendTest, TheHostsBreedButtonGoesOutWhenThePreviewIsRejected) {
    Open(true);
    Room()->UpdateFriend(*friendRecord);
    controller->SetMonster(Monster("me", Gender::Male));
    Room()->UpdateFriendMountMonster(Monster("friend", Gender::Female));
    Room()->SetSelfRoomStatus(Status::Ready);
    Room()->UpdateFriendRoomStatus(Status::Ready);
    ASSERT_TRUE(viewModel->FusionButtonInteractable());
    Room()->SetSelfRoomStatus(Status::Preview);
    Room()->UpdateFriendRoomStatus(Status::Preview);

    controller->OnSelfReject();
    Room()->SetSelfRoomStatus(Status::Join);
    EXPECT_EQ(Room()->SelfState(), State::WaitFriendBackToMonsterSelect);
    EXPECT_EQ(viewModel->NotificationMessage(), "Waiting for your guest...");
    EXPECT_TRUE(viewModel->IsEnableNotificationIndicator());
    EXPECT_FALSE(viewModel->CanSetMountMonster());
    EXPECT_FALSE(viewModel->FusionButtonInteractable());
    Room()->UpdateFriendRoomStatus(Status::Join);
    EXPECT_EQ(Room()->SelfState(), State::WaitMonsterSelect) << "the guest came back to choosing";
    EXPECT_TRUE(viewModel->CanSetMountMonster()) << "the player's monster may be fixed again";
    EXPECT_NE(viewModel->NotificationMessage(), "Your guest wants to choose again.") << "the host rejected itself";
    EXPECT_FALSE(viewModel->FusionButtonInteractable());
}

// A player's card shows waiting to join, preparing or ready by the seat's state; the later steps keep what it shows.
TEST_F(BreedingViewModelFriendTest, APlayersCardFollowsTheSeatThroughTheChoosingStepsOnly) {
    Open(true);
    const auto card = Make<FriendBreedingUserViewModel>();
    card->SetupFriend(controller);
    const struct {
        State state;
        bool waitToJoin;
        bool inPreparation;
        bool ready;
    } steps[] = {
        {State::None, true, false, false},
        {State::WaitJoin, true, false, false},
        {State::WaitFriendBackToMonsterSelect, false, true, false},
        {State::WaitMonsterSelect, false, true, false},
        {State::FinishMonsterSelect, false, false, true},
        {State::WaitGuestPreview, false, false, true},
        {State::WaitAcceptMonster, false, false, true},
        {State::AcceptedMonster, false, false, true},
        {State::Breeding, false, false, true},
        {State::WaitMonsterSelect, false, true, false},
        {State::Finished, false, true, false},
    };
    for (const auto& [state, waitToJoin, inPreparation, ready] : steps) {
        Room()->SetFriendState(state);
        EXPECT_EQ(card->IsWaitToJoin(), waitToJoin) << static_cast<int>(state);
        EXPECT_EQ(card->IsInPreparation(), inPreparation) << static_cast<int>(state);
        EXPECT_EQ(card->IsReady(), ready) << static_cast<int>(state);
    }
    EXPECT_TRUE(card->IsFriend());
    EXPECT_EQ(card->Name(), "");
    Room()->UpdateFriend(*friendRecord);
    EXPECT_EQ(card->Name(), "Mira") << "the friend's card follows the seat's name";

    const auto none = Make<FriendBreedingUserViewModel>();
    none->SetupNone();
    EXPECT_TRUE(none->IsNone());
    EXPECT_FALSE(none->IsWaitToJoin() || none->IsInPreparation() || none->IsReady() || none->IsFriend());
}

} // namespace
} // namespace Velk
