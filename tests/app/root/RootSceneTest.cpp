#include "app/boot/BootScene.h"
#include "app/loading/UILoadingTips.h"
#include "app/root/GameCommonScene.h"
#include "app/shell/GameManager.h"
#include "app/startup/StartupScene.h"
#include "app/systemui/UIFade.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameStateManager.h"
#include "ingame/pause/InGamePauseScene.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

class RootSceneTest : public ScreenTest {};

TEST_F(RootSceneTest, TheWayIntoPlayPutsTheInGameRootOnTopWithItsParameter) {
    PushScreen<GameCommonScene>();
    PushScreen<InGamePauseScene>();
    // A parameter that is no map starts play at home, with one error; the screens below go once play's first map is
    // set up, which takes the server's home.
    ExpectError("No set-up serves the first map of this transition; play starts at home");
    EXPECT_TRUE(AppGameSceneManager::I()->Dispatch(RootScene::EventGotoInGame, 7));
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<InGameScene>(); }));
    EXPECT_EQ(TopScreen().As<InGameScene>()->Param().As<int>(), 7);
    EXPECT_TRUE(RunUntil([] { return InGameManager::IsValid() && InGameManager::I()->StateManager()->ActiveChild(); }));
}

TEST_F(RootSceneTest, AStoppedWayIntoPlayIsNotWokenByTheLoadingTipsItAskedFor) {
    SceneObject::Create("Game")->AddComponent<GameManager>();
    const Handle<StartupScene> startup = SceneObject::Create("Startup")->AddComponent<StartupScene>();
    const Handle<UILoadingTips> tips = UIManager::I()->GetComponentInChildren<UILoadingTips>();
    ASSERT_TRUE(startup->RequestNextScene());
    ASSERT_NE(tips->GetState(), UILoadingTips::State::Init) << "the way into play asks for no loading tips";

    // The scene outlives its routine, and the tips outlive both: their end of showing must touch nothing freed.
    startup->StopAllRoutines();
    ASSERT_TRUE(RunUntil([&tips] { return tips->GetState() == UILoadingTips::State::Running; }));
    RunFrames();
    EXPECT_TRUE(startup);
    EXPECT_FALSE(TopScreen().Is<InGameScene>());
}

} // namespace
} // namespace Velk
