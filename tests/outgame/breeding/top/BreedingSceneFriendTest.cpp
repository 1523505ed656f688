#include "VeteranBreeding.h"

#include "app/dialogs/CommonDialogScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/battle/BattleRecords.h"
#include "data/boot/CommonResourceModel.h"
#include "data/boot/FixedDataRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/social/FriendRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/window/Platform.h"
#include "net/endpoints/farm/FriendBreedingApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/breeding/friend/FriendBreedingController.h"
#include "outgame/breeding/friend/FriendBreedingRoom.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssignScene.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "outgame/breeding/top/BreedingViewModel.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using State = FriendBreedingUserState;

/// A veteran on the breeding screen of a friend's room, with the room friend Mira, whom the server plays.
struct BreedingSceneFriendTest : testing::Test {
    BreedingSceneFriendTest() { SignInVeteranForBreeding(server, assets); }

    template <class TApi>
    static auto Send(const Ptr<TApi>& api) {
        const auto answer = NetworkManager::I()->Request(api, false);
        EXPECT_TRUE(RunUntilInRealTime([answer] { return answer->Completed(); }));
        return answer->GetValue();
    }

    Handle<BreedingScene> Open(Ptr<BreedingScene::Parameter> param) {
        const auto breeding = PushScreen<BreedingScene>(Value(param));
        SettleScreensAndNetwork();
        return breeding;
    }

    /// Taps a side and says whether its list opened, closing it again.
    bool Opens(const char* side) {
        Tap(FindUI(side));
        SettleScreensAndNetwork();
        const auto list = TopScreen().As<BreedingMountMonsterAssignScene>();
        if (!list)
            return false;
        list->Complete();
        SettleScreensAndNetwork();
        return true;
    }

    [[nodiscard]] bool Reaches(const Handle<BreedingScene>& breeding, State own, State friendState) const {
        return RunUntilWithNetwork([&] {
            const Ptr<FriendBreedingRoom> room = breeding->FriendController()->Room();
            return room->SelfState() == own && room->FriendState() == friendState;
        });
    }

    /// The guest's screen in the room that Mira opened and invited the player to.
    Handle<BreedingScene> JoinFriendsRoom() {
        server->InviteToFriendRoom();
        const auto rooms = Send(Make<FriendBreedingInviteListApi>());
        EXPECT_FALSE(rooms->Rooms.empty());
        if (rooms->Rooms.empty())
            return {};
        const auto join = Make<FriendBreedingJoinRoomApi>();
        join->Param->RoomId = rooms->Rooms[0]->RoomId;
        const auto joined = Send(join);
        return Open(BreedingScene::Parameter::Join(joined->Room->Host, std::string(joined->Room->RoomId),
                                                   joined->Room->Number, joined->RoomInfoInterval));
    }

    TestServer server;
    Handle<ResourceManager> assets;
    OffScreen screen;
};

// A side opens only while both players are in and the player is choosing: the host either side while both are empty,
// a side that holds the player's own monster, or an empty one across from the friend's.
TEST_F(BreedingSceneFriendTest, TheHostOpensEitherEmptySideOnceTheFriendIsIn) {
    const auto room = Send(Make<FriendBreedingCreateRoomApi>());
    const auto breeding =
        Open(BreedingScene::Parameter::CreateRoom(std::string(room->RoomId), room->Number, room->RoomInfoInterval));
    ASSERT_TRUE(breeding->FriendController());
    EXPECT_FALSE(Opens("Male/Choose")) << "nobody joined yet";
    const auto invite = Make<FriendBreedingInviteApi>();
    invite->Param->FriendUserId = "sample-mira";
    Send(invite);
    ASSERT_TRUE(Reaches(breeding, State::WaitMonsterSelect, State::WaitMonsterSelect));
    EXPECT_TRUE(Opens("Male/Choose"));
    EXPECT_TRUE(Opens("Female/Choose"));

    Tap(FindUI("Friend/RoomNumber"));
    SettleScreensAndNetwork();
    EXPECT_EQ(Platform::ClipboardText(), std::to_string(room->Number)) << "the room's number as plain digits";
}

