#include "ingame/pause/InGamePauseScene.h"

#include "app/root/GameCommonScene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/pause/InGamePause.h"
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

} // namespace
} // namespace Velk
