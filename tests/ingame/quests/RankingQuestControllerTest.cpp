#include "engine/core/Clock.h"
#include "ingame/quests/QuestTimers.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

/// Quarter-second frames, so that every time is exact in single precision.
struct RankingQuestControllerTest : testing::Test {
    RankingQuestControllerTest() {
        Engine::Clock::UseVirtualTime(FRAME);
        // The clock starts past 0, as it does in play once a boss battle begins.
        RunFrames(1);
    }

    static constexpr double FRAME = 0.25;
    const Ptr<RankingQuestController> ranking = Make<RankingQuestController>();
};

TEST_F(RankingQuestControllerTest, CountsHundredthsOnTheRealClockAndLeavesPausesOut) {
    ranking->Start();
    RunFrames(4);
    EXPECT_EQ(ranking->GetElapsedTimeCentiSeconds(), 100);
    EXPECT_EQ(ranking->ElapsedTimeCentiSeconds(), 100);

    ranking->Pause();
    RunFrames(8);
    EXPECT_EQ(ranking->GetElapsedTimeCentiSeconds(), 100) << "read while paused, the time is the frozen one";
    ranking->Pause();
    RunFrames(2);
    ranking->Resume();
    EXPECT_EQ(ranking->GetElapsedTimeCentiSeconds(), 100) << "a second pause neither restarts nor lengthens the first";
    RunFrames(2);
    EXPECT_EQ(ranking->GetElapsedTimeCentiSeconds(), 150);

    ranking->Stop();
    RunFrames(4);
    EXPECT_EQ(ranking->ElapsedTimeCentiSeconds(), 150) << "after the stop the time no longer changes";
}

TEST_F(RankingQuestControllerTest, APauseBeforeTheStartIsIgnored) {
    ranking->Pause();
    RunFrames(4);
    ranking->Resume();
    ranking->Start();
    RunFrames(2);
    EXPECT_EQ(ranking->GetElapsedTimeCentiSeconds(), 50);
    ranking->Stop();
    EXPECT_EQ(ranking->ElapsedTimeCentiSeconds(), 50);
}

TEST_F(RankingQuestControllerTest, ATimeBeyondTheLargestCountStaysAtIt) {
    ranking->Start();
    // Time stands still for the game, so that one frame of the real clock runs no fixed steps.
    Engine::Clock::SetTimeScale(0);
    Engine::Clock::UseVirtualTime(30'000'000);
    RunFrames(1);
    EXPECT_EQ(ranking->GetElapsedTimeCentiSeconds(), RankingQuestController::MAX_CENTISECONDS);
    ranking->Pause();
    RunFrames(1);
    ranking->Resume();
    EXPECT_EQ(ranking->GetElapsedTimeCentiSeconds(), RankingQuestController::MAX_CENTISECONDS);
    ranking->Stop();
    EXPECT_EQ(ranking->ElapsedTimeCentiSeconds(), RankingQuestController::MAX_CENTISECONDS);
}

} // namespace
} // namespace Velk
