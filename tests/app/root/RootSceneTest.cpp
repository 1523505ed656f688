#include "app/boot/BootScene.h"
#include "app/loading/UILoadingTips.h"
#include "app/root/GameCommonScene.h"
#include "app/shell/GameManager.h"
#include "app/startup/StartupScene.h"
#include "app/systemui/UIFade.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/popups/InGamePopupScenes.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

class RootSceneTest : public ScreenTest {};

TEST_F(RootSceneTest, TheWayIntoPlayReplacesTheRootAndEveryScreenAboveIt) {
    for (const char* event : {RootScene::EventGotoInGame, RootScene::EventGotoOutGame}) {
        const Handle<GameCommonScene> root = PushScreen<GameCommonScene>();
        const Handle<InGamePauseScene> above = PushScreen<InGamePauseScene>();
        EXPECT_TRUE(AppGameSceneManager::I()->Dispatch(event, 7));
        SettleScreens();

        const Handle<InGameScene> play = TopScreen().As<InGameScene>();
        ASSERT_TRUE(play) << event;
        EXPECT_EQ(play->Param().As<int>(), 7);
        EXPECT_FALSE(root);
        EXPECT_FALSE(above);
        play->Complete();
        SettleScreens();
    }
}

TEST_F(RootSceneTest, PlaySaysThatItIsNotWrittenAndLeadsBackToTheTitle) {
    PushScreen<GameCommonScene>();
    AppGameSceneManager::I()->Dispatch(RootScene::EventGotoInGame);
    SettleScreens();
    EXPECT_NE(TextOfUI("Page/Message").find("not available"), std::string::npos);
    EXPECT_EQ(TextOfUI("Page/BackToTitle"), "Back to Title");

    Tap(FindUI("Page/BackToTitle"));
    EXPECT_TRUE(BootTitle::BootTitleFlag);
}

TEST_F(RootSceneTest, PlayTakesDownTheLoadingTipsThatLedIntoIt) {
    bool isShown = false;
    UIManager::I()->ShowLoading([&isShown] { isShown = true; });
    ASSERT_TRUE(RunUntil([&isShown] { return isShown; }));
    PushScreen<GameCommonScene>();
    AppGameSceneManager::I()->Dispatch(RootScene::EventGotoInGame);
    SettleScreens();

    ASSERT_TRUE(RunUntil([] { return !UIManager::I()->IsShowLoadingTips(); }));
    EXPECT_EQ(UIManager::I()->SystemUICamera(), UIManager::I()->GetCamera());
    ASSERT_TRUE(IsReachable(FindUI("Page/BackToTitle")));
    Tap(FindUI("Page/BackToTitle"));
    EXPECT_TRUE(BootTitle::BootTitleFlag);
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

/// Opens the stand-in for play, and says what its message and button say.
std::pair<std::string, std::string> ShowPlay(Multilingual::Language language, const std::string& shot) {
    OffScreen screen;
    StartScreens(language);
    PushScreen<GameCommonScene>();
    AppGameSceneManager::I()->Dispatch(RootScene::EventGotoInGame);
    SettleScreens();
    RunSeconds(UIFade::FADE_TIME);
    screen.Screenshot(shot);
    return {TextOfUI("Page/Message"), TextOfUI("Page/BackToTitle")};
}

using Labels = std::pair<std::string, std::string>;

TEST(PlayUnavailable, SaysSoInEnglish) {
    const Labels expected{"Play is not available yet.\nThe rest of the game is still being written.", "Back to Title"};
    EXPECT_EQ(ShowPlay(Multilingual::Language::English, "play-unavailable-en"), expected);
}

TEST(PlayUnavailable, SaysSoInJapanese) {
    const Labels expected{"ゲームの続きはまだ遊べません。\nただいま準備中です。", "タイトルに戻る"};
    EXPECT_EQ(ShowPlay(Multilingual::Language::Japanese, "play-unavailable-ja"), expected);
}

} // namespace
} // namespace Velk
