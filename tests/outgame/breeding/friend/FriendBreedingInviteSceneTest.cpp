#include "outgame/breeding/friend/FriendBreedingInviteScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/boot/DataSets.h"
#include "data/breeding/BreedingRecords.h"
#include "data/registry/Database.h"
#include "data/social/FriendRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "net/endpoints/farm/FriendBreedingApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/breeding/friend/FriendBreedingFriendViewModels.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

/// Stands under the invitations, as the room's breeding screen does: the friends it hears were invited.
struct BelowInvite : AppGameScene {
    bool OnInvite(const Value& value) {
        const auto invited = value.As<Ptr<FriendBreedingFriendModel>>();
        heard.push_back(invited && invited->Friend ? std::string(invited->Friend->UserId) : std::string());
        return true;
    }
    std::vector<std::string> heard;
};

VELK_REGISTER(BelowInvite) {
    VELK_SCENE_EVENT(FriendBreedingInviteScene::SceneEvent::Invite, OnInvite);
}

/// A veteran, whose friends are Mira and Sol, holding a room of its own.
struct FriendBreedingInviteSceneTest : testing::Test {
    FriendBreedingInviteSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SignInNewPlayer();
        const auto room = NetworkManager::I()->Request(Make<FriendBreedingCreateRoomApi>(), true);
        EXPECT_TRUE(RunUntilWithNetwork([room] { return room->Completed(); }, 10));
        below = PushScreen<BelowInvite>();
    }

    Handle<FriendBreedingInviteScene> Open(std::vector<std::string> invited) {
        const auto param = Make<FriendBreedingInviteScene::Parameter>();
        param->InvitedFriendUserIds = std::move(invited);
        const auto scene = PushScreen<FriendBreedingInviteScene>(Value(param));
        SettleScreensAndNetwork();
        return scene;
    }

    TestServer server;
    Handle<BelowInvite> below;
    OffScreen screen;
};

// The friends come from the server; one invited from this room already cannot be invited again, and an invitation
// is sent, counted and told to the room below.
TEST_F(FriendBreedingInviteSceneTest, AFriendIsInvitedOnceAndTheRoomHearsOfIt) {
    const auto scene = Open({"sample-sol"});
    const auto rows = scene->ViewModel()->Friends().ToArray();
    ASSERT_EQ(rows.size(), 2u);
    const auto mira = std::string(rows[0]->Friend->Friend->UserId) == "sample-mira" ? rows[0] : rows[1];
    const auto sol = rows[0] == mira ? rows[1] : rows[0];
    EXPECT_TRUE(mira->CanInvite());
    EXPECT_FALSE(sol->CanInvite()) << "invited before";
    screen.Screenshot("friend-breeding-invite");

    server.ForgetRequests();
    scene->ViewModel()->OnInvite(mira);
    SettleScreensAndNetwork();
    const auto sent = server.Requests("/api/friend-breeding/invite");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("sample-mira"), std::string::npos);
    EXPECT_FALSE(mira->CanInvite());
    EXPECT_EQ(scene->InvitedUserIds(), (std::vector<std::string>{"sample-sol", "sample-mira"}));
    EXPECT_EQ(below->heard, std::vector<std::string>{"sample-mira"});
    scene->ViewModel()->OnInvite(mira);
    SettleScreensAndNetwork();
    EXPECT_EQ(server.Requests("/api/friend-breeding/invite").size(), 1u) << "once";
}