// The host's notice of waiting stays while nobody is in; the one that tells of the friend's joining flashes in and goes
// by itself a moment later, since no later step of the room hides it.
TEST_F(BreedingSceneFriendTest, TheNoticeOfTheFriendsJoiningGoesByItself) {
    const auto room = Send(Make<FriendBreedingCreateRoomApi>());
    const auto breeding =
        Open(BreedingScene::Parameter::CreateRoom(std::string(room->RoomId), room->Number, room->RoomInfoInterval));
    const auto notice = FindUI("Notice");
    ASSERT_TRUE(notice && breeding);
    const auto alpha = [group = notice->GetComponent<CanvasGroup>()] { return group->Alpha(); };
    ASSERT_TRUE(RunUntil([&] { return alpha() == 1; }, 1)) << "waiting for the friend";
    EXPECT_FALSE(RunUntilWithNetwork([&] { return alpha() < 1; }, 5)) << "the waiting notice stays";
    EXPECT_EQ(breeding->ViewModel()->NotificationMessage(), "Waiting for a friend to join...");

    const auto invite = Make<FriendBreedingInviteApi>();
    invite->Param->FriendUserId = "sample-mira";
    Send(invite);
    ASSERT_TRUE(Reaches(breeding, State::WaitMonsterSelect, State::WaitMonsterSelect));
    EXPECT_THAT(breeding->ViewModel()->NotificationMessage(), testing::EndsWith(" has joined."));
    ASSERT_TRUE(RunUntil([&] { return alpha() == 1; }, 1)) << "the joining flashes in";
    EXPECT_TRUE(RunUntil([&] { return alpha() == 0; }, 4)) << "and goes";
    EXPECT_FALSE(RunUntil([&] { return alpha() > 0; }, 3)) << "for good";
}

// In a room the invite button carries the registry's badge of invitations, read as the screen opens: the server
// tells it with the room, dark with no invitation (a badge of another type is not it), lit once Mira invites.
TEST_F(BreedingSceneFriendTest, TheInviteButtonCarriesTheBadgeOfInvitations) {
    Database::I().Badges().Clear();
    Store<BadgeModel>(R"({"Type": 4, "Enable": true})");
    const auto create = [&] {
        const auto room = Send(Make<FriendBreedingCreateRoomApi>());
        return BreedingScene::Parameter::CreateRoom(std::string(room->RoomId), room->Number, room->RoomInfoInterval);
    };
    auto breeding = Open(create());
    ASSERT_TRUE(breeding && breeding->ViewModel()->InvitationBadge());
    EXPECT_FALSE(breeding->ViewModel()->InvitationBadge()->IsEnabled()) << "no invitation";
    EXPECT_FALSE(FindUI("Friend/Invite/Badge/Mark"));
    breeding->Complete();
    SettleScreensAndNetwork();

    server->InviteToFriendRoom();
    breeding = Open(create());
    ASSERT_TRUE(breeding);
    EXPECT_TRUE(breeding->ViewModel()->InvitationBadge()->IsEnabled());
    EXPECT_TRUE(FindUI("Friend/Invite/Badge/Mark")) << "the badge stands on the invite button";
}

TEST_F(BreedingSceneFriendTest, AGuestOpensOnlyTheSideAcrossFromTheHostsMonster) {
    const auto breeding = JoinFriendsRoom();
    ASSERT_TRUE(Reaches(breeding, State::WaitMonsterSelect, State::FinishMonsterSelect));
    const Ptr<UserMountMonsterModel> hosts = breeding->FriendController()->FriendMonster();
    ASSERT_TRUE(hosts);
    ASSERT_EQ(hosts->Gender, Gender::Male) << "Mira puts in her first monster that the veteran can pair";
    EXPECT_FALSE(Opens("Male/Choose")) << "the host's side";
    EXPECT_TRUE(Opens("Female/Choose"));
}

