/*
 * Walks the over-limit confirmation pop-up through its tick box and both of its answers. One
 * parameter is pushed twice: the first round ticks, unticks and ticks the box, then cancels; the
 * second opens the pop-up again and confirms. SettleScreens follows each push and tap, so that the
 * state is read once the screens have come to rest.
 */
#include "outgame/limitbreak/OverLimitBreakConfirmPopup.h"

#include "engine/scene/SceneObject.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// The upgrade button waits for the box; a confirmation runs once the pop-up has gone, a cancel never; the box starts
// unticked each time.
TEST(OverLimitBreakConfirmPopup, TheUpgradeWaitsForTheBoxAndACancelRunsNothing) {
    StartScreens();
    OffScreen screen;
    int confirmed = 0;
    const auto param = Make<UIUpgradeOverLimitBreakConfirmPopupScene::Parameter>();
    param->OnClickEnhaunce = [&] {
        EXPECT_FALSE(FindUI("Body/Agree")) << "the pop-up has closed first";
        ++confirmed;
    };
    const auto below = TopScreen();
    // Looks the button up anew on each call, so no handle to it is kept between checks.
    const auto upgrade = [] { return FindUI("Buttons/Ok")->GetComponent<Button>(); };

    PushScreen<UIUpgradeOverLimitBreakConfirmPopupScene>(Value(param));
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<UIUpgradeOverLimitBreakConfirmPopupScene>());
    EXPECT_FALSE(upgrade()->IsInteractable()) << "not before the box is ticked";
    Tap(FindUI("Body/Agree"));
    SettleScreens();
    EXPECT_TRUE(upgrade()->IsInteractable());
    Tap(FindUI("Body/Agree"));
    SettleScreens();
    EXPECT_FALSE(upgrade()->IsInteractable()) << "unticked again";
    Tap(FindUI("Body/Agree"));
    SettleScreens();
    screen.Screenshot("over-limit-confirm");
    Tap(FindUI("Buttons/Cancel"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), below);
    EXPECT_EQ(confirmed, 0) << "cancelled";

    // The first round ended with the box ticked, so an unticked box here shows that the tick isn't
    // carried over.
    PushScreen<UIUpgradeOverLimitBreakConfirmPopupScene>(Value(param));
    SettleScreens();
    EXPECT_FALSE(FindUI("Body/Agree")->GetComponent<Toggle>()->IsOn()) << "unticked when it opens";
    Tap(FindUI("Body/Agree"));
    SettleScreens();
    Tap(FindUI("Buttons/Ok"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), below);
    EXPECT_EQ(confirmed, 1);
}

} // namespace
} // namespace Velk
