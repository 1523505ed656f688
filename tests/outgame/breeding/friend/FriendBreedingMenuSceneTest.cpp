#include "outgame/breeding/friend/FriendBreedingMenuScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/shell/GameManager.h"
#include "data/boot/CommonResourceModel.h"
#include "data/registry/Database.h"
#include "devserver/Json.h"
#include "engine/scene/SceneObject.h"
#include "outgame/breeding/friend/FriendBreedingFriendViewModels.h"
#include "outgame/breeding/friend/FriendBreedingInvitationListScene.h"
#include "outgame/breeding/friend/FriendBreedingJoinByNumberScene.h"
#include "outgame/breeding/friend/FriendBreedingMenuViewModel.h"
#include "outgame/breeding/friend/FriendBreedingText.h"
#include "outgame/breeding/friend/MultiJoinByNumberViewModel.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A veteran on friend breeding's menu, away from the home town: no friend breeding is known to be left today.
struct FriendBreedingMenuSceneTest : testing::Test {
    FriendBreedingMenuSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SignInNewPlayer();
        Database::I().Badges().Clear();
        menu = PushScreen<FriendBreedingMenuScene>();
        SettleScreensAndNetwork();
    }

    TestServer server;
    Handle<FriendBreedingMenuScene> menu;
};

// The invitation badge is the registry's of its type, none without one, and it is read again when the menu comes back.
TEST_F(FriendBreedingMenuSceneTest, TheInvitationBadgeIsReadAgainWhenTheMenuComesBack) {
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->InviteBadge()->GetValue()) << "no badge of the invitations' type";
    Store<BadgeModel>(R"({"Type": 4, "Enable": true})");
    Tap(FindUI("Buttons/Invitations"));
    SettleScreensAndNetwork();
    ASSERT_TRUE(TopScreen().As<FriendBreedingInvitationListScene>());
    const Ptr<BadgeModel> invitation = Store<BadgeModel>(R"({"Type": 20, "Enable": true})");
    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    EXPECT_EQ(TopScreen().As<FriendBreedingMenuScene>(), menu);
    ASSERT_TRUE(menu->InviteBadge()->GetValue());
    EXPECT_EQ(menu->InviteBadge()->GetValue()->Type, BadgeType::MountMonsterTopBreedingInvitation);
}

// With no friend breeding left today, an invitation is not joined: the limit is told and nothing is sent.
TEST_F(FriendBreedingMenuSceneTest, WithNoBreedingLeftTodayAnInvitationIsNotJoined) {
    server->InviteToFriendRoom();
    Tap(FindUI("Buttons/Invitations"));
    SettleScreensAndNetwork();
    const auto list = TopScreen().As<FriendBreedingInvitationListScene>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->ViewModel()->Rooms().Count(), 1);
    server.ForgetRequests();
    list->ViewModel()->OnJoin(*list->ViewModel()->Rooms().begin());
    ASSERT_TRUE(RunUntil([] { return FindUIText(FriendBreedingText::LimitExceeded()) != nullptr; }, 2));
    RunSeconds(0.5);
    Tap(FindUI("CommonDialogSmall(Clone)/Frame/Buttons/Submit"));
    SettleScreensAndNetwork();
    EXPECT_TRUE(server.Requests("/api/friend-breeding/join-room").empty());
    EXPECT_EQ(TopScreen().As<FriendBreedingInvitationListScene>(), list);
}

// A number that names no open room is refused by the server; once told, the dialog takes a number again.
TEST_F(FriendBreedingMenuSceneTest, ARefusedNumberLeavesTheDialogOpenForAnother) {
    Tap(FindUI("Buttons/JoinByNumber"));
    SettleScreensAndNetwork();
    const auto dialog = TopScreen().As<FriendBreedingJoinByNumberScene>();
    ASSERT_TRUE(dialog);
    for (const int digit : {1, 2, 3, 4, 5, 6})
        dialog->ViewModel()->ClickNumber(digit);
    dialog->ViewModel()->ClickJoin();
    EXPECT_FALSE(dialog->UI()->IsInteractable()) << "while the number is out";
    ASSERT_TRUE(RunUntilWithNetwork([] { return FindUI("Buttons/Submit") != nullptr; }, 10)) << "the refusal is told";
    RunSeconds(0.5);
    Tap(FindUI("Buttons/Submit"));
    SettleScreensAndNetwork();
    ASSERT_EQ(TopScreen().As<FriendBreedingJoinByNumberScene>(), dialog);
    EXPECT_TRUE(dialog->UI()->IsInteractable());
    const auto sent = server.Requests("/api/friend-breeding/join-room-by-number");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(DevServer::Json::from_msgpack(sent[0].body).value("number", 0), 123456);
}

} // namespace
} // namespace Velk
