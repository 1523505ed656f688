/*
 * Counts a revive timer down by hand-fed steps to check when its end event fires and that a pause
 * holds the remaining time.
 */
#include "actors/players/ReviveTimer.h"

namespace Velk {
namespace {

TEST(ReviveTimerTest, EndsOnceWhenTheTimeFallsBelowZero) {
    const auto timer = Make<ReviveTimer>(30);
    int ended = 0;
    timer->onEnd.Add([&] { ++ended; });
    // Ten steps of 3 use up the 30 exactly, leaving the timer at zero without ending it.
    for (int tick = 0; tick < 10; ++tick)
        timer->Update(3);
    EXPECT_EQ(timer->TimeLeft(), 0);
    EXPECT_EQ(ended, 0) << "exactly zero is not below it";
    timer->Update(3);
    EXPECT_EQ(ended, 1);
    timer->Update(3);
    EXPECT_EQ(ended, 1);
}

TEST(ReviveTimerTest, APausedTimerKeepsItsTime) {
    const auto timer = Make<ReviveTimer>(10);
    timer->Update(4);
    timer->Pause();
    timer->Update(100);
    EXPECT_EQ(timer->TimeLeft(), 6);
    timer->Resume();
    timer->Update(1);
    EXPECT_EQ(timer->TimeLeft(), 5);
}

} // namespace
} // namespace Velk
