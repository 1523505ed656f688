/*
 * Sends events to a stack whose root is GameCommonScene and checks which of them change anything.
 * A true result from Dispatch says only that the event was taken, so the menu test also compares
 * the stack once it has settled.
 */
#include "app/root/GameCommonScene.h"
#include "ingame/pause/InGamePauseScene.h"
#include "presentation/sound/SoundManager.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

class GameCommonSceneTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        m_Root = PushScreen<GameCommonScene>();
    }

    static bool Dispatch(const char* event, const Value& param = {}) {
        return AppGameSceneManager::I()->Dispatch(event, param);
    }

    Handle<GameCommonScene> m_Root;
};

TEST_F(GameCommonSceneTest, TheMainMenuOpensOnlyOverTheRootAndWhileNothingMoves) {
    EXPECT_TRUE(Dispatch(GameCommonScene::OPEN_MAIN_MENU));
    SettleScreens();
    const Handle<AppGameScene> menu = TopScreen();
    EXPECT_TRUE(menu.As<InGamePauseScene>());

    // A screen above the root: the event still stops there, and opens nothing.
    EXPECT_TRUE(Dispatch(GameCommonScene::OPEN_MAIN_MENU));
    SettleScreens();
    EXPECT_EQ(TopScreen(), menu);
    // Index 1 is the screen directly below the top, so no second menu has come between.
    EXPECT_EQ(AppGameSceneManager::I()->PeekScene(1), m_Root);

    // During a transition.
    menu->Complete();
    // Completing only begins the transition. The event is sent before any frame runs, so it meets
    // a busy manager and must open nothing.
    EXPECT_TRUE(AppGameSceneManager::I()->IsBusy());
    EXPECT_TRUE(Dispatch(GameCommonScene::OPEN_MAIN_MENU));
    SettleScreens();
    EXPECT_EQ(TopScreen(), m_Root);
}

TEST_F(GameCommonSceneTest, ASoundEventWithoutSoundStopsAtTheRoot) {
    ASSERT_FALSE(SoundManager::IsValid());
    EXPECT_TRUE(Dispatch(GameCommonScene::SOUND_EVENT, SoundManager::EventParam{"progress", 1}));
}

} // namespace
} // namespace Velk
