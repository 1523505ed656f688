/*
 * Runs the pad's home menu over a small test home that writes down the name of what reaches it.
 * The fixture pushes that home first and the menu above it, and hands the menu a model that the
 * tests keep as well, so they can refresh it and count its changes. Taps go in through the UI,
 * events come out at the home below, and screens are settled between the two before anything is
 * compared.
 */
#include "outgame/home/HomeTopGamePadScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/account/ProgressRecords.h"
#include "engine/scene/SceneObject.h"
#include "outgame/header/UIOutGameHeaderViewModel.h"
#include "outgame/profile/ProfileScene.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Stands for the home under the menu: keeps the events that reach it.
struct HomeUnderPad : AppGameScene {
    // Keeps the names in order of arrival, so a test can compare the whole list and notice a
    // doubled or stray event.
    bool Hear(std::string event) {
        heard.push_back(std::move(event));
        return true;
    }
    bool Quest(const Value&) { return Hear("Quest"); }
    bool Farm(const Value&) { return Hear("Farm"); }
    bool Scout(const Value&) { return Hear("Scout"); }
    bool Party(const Value&) { return Hear("Party"); }
    bool Menu(const Value&) { return Hear("Menu"); }
    bool Missions(const Value&) { return Hear("Missions"); }
    bool Gate(const Value&) { return Hear("Gate"); }
    std::vector<std::string> heard;
};

// The recorded names are the fixture's own and need not match the event: FarmMenu is heard as
// "Farm" and BreederMission as "Missions".
VELK_REGISTER(HomeUnderPad) {
    VELK_SCENE_EVENT(HomeTopScene::Event::Quest, Quest);
    VELK_SCENE_EVENT(HomeTopScene::Event::FarmMenu, Farm);
    VELK_SCENE_EVENT(HomeTopScene::Event::Scout, Scout);
    VELK_SCENE_EVENT(HomeTopScene::Event::Party, Party);
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_MENU, Menu);
    VELK_SCENE_EVENT(HomeTopScene::Event::BreederMission, Missions);
    VELK_SCENE_EVENT(HomeTopScene::Event::Gate, Gate);
}

struct HomeTopGamePadSceneTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        home = PushScreen<HomeUnderPad>();
        const auto param = Make<HomeTopGamePadSceneParameter>();
        param->menu = homeMenu;
        // Added before the menu is pushed, so refreshes made while it opens are counted too. Tests
        // compare with a count taken earlier, not with zero.
        param->menu->onChangedValue.Add([this](const HomeTopScene::Menu&) { ++refreshes; });
        menu = PushScreen<HomeTopGamePadScene>(Value(param));
        SettleScreens();
        ASSERT_EQ(TopScreen().As<HomeTopGamePadScene>(), menu);
    }

    Handle<HomeUnderPad> home;
    Handle<HomeTopGamePadScene> menu;
    Ptr<HomeTopScene::Menu> homeMenu = Make<HomeTopScene::Menu>();
    OffScreen screen;
    int refreshes = 0;
};

TEST_F(HomeTopGamePadSceneTest, EachButtonSendsTheHomeItsMenusEvent) {
    for (const int flag : {21, 28, 43, 46, 52})
        Store<UserFlagModel>("{\"UserFlagId\": \"f" + std::to_string(flag) + "\", \"Type\": " + std::to_string(flag) +
                             ", \"Value\": true}");
    // The flags were stored after the menu had opened, so it has to be refreshed before its
    // buttons follow them.
    homeMenu->Resume();
    SettleScreens();
    screen.Screenshot("home-game-pad-menu");
    const std::pair<const char*, const char*> cases[] = {
        {"Menu/Quest", "Quest"},        {"Menu/Farm", "Farm"},    {"Menu/Scout", "Scout"},
        {"Menu/Party", "Party"},        {"Menu/SubMenu", "Menu"}, {"Menu/BreederMission", "Missions"},
        {"Menu/FreeWalkQuest", "Gate"},
    };
    for (const auto& [button, event] : cases) {
        // Emptied per button: after "Menu/Farm" the list must be exactly {"Farm"}, with nothing
        // left from "Menu/Quest".
        home->heard.clear();
        Tap(FindUI(button));
        SettleScreens();
        EXPECT_EQ(home->heard, std::vector<std::string>{event}) << button;
    }
}

TEST_F(HomeTopGamePadSceneTest, TheProfileOpensOverItAndItsReturnRefreshesTheMenu) {
    Tap(FindUI("Menu/Profile"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<ProfileScene>());
    // Taken with the profile already on top, so only the return can raise it.
    const int before = refreshes;
    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    EXPECT_EQ(TopScreen().As<HomeTopGamePadScene>(), menu);
    EXPECT_GT(refreshes, before);
}

TEST_F(HomeTopGamePadSceneTest, AnImmediateCloseCompletesOnceWithoutTheClosingAnimation) {
    AppGameSceneManager::I()->Dispatch(HomeTopGamePadScene::ReceiveEvent::ImmediatelyClose);
    // Asked before any frame runs, while the menu is still there to answer.
    EXPECT_FALSE(menu->WaitUIClose());
    AppGameSceneManager::I()->Dispatch(HomeTopGamePadScene::ReceiveEvent::ImmediatelyClose);
    SettleScreens();
    EXPECT_FALSE(menu);
    EXPECT_EQ(TopScreen().As<HomeUnderPad>(), home) << "the second close finds nothing more to do";
}

} // namespace
} // namespace Velk