// The friend leaving while the player chooses in a parent list: the lost room's OK closes the breeding screen with the
// list above it, and leaving the room asks the server nothing more of it.
TEST_F(BreedingSceneFriendTest, ALostRoomsOkClosesTheScreenFromUnderTheParentList) {
    auto breeding = JoinFriendsRoom();
    ASSERT_TRUE(Reaches(breeding, State::WaitMonsterSelect, State::FinishMonsterSelect));
    Tap(FindUI("Female/Choose"));
    SettleScreensAndNetwork();
    ASSERT_TRUE(TopScreen().As<BreedingMountMonsterAssignScene>());

    server->LeaveFriendRoom();
    ASSERT_TRUE(RunUntilWithNetwork([] { return FindUIText("The connection was lost.") != nullptr; }));
    SettleScreensAndNetwork();
    Tap(FindUI("Buttons/Submit"));
    SettleScreensAndNetwork();
    EXPECT_FALSE(breeding) << "the screen closed with the list";
    EXPECT_FALSE(TopScreen().As<BreedingMountMonsterAssignScene>());
}

// Several requests that fail together, the room's poll and others in flight, show the lost room's dialog once: a
// loss told while the dialog stands adds none, and its one OK closes the screen.
TEST_F(BreedingSceneFriendTest, SeveralFailuresTogetherShowOneLostRoomDialog) {
    auto breeding = JoinFriendsRoom();
    ASSERT_TRUE(Reaches(breeding, State::WaitMonsterSelect, State::FinishMonsterSelect));
    // The dialogs that stand on the screen stack, shown or hidden under another.
    const auto lostRoomDialogs = [] {
        int count = 0;
        for (int depth = 0; const auto scene = AppGameSceneManager::I()->PeekScene(depth); ++depth)
            count += scene.Is<CommonDialogScene>() ? 1 : 0;
        return count;
    };

    server->LeaveFriendRoom();
    ASSERT_TRUE(RunUntilWithNetwork([&] { return lostRoomDialogs() > 0; }));
    breeding->FriendController()->OnAbort().Invoke(FriendBreedingAbortReason::DisconnectSelf);
    breeding->FriendController()->OnAbort().Invoke(FriendBreedingAbortReason::DisconnectFriend);
    SettleScreensAndNetwork();
    EXPECT_EQ(lostRoomDialogs(), 1);

    Tap(FindUI("Buttons/Submit"));
    SettleScreensAndNetwork();
    EXPECT_FALSE(breeding);
    EXPECT_EQ(lostRoomDialogs(), 0) << "no second dialog waits behind the first";
}

// Leaving a room asks first, under the title "Confirm"; No stays in the room.
TEST_F(BreedingSceneFriendTest, LeavingARoomAsksUnderItsTitleAndNoStays) {
    const auto room = Send(Make<FriendBreedingCreateRoomApi>());
    auto breeding =
        Open(BreedingScene::Parameter::CreateRoom(std::string(room->RoomId), room->Number, room->RoomInfoInterval));
    ASSERT_TRUE(breeding);
    breeding->ViewModel()->OnClickBack();
    SettleScreensAndNetwork();
    EXPECT_TRUE(FindUIText("Leave friend breeding?"));
    EXPECT_EQ(TextOfUI("Frame/Banner/Title"), "Confirm");
    Tap(FindUI("Buttons/Cancel"));
    SettleScreensAndNetwork();
    EXPECT_TRUE(breeding && breeding->IsActive());
    breeding->ViewModel()->OnClickBack();
    SettleScreensAndNetwork();
    Tap(FindUI("Buttons/Submit"));
    SettleScreensAndNetwork();
    EXPECT_FALSE(breeding);
}

} // namespace
} // namespace Velk
