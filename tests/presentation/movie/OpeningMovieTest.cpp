/*
 * Plays the opening, which is two movies in a row, against the test's asset server and records the
 * two callbacks in one string. Comparing that string checks both which callbacks came and in what
 * order. The first movie loops until it is told to end, and the second depends on a file that may
 * be absent.
 */
#include "presentation/movie/OpeningMovie.h"
#include "assets/raw/RawAssetDownloader.h"
#include "engine/render/Camera.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

class OpeningMovieTest : public ScreenTest {
protected:
    void Play() {
        // The callbacks are handed over before playing starts. The space after "complete" makes
        // the full run read "complete finish".
        opening->Setup(UIManager::I(), [this] { events += "complete "; }, [this] { events += "finish"; });
        opening->Play();
        ASSERT_TRUE(RunUntil([this] { return opening->IsPlaying(); }));
    }

    Ptr<OpeningMovie> opening = Make<OpeningMovie>();
    std::string events;
};

TEST_F(OpeningMovieTest, PlaysBothMoviesAndGivesTheCamerasBack) {
    StartAssets();
    Play();
    opening->LoopEnd();
    // The interface camera is off while the movie plays and has to be handed back at the end.
    EXPECT_FALSE(UIManager::I()->GetCamera()->IsEnabled());
    RunSeconds(7);
    // The second movie comes from the server while the first plays, in real time rather than in frames.
    EXPECT_TRUE(RunUntilInRealTime([&] { return opening->IsPlaying(); })) << "The second movie";
    ASSERT_TRUE(RunUntil([&] { return events == "complete finish"; }));
    EXPECT_TRUE(UIManager::I()->GetCamera()->IsEnabled());
    EXPECT_EQ(UIManager::I()->SystemUICamera(), UIManager::I()->GetCamera());
}

TEST_F(OpeningMovieTest, WithoutTheSecondMovieItWaitsUntilThePlayerGivesUp) {
    StartAssets();
    // Removed after the assets are started and before the opening plays, so the second movie finds
    // no file in its place.
    std::filesystem::remove(RawAssetDownloader::GetFileOutputPath(OpeningMovie::Movie02));
    Play();
    opening->LoopEnd();
    RunSeconds(7);
    // The dialog appears after real waiting, not after a number of frames.
    ASSERT_TRUE(RunUntilInRealTime([] { return bool(FindUI("Buttons/Cancel")); }));
    SettleScreens();
    // Neither callback may come while the player has not yet decided.
    EXPECT_EQ(events, "");
    Tap(FindUI("Buttons/Cancel"));
    // Giving up finishes without completing, so "complete" must be missing here.
    EXPECT_TRUE(RunUntil([&] { return events == "finish"; }));
    EXPECT_TRUE(opening->IsCancel());
}

} // namespace
} // namespace Velk
