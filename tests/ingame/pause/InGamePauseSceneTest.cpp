#include "ingame/pause/InGamePauseScene.h"

#include "app/root/GameCommonScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/pause/InGamePause.h"
#include "ingame/pause/InGamePausePopups.h"
#include "ingame/pause/InGamePauseViewModel.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;
using MenuType = InGamePauseMenuType;

struct PauseMenuTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        SceneObject::Create("Quests")->AddComponent<QuestManager>();
        PushScreen<GameCommonScene>();
    }
    static Handle<InGamePauseScene> Open() { return PushScreen<InGamePauseScene>(); }
};

TEST_F(PauseMenuTest, ReopensOnTheTabLastShownInTheQuest) {
    const Handle<InGamePauseScene> first = Open();
    ASSERT_TRUE(first->ViewModel());
    EXPECT_EQ(first->ViewModel()->CurrentMenuType(), MenuType::Map);
    Tap(FindUI("Tabs/Items"));
    EXPECT_EQ(first->ViewModel()->CurrentMenuType(), MenuType::UIItems);
    RunFrames(1);
    EXPECT_TRUE(FindUI("Totals/Coin"));
    EXPECT_FALSE(FindUI("Totals/FreeWalkPoint")) << "only an expedition finds its points";
    Tap(FindUI("Buttons/Close"));
    SettleScreens();
    EXPECT_TRUE(TopScreen().Is<GameCommonScene>());

    const Handle<InGamePauseScene> second = Open();
    EXPECT_EQ(second->ViewModel()->CurrentMenuType(), MenuType::UIItems);
    EXPECT_EQ(QuestManager::I()->QuestPauseTempData()->OpenedMenu, MenuType::UIItems);
}

TEST_F(PauseMenuTest, ADetailTabWithoutTheQuestsDetailStaysOnTheTabShown) {
    const Handle<InGamePauseScene> menu = Open();
    menu->ViewModel()->UpdateTab(MenuType::UIAbilitySkillInfo);
    menu->ViewModel()->UpdateTab(MenuType::DetailQuest);
    EXPECT_EQ(menu->ViewModel()->CurrentMenuType(), MenuType::UIAbilitySkillInfo);
    menu->ViewModel()->UpdateTab(MenuType::RankingQuest);
    EXPECT_EQ(menu->Model()->TempData()->OpenedMenu, MenuType::UIAbilitySkillInfo);
}

// The popups over the menu: the items one closes by its next button, and the party ones open in their own view
// whatever view the menu's party tab was left in.
TEST_F(PauseMenuTest, ItsPopupsOpenInTheirOwnViewAndCloseBackToTheMenu) {
    const Handle<InGamePauseScene> menu = Open();
    menu->Model()->TempData()->IsSkillView = false;
    AppGameSceneManager::I()->Dispatch(InGamePauseScene::Event::ObtainItemInfo);
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<InGamePauseItemPopupScene>());
    Tap(FindUI("Buttons/Next"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), menu);

    AppGameSceneManager::I()->Dispatch(InGamePauseScene::Event::SkillInfo);
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<InGamePauseSkillPopupScene>());
    Tap(FindUI("Buttons/Close"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), menu);
    EXPECT_FALSE(menu->Model()->TempData()->IsSkillView) << "the kept view is the menu's own";

    // A fast travel to anything but a dungeon teleport changes nothing.
    AppGameSceneManager::I()->Dispatch(InGamePauseScene::Event::FastTravel);
    SettleScreens();
    EXPECT_EQ(TopScreen(), menu);
}

/// Play's root under the menu, counting the times the menu hands back to it.
struct PlayBelow : GameCommonScene {
    void OnStartResumeScene() override {
        GameCommonScene::OnStartResumeScene();
        ++resumes;
    }
    int resumes = 0;
};
VELK_REGISTER(PlayBelow) {}

// Every way out checks and sets the one flag: the close button, the close event and the gamepad's escape in the
// same frame end the menu once.
TEST(PauseMenuClosing, ClosingTwiceInOneFrameCompletesTheMenuOnce) {
    StartScreens();
    SceneObject::Create("Quests")->AddComponent<QuestManager>();
    const Handle<PlayBelow> below = PushScreen<PlayBelow>();
    const Handle<InGamePauseScene> menu = PushScreen<InGamePauseScene>();
    ASSERT_TRUE(menu->ViewModel());
    menu->ViewModel()->OnClickClose();
    menu->ViewModel()->OnClickClose();
    AppGameSceneManager::I()->Dispatch(InGamePauseScene::Event::Close);
    SettleScreens();
    EXPECT_FALSE(menu);
    EXPECT_EQ(TopScreen(), below);
    EXPECT_EQ(below->resumes, 1);
}

} // namespace
} // namespace Velk
