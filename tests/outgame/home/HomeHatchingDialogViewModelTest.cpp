/*
 * Walks the hatching dialog through its one path, from set-up and show to tap and hide, for both
 * wordings. AnimationCompleted is the only signal that moves it on after an animation, and its
 * effect depends on which one was playing.
 */
#include "outgame/home/HomeHatchingDialogViewModel.h"

#include "support/services/Texts.h"

namespace Velk {
namespace {

TEST(HomeHatchingDialogViewModel, ItWordsOneEggOrSeveralAndTakesATapOnlyOnceShownThenSaysWhenItHasHidden) {
    Testing::LoadTexts();
    struct Case {
        bool isSomeEggs;
        const char* text;
    };
    for (const Case& each : {Case{false, "An egg is ready to hatch"}, Case{true, "Eggs are ready to hatch"}}) {
        SCOPED_TRACE(each.text);
        HomeHatchingDialogViewModel dialog;
        // Counts the calls, so a callback that came early or twice would show.
        int hidden = 0;
        dialog.OnHideCompleted = [&hidden] { ++hidden; };
        EXPECT_EQ(dialog.TapButtonAnimation(), "loop");
        EXPECT_EQ(dialog.DialogAnimation(), "");
        // An end reported before Setup must not enable the tap.
        dialog.AnimationCompleted();
        EXPECT_FALSE(dialog.TapButtonActivated()) << "nothing has played yet";

        dialog.Setup(each.isSomeEggs);
        EXPECT_EQ(dialog.Text(), each.text);
        EXPECT_EQ(dialog.DialogAnimation(), "show");
        EXPECT_FALSE(dialog.TapButtonActivated()) << "not before the show has ended";
        dialog.AnimationCompleted();
        EXPECT_TRUE(dialog.TapButtonActivated());
        EXPECT_EQ(hidden, 0);

        dialog.TapScreen();
        EXPECT_FALSE(dialog.TapButtonActivated());
        EXPECT_EQ(dialog.DialogAnimation(), "hide");
        EXPECT_EQ(hidden, 0) << "not before the hide has ended";
        // This second end belongs to the hide, so it reports completion and leaves the tap off.
        dialog.AnimationCompleted();
        EXPECT_EQ(hidden, 1);
        EXPECT_FALSE(dialog.TapButtonActivated());
    }
}

} // namespace
} // namespace Velk
