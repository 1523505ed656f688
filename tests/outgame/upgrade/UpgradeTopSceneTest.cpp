#include "outgame/upgrade/UpgradeTopScene.h"

#include "engine/scene/SceneObject.h"
#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

// The frame beside the list shows the character chosen first, with the way to its detail.
TEST(UpgradeTopSceneTest, TheSideFrameShowsTheFirstCharacter) {
    TestServer server;
    server.SetStartState("veteran");
    StartScreens();
    StartAssets();
    OffScreen screen;
    SignInNewPlayer();
    PushScreen<UpgradeTopScene>();
    SettleNetwork();
    SettleScreens();
    EXPECT_TRUE(FindUI("Owned"));
    EXPECT_TRUE(FindUI("Frame/Label/Name")) << "the chosen character's label shows";
    EXPECT_TRUE(FindUI("Frame/Detail")) << "with the way to its detail";
}

} // namespace
} // namespace Velk
