/*
 * Runs the pop-up that sells a mount monster against a test server, once accepted and once
 * cancelled. The fixture signs a new player in, stores the monster's master record with its price
 * and fetches the player's own record of it. Both tests push the dialog with that record and a
 * callback that counts sales, then judge the outcome by the counter, the screen on top and the
 * requests received.
 */
#include "outgame/sale/SaleMountMonsterDialogScene.h"

#include "data/account/UserAttributeModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/scene/SceneObject.h"
#include "net/session/NetworkManager.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

/// A veteran with the merge pop-up's monster: the fourteenth, in no party.
struct SaleMountMonsterDialogSceneTest : testing::Test {
    SaleMountMonsterDialogSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        const std::string userId = SignInNewPlayer();
        Store<MountMonsterModel>(R"({"MountMonsterId": 142, "Name": "Ember Drake", "Price": 120})");
        // Signing in has to come first, since the key is made from the new player's id. The
        // nickname set below differs from the master record's name, so the dialog's text tells
        // which of the two it uses.
        monster = Database::I().UserMountMonsters().FindByKey(userId + "-mount14");
        if (monster)
            monster->Name = "Sparky";
    }

    Handle<SaleMountMonsterDialogScene> Open() {
        const auto param = Make<SaleMountMonsterDialogScene::SceneParameter>();
        param->userMountMonster = monster;
        param->OnExecuteSale = [this] { ++sold; };
        const auto dialog = PushScreen<SaleMountMonsterDialogScene>(Value(param));
        SettleScreens();
        return dialog;
    }
    static int32_t Money() { return UserManager::I()->My()->Attribute()->Money; }

    TestServer server;
    OffScreen screen;
    Ptr<UserMountMonsterModel> monster;
    int sold = 0;
};

TEST_F(SaleMountMonsterDialogSceneTest, TheSaleNamesTheKindOfMonsterAndIsTheServers) {
    ASSERT_TRUE(monster);
    const int32_t before = Money();
    const auto dialog = Open();
    ASSERT_EQ(TopScreen(), dialog);
    EXPECT_TRUE(FindUIText("Release Ember Drake and receive 120 coins?")) << "not the nickname";
    EXPECT_FALSE(FindUIText("Sparky"));
    Tap(FindUI("Buttons/Submit"));
    // The sale goes through the server, so its callback is awaited in real time before the money
    // and the status are read.
    EXPECT_TRUE(RunUntilInRealTime([&] { return sold == 1; }));
    SettleScreens();
    EXPECT_NE(TopScreen(), dialog);
    EXPECT_EQ(Money(), before + 120);
    // The pointer was fetched before the sale, so this very record must be updated, not replaced
    // by a new one.
    EXPECT_EQ(monster->Status, MonsterStatus::Deleted);
    ASSERT_EQ(server.Requests("/api/bag/sell").size(), 1u);
}

TEST_F(SaleMountMonsterDialogSceneTest, CancellingSendsNothing) {
    const auto dialog = Open();
    Tap(FindUI("Buttons/Cancel"));
    SettleScreens();
    EXPECT_NE(TopScreen(), dialog);
    EXPECT_EQ(sold, 0);
    EXPECT_TRUE(server.Requests("/api/bag/sell").empty());
}

} // namespace
} // namespace Velk
