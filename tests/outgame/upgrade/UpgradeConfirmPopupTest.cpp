/*
 * Drives the confirmation pop-up through both of its endings, one after the other, with a single
 * parameter object. The counter raised in the callback tells them apart: 1 after the confirmation
 * and still 1 after the cancel.
 */
#include "outgame/upgrade/UpgradeConfirmPopup.h"

#include "engine/audio/Audio.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/engine/Sounds.h"
#include "support/game/ScreenTest.h"
#include "support/game/SoundStage.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// The pop-up sounds as it opens; the upgrade button closes it and only then runs the caller's action; cancel closes
// it without.
TEST(UpgradeConfirmPopup, AConfirmationRunsOnceThePopupHasGoneAndACancelRunsNothing) {
    StartScreens();
    OffScreen screen;
    SoundStage sounds;
    constexpr float LEVEL = 0.25f;
    // The effect is registered before the first push, since the level measured below comes from
    // the sound played at opening.
    sounds.AddEffect(UIUpgradeConfirmPopupScene::OPEN_SE, LEVEL, 5);
    Audio::StartRecording();
    int confirmed = 0;
    const auto param = Make<UIUpgradeConfirmPopupScene::Parameter>();
    param->OnClickEnhaunce = [&] {
        // These checks sit inside the callback because the order shows only there: once the
        // screens have settled, the pop-up is gone either way.
        EXPECT_FALSE(TopScreen().As<UIUpgradeConfirmPopupScene>()) << "the pop-up has gone first";
        EXPECT_FALSE(FindUI("Buttons/Cancel")) << "and its window has closed";
        ++confirmed;
    };
    const auto below = TopScreen();

    const auto popup = PushScreen<UIUpgradeConfirmPopupScene>(Value(param));
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<UIUpgradeConfirmPopupScene>());
    EXPECT_NEAR(LevelAfter(0.1), LEVEL, 0.01f) << "its opening sound";
    screen.Screenshot("upgrade-confirm");
    Tap(FindUI("Buttons/Ok"));
    SettleScreens();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(TopScreen(), below);

    // The same callback is still attached, so a cancel that ran it would bring the count to 2.
    PushScreen<UIUpgradeConfirmPopupScene>(Value(param));
    SettleScreens();
    Tap(FindUI("Buttons/Cancel"));
    SettleScreens();
    EXPECT_EQ(confirmed, 1) << "cancelled";
    EXPECT_EQ(TopScreen(), below);
}

} // namespace
} // namespace Velk