// The head tells today's friend breedings left of the daily total and the friends of the most one may hold; each
// row how many breedings its friend has left today.
TEST_F(FriendBreedingInviteSceneTest, TheListTellsTheBreedingsLeftOfTheDayAndEachFriendsOwn) {
    const auto boot = Make<BootMasterDataSetModel>();
    boot->BreedingDataSet = Make<FarmBreedingDataSetModel>();
    boot->BreedingDataSet->FriendBreedingLimitDailyTotal = 3;
    Database::I().UpdateOtherData(boot);
    Open({});
    const auto text = [](const char* path) {
        const Handle<SceneObject> node = FindUI(path);
        const Handle<Text> label = node ? node->GetComponent<Text>() : nullptr;
        return label ? label->GetText() : std::string("(none)");
    };
    EXPECT_EQ(text("Head/Limit"), "/ 3") << "the daily total of the boot's breeding data";
    EXPECT_EQ(text("Head/Friends"), "2");
    EXPECT_EQ(text("Head/FriendLimit"), "/ 100");
    EXPECT_TRUE(FindUIText("3 left")) << "a friend's own breedings left today";
}

// An invitation that the server refuses still counts: the friend cannot be invited again from this room, and the
// room below hears of it.
TEST_F(FriendBreedingInviteSceneTest, ARefusedInvitationStillCounts) {
    const auto scene = Open({});
    const auto rows = scene->ViewModel()->Friends().ToArray();
    ASSERT_FALSE(rows.empty());
    const auto first = rows[0];
    const std::string id(first->Friend->Friend->UserId);
    server->Misbehave("/api/friend-breeding/invite",
                      Fault::Error(DevServer::ErrorType::Notification, "The invitation did not go."));
    scene->ViewModel()->OnInvite(first);
    ASSERT_TRUE(RunUntilWithNetwork([] { return FindUIText("The invitation did not go.") != nullptr; }, 10));
    RunSeconds(0.5);
    Tap(FindUI("Buttons/Submit"));
    SettleScreensAndNetwork();
    EXPECT_FALSE(first->CanInvite());
    EXPECT_EQ(scene->InvitedUserIds(), std::vector<std::string>{id});
    EXPECT_EQ(below->heard, std::vector<std::string>{id});
}

// A friend who is away shows when last seen in place of the online mark.
TEST_F(FriendBreedingInviteSceneTest, AFriendAwayShowsWhenLastSeen) {
    server->Misbehave("/api/friend-breeding/friend-list",
                      Fault::Replace(Answer::FromJson(
                          R"({"friends": [{"friend": {"userId": "sample-kael", "name": "Kael", "activeType": 3,
                              "activeAt": 1798761600, "currentPartyTotalCombatPower": 9800},
                              "leftLimitCount": 1}]})")));
    const auto scene = Open({});
    const auto rows = scene->ViewModel()->Friends().ToArray();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0]->IsOffline());
    const Handle<SceneObject> away = FindUI("Row(Clone)/Offline/Date");
    ASSERT_TRUE(away) << "shown";
    EXPECT_FALSE(away->GetComponent<Text>()->GetText().empty());
    EXPECT_FALSE(FindUI("Row(Clone)/Online"));
    screen.Screenshot("friend-breeding-invite-away");
}

// A friend list that the server refuses leaves the screen open, once its message is closed, with no friend to invite.
TEST_F(FriendBreedingInviteSceneTest, ARefusedFriendListShowsNoFriend) {
    server->Misbehave("/api/friend-breeding/friend-list",
                      Fault::Error(DevServer::ErrorType::Notification, "The list is not available."));
    const Handle<FriendBreedingInviteScene> scene =
        AppGameSceneManager::I()->Push<FriendBreedingInviteScene>(Value(Make<FriendBreedingInviteScene::Parameter>()));
    ASSERT_TRUE(RunUntilWithNetwork([] { return FindUIText("The list is not available.") != nullptr; }, 10));
    RunSeconds(0.5);
    ASSERT_TRUE(FindUI("Buttons/Submit"));
    Tap(FindUI("Buttons/Submit"));
    SettleScreensAndNetwork();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(TopScreen().As<FriendBreedingInviteScene>());
    EXPECT_EQ(scene->ViewModel()->Friends().Count(), 0);
    EXPECT_TRUE(scene->ViewModel()->IsNoFriend());
}

} // namespace
} // namespace Velk
