/*
 * Plays movies through the player object and checks looping, skipping, tapping and failing. A test
 * starts a movie, drives frames until something happens and then looks at two signs of the end:
 * the completion count, and the handle, which turns empty when the player is gone.
 */
#include "engine/content/Resources.h"
#include "engine/video/VideoClip.h"
#include "presentation/movie/VideoPlayerUtility.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

class MovieTest : public ScreenTest {
protected:
    // Returns once a first frame has been shown, so tests may ask for frames at once. A failed
    // assertion here leaves just this helper, not the calling test.
    void Start(bool canSkip) {
        player = VideoPlayerUtility::CreateVideoPayerObject(canSkip);
        player->AddCompleteAction([this] { ++completions; });
        player->Play(Resources::Load<VideoClip>("Movie/OP_S1"));
        ASSERT_TRUE(RunUntil([&] { return player->GetFrameCount() > 0; }));
    }

    // Searches below the player's own canvas, so the player must still exist when a part is asked
    // for.
    Handle<SceneObject> Part(std::string_view path) const {
        return player->GetUICanvasRoot()->GetSceneObject()->Find(path);
    }
    Handle<SceneObject> DialogButton(const std::string& name) const {
        return Part("CommonDialogSmall(Clone)/Frame/Buttons/" + name);
    }

    Handle<VideoPlayerObject> player;
    int completions = 0;
};

TEST_F(MovieTest, LoopsUntilToldAndThenPlaysToItsEnd) {
    Start(/*canSkip=*/false);
    EXPECT_FALSE(Part("Skip")->IsActiveSelf());
    player->LoopSetting(10, 30);
    // Long enough for the frames 10 to 30 to come round again and again. A movie that ignored the
    // loop would have run past frame 30 or ended.
    RunSeconds(6);
    ASSERT_TRUE(player);
    EXPECT_THAT(player->GetFrameCount(), testing::AllOf(testing::Ge(10), testing::Le(30)));
    player->LoopEnd();
    EXPECT_TRUE(RunUntil([&] { return !player; }, 6));
    // Exactly one: the completion must not be reported again when the player is destroyed.
    EXPECT_EQ(completions, 1);
}

TEST_F(MovieTest, SkippingAsksFirst) {
    OffScreen screen;
    Start(/*canSkip=*/true);
    RunSeconds(3);
    const Bitmap picture = screen.Screenshot("movie");
    // Rows count from the bottom, so 650 is near the top of the picture. A movie drawn upside down
    // would fail here.
    EXPECT_GT(picture.At(100, 650).b, picture.At(100, 30).b) << "The sky is above the land";

    Tap(Part("Skip"));
    RunSeconds(1);
    screen.Screenshot("movie-skip");
    // While the question is open the movie pauses and the dialog covers the skip button. Cancel
    // has to undo both, which the second round relies on.
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(IsReachable(Part("Skip")));
    Tap(DialogButton("Cancel"));
    RunFrames(2);
    EXPECT_TRUE(player->IsPlaying());

    Tap(Part("Skip"));
    RunSeconds(1);
    Tap(DialogButton("Submit"));
    RunFrames(2);
    // Skipping counts as completing, and it also removes the player.
    EXPECT_FALSE(player);
    EXPECT_EQ(completions, 1);
}

TEST_F(MovieTest, TheScreenTakesOneTap) {
    Start(/*canSkip=*/false);
    int taps = 0;
    // The event is used up by the first tap, so the second at the same place does nothing.
    player->SetScreenEvent([&] { ++taps; });
    RunFrames();
    TapAt({640, 360});
    TapAt({640, 360});
    EXPECT_EQ(taps, 1);
}

TEST_F(MovieTest, AMovieThatCannotBeReadCompletes) {
    player = VideoPlayerUtility::CreateVideoPayerObject(false);
    player->AddCompleteAction([this] { ++completions; });
    ExpectError("missing.mp4");
    // A string chooses the overload for paths instead of clips. Whoever waits for the movie must
    // still be called back when it cannot be read.
    player->Play(std::string("missing.mp4"));
    EXPECT_TRUE(RunUntil([&] { return completions == 1; }));
}

} // namespace
} // namespace Velk
