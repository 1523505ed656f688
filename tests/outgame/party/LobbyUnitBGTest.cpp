/*
 * Checks two small pieces of the outgame screens: the unit background, which tints its image from
 * a set of colours, and the home button of the page header, whose click has to arrive at a pushed
 * screen as a HOME event. Each test builds its page from inline JSON.
 */
#include "outgame/party/LobbyUnitBG.h"

#include "app/scenes/AppGameScene.h"
#include "engine/ui/graphics/Image.h"
#include "outgame/header/UIPageHeaderHome.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(LobbyUnitBGTest, AUnitColourTakesItsEntryOfTheColourSetAndOnePastItsEndIsClear) {
    const Handle<SceneObject> page = ShowPage(R"("Image": {}, "LobbyUnitBG": {"m_Target": "#.",
        "m_BGColor": {"m_Colors": ["#ff0000", "#00ff00", "#0000ff"]}})");
    const Handle<LobbyUnitBG> background = page->GetComponent<LobbyUnitBG>();
    const Handle<Image> image = page->GetComponent<Image>();
    // With three colours, Single takes index 0 (red) and Multi2 index 2 (blue); Multi3 would be
    // index 3, one past the end, and gives the default colour instead of reading outside the set.
    const std::pair<UnitColorType, Color> cases[] = {{UnitColorType::Single, Color(1, 0, 0, 1)},
                                                     {UnitColorType::Multi2, Color(0, 0, 1, 1)},
                                                     {UnitColorType::Multi3, Color()}};
    for (const auto& [type, colour] : cases) {
        background->SetColor(type);
        EXPECT_EQ(image->GetColor(), colour) << ToNumber(type);
    }
}

/// Counts the home requests that reach the screens.
struct HomeCounter : AppGameScene {
    bool OnHome(const Value&) {
        ++homes;
        return true;
    }
    int homes = 0;
};

VELK_REGISTER(HomeCounter) {
    VELK_SCENE_EVENT("HOME", OnHome);
}

struct UIPageHeaderHomeTest : ScreenTest {};

TEST_F(UIPageHeaderHomeTest, TheHeadersHomeButtonAsksTheScreensToGoHome) {
    const Handle<HomeCounter> screen = PushScreen<HomeCounter>();
    const Handle<SceneObject> page = ShowPage(R"("UIPageHeaderHome": {})");
    page->GetComponent<UIPageHeaderHome>()->OnClickHome();
    // The count is read after the screens settle, so a request delivered later than the click is
    // still seen.
    SettleScreens();
    EXPECT_EQ(screen->homes, 1);
}

} // namespace
} // namespace Velk
