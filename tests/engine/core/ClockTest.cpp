#include "engine/core/Clock.h"

namespace Engine {
namespace {

// The frame's length, scaled, is the delta time, except inside a fixed step, where the step's length is, also when it
// is changed during the step; leaving the steps gives the frame's back.
TEST(Clock, DeltaTimeIsTheFramesOrTheFixedStepsAsEachBeginsAndEnds) {
    EXPECT_EQ(Clock::DeltaTime(), 0) << "before the first frame";
    Clock::SetTimeScale(0.5f);
    Clock::SetFixedDeltaTime(0.01f);
    EXPECT_EQ(Clock::DeltaTime(), 0) << "a fixed step's length, set outside the steps";
    Clock::BeginFrame(0.05);
    EXPECT_EQ(Clock::DeltaTime(), 0.025f);
    ASSERT_TRUE(Clock::NextFixedStep());
    EXPECT_EQ(Clock::DeltaTime(), 0.01f);
    Clock::SetFixedDeltaTime(0.005f);
    EXPECT_EQ(Clock::DeltaTime(), 0.005f) << "changed within the step";
    int steps = 1;
    while (Clock::NextFixedStep()) {
        EXPECT_EQ(Clock::DeltaTime(), 0.005f);
        ++steps;
    }
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(Clock::DeltaTime(), 0.025f) << "after the steps";
    Clock::BeginFrame(0.1);
    EXPECT_EQ(Clock::DeltaTime(), 0.05f);
    Clock::SetTimeScale(2);
    EXPECT_EQ(Clock::DeltaTime(), 0.05f) << "a new time scale counts from the next frame";
    Clock::BeginFrame(0.1);
    EXPECT_EQ(Clock::DeltaTime(), 0.2f);
    Clock::SetTimeScale(0);
    Clock::BeginFrame(0.1);
    EXPECT_EQ(Clock::DeltaTime(), 0) << "a stopped clock";
}

} // namespace
} // namespace Engine
