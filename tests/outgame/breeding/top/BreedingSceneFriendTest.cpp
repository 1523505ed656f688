#include "VeteranBreeding.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/battle/BattleRecords.h"
#include "data/boot/CommonResourceModel.h"
#include "data/boot/FixedDataRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/social/FriendRecords.h"
#include "engine/scene/SceneObject.h"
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

// In a room the invite button carries the registry's badge of invitations, read as the screen opens; a badge of
// another type is not it.
TEST_F(BreedingSceneFriendTest, TheInviteButtonCarriesTheBadgeOfInvitations) {
    Database::I().Badges().Clear();
    Store<BadgeModel>(R"({"Type": 4, "Enable": true})");
    const auto create = [&] {
        const auto room = Send(Make<FriendBreedingCreateRoomApi>());
        return BreedingScene::Parameter::CreateRoom(std::string(room->RoomId), room->Number, room->RoomInfoInterval);
    };
    auto breeding = Open(create());
    ASSERT_TRUE(breeding && breeding->ViewModel()->InvitationBadge());
    EXPECT_FALSE(breeding->ViewModel()->InvitationBadge()->IsEnabled()) << "no badge of the invitations' type";
    breeding->Complete();
    SettleScreensAndNetwork();

    Store<BadgeModel>(R"({"Type": 20, "Enable": true, "Count": 2})");
    breeding = Open(create());
    ASSERT_TRUE(breeding);
    EXPECT_TRUE(breeding->ViewModel()->InvitationBadge()->IsEnabled());
    EXPECT_TRUE(FindUI("Friend/Invite/Badge")) << "the badge stands on the invite button";
}

TEST_F(BreedingSceneFriendTest, AGuestOpensOnlyTheSideAcrossFromTheHostsMonster) {
    server->InviteToFriendRoom();
    const auto rooms = Send(Make<FriendBreedingInviteListApi>());
    ASSERT_FALSE(rooms->Rooms.empty());
    const auto join = Make<FriendBreedingJoinRoomApi>();
    join->Param->RoomId = rooms->Rooms[0]->RoomId;
    const auto joined = Send(join);
    const auto breeding = Open(BreedingScene::Parameter::Join(joined->Room->Host, std::string(joined->Room->RoomId),
                                                              joined->Room->Number, joined->RoomInfoInterval));
    ASSERT_TRUE(Reaches(breeding, State::WaitMonsterSelect, State::FinishMonsterSelect));
    const Ptr<UserMountMonsterModel> hosts = breeding->FriendController()->FriendMonster();
    ASSERT_TRUE(hosts);
    ASSERT_EQ(hosts->Gender, Gender::Male) << "Mira puts in her first monster that the veteran can pair";
    EXPECT_FALSE(Opens("Male/Choose")) << "the host's side";
    EXPECT_TRUE(Opens("Female/Choose"));
}

} // namespace
} // namespace Velk
