/*
 * Checks the clock side of the quest event manager: its ticks, one-shot timers, stopwatches,
 * server-time timers and the routine that waits for a time. The fixture runs on virtual time, so a
 * test moves the clock by running frames and the results don't depend on the machine. Timers note
 * their name and the game time at which they fire, and the tests compare those notes. Setting up a
 * floor switches the clock on, so a test does that before it expects a timer to fire.
 */
#include "data/maps/MapGenerateRecords.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "support/engine/Frames.h"
#include "support/game/SampleMap.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// The quest event manager in a world with a map, on frames of 0.07 s unless a test says otherwise.
struct QuestEventClockTest : testing::Test {
    QuestEventClockTest() {
        Engine::Clock::UseVirtualTime(FRAME);
        StartSampleMap();
        manager = SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
    }

    // No stage or floor record is needed to switch the clock on, so these tests run without quest
    // events.
    void SetUpFloor() { manager->SetupQuestEvent(nullptr, nullptr); }

    /// Adds a timer that notes the game time at which it fires.
    uint32_t AddTimer(float seconds, std::string name) {
        // The name is captured by copy because the callback runs long after AddTimer has returned.
        return manager->AddEventTimer(seconds, [this, name] { fired.emplace_back(name, QuestEventClock::GameTime()); });
    }

    std::vector<std::string> FiredNames() const {
        std::vector<std::string> names;
        for (const auto& [name, at] : fired)
            names.push_back(name);
        return names;
    }

    static constexpr double FRAME = 0.07;
    Handle<QuestEventManager> manager;
    std::vector<std::pair<std::string, float>> fired;
};

TEST_F(QuestEventClockTest, TicksEverySecondFrameOfSevenHundredthsAndDropsTheRemainder) {
    SetUpFloor();
    int ticks = 0;
    manager->onTimerInterval().Add([&] { ++ticks; });
    // Shows that the remainder is dropped: were the 0.04 s left over after frame 2 kept, frame 3
    // would reach 0.11 and tick, giving 2 where 1 is expected.
    std::vector<int> ticksByFrame;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1);
        ticksByFrame.push_back(ticks);
    }
    // 0.07 is not past 0.1; 0.14 is, and the count starts again from 0.
    EXPECT_EQ(ticksByFrame, (std::vector<int>{0, 1, 1, 2, 2, 3}));
}

TEST_F(QuestEventClockTest, TimersFireInOrderOfTheirEndAndThenOfTheirAdding) {
    SetUpFloor();
    AddTimer(0.5f, "half");
    // This one and the timer of 0 s are due at once, so they come before "half" although it was
    // added first.
    AddTimer(-3, "negative");
    AddTimer(0, "zero");
    AddTimer(0.5f, "half again");
    EXPECT_EQ(manager->AddEventTimer(1, {}), 0u) << "no callback, no timer";
    RunSeconds(1);
    EXPECT_EQ(FiredNames(), (std::vector<std::string>{"negative", "zero", "half", "half again"}));
}

TEST_F(QuestEventClockTest, TimersAskedForBeforeTheFloorCountFromItsSetUp) {
    AddTimer(1, "early");
    RunSeconds(3);
    EXPECT_TRUE(fired.empty()) << "the clock is not switched on";
    const float setUpAt = QuestEventClock::GameTime();
    SetUpFloor();
    RunSeconds(2);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_GE(fired[0].second - setUpAt, 1.0f);
    // A timer fires on a frame and not at its exact end, so 0.2 s of slack is allowed on frames of
    // 0.07 s.
    EXPECT_LT(fired[0].second - setUpAt, 1.0f + 0.2f);
}

TEST_F(QuestEventClockTest, APauseStopsTimersAndStopwatchesButNotServerTimers) {
    SetUpFloor();
    Ptr<QuestEventTimerCountup> stopwatch;
    const uint32_t watch = manager->AddCountupTimer(stopwatch);
    AddTimer(3, "due in the pause");
    bool isServerTimerFired = false;
    // Due 2 s from now: 1 s passes before the pause, so this falls 1 s into the pause of 5 s.
    manager->AddServerTimeTimer(QuestEventClock::ServerNow().AddSeconds(2), [&] { isServerTimerFired = true; });
    RunSeconds(1);
    const float beforePause = manager->GetProgressTime(watch);

    manager->PauseStartEvent();
    Ptr<QuestEventTimerCountup> pausedStart;
    // A stopwatch added during the pause reads 0 until the resume and counts from there, so it
    // shows about 2.5 s at the end.
    const uint32_t startedInPause = manager->AddCountupTimer(pausedStart);
    RunSeconds(5);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(isServerTimerFired);
    EXPECT_NEAR(manager->GetProgressTime(watch), beforePause, 1e-4);
    EXPECT_EQ(manager->GetProgressTime(startedInPause), 0);

    manager->ResumeStartEvent();
    EXPECT_NEAR(manager->GetProgressTime(watch), beforePause, 1e-4);
    EXPECT_NEAR(manager->GetProgressTime(startedInPause), 0, 1e-4);
    const float resumedAt = QuestEventClock::GameTime();
    RunSeconds(2.5);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0].second - resumedAt, 2, 0.2) << "the 2 s left when the pause began";
    EXPECT_NEAR(manager->GetProgressTime(startedInPause), 2.5, 0.1);

    manager->DeleteCountupTimer(watch);
    // The stopwatch had counted about 3.5 s by now, 1 s before the pause and 2.5 s after it; an id
    // that was deleted reads 0.
    EXPECT_EQ(manager->GetProgressTime(watch), 0);
}

TEST_F(QuestEventClockTest, AReleasedFloorDropsItsTimersAndADeletedOneNeverFires) {
    SetUpFloor();
    AddTimer(1, "dropped with the floor");
    const uint32_t deleted = AddTimer(1, "deleted");
    manager->DeleteEventTimer(deleted);
    manager->ReleaseQuestEvent();
    // The clock has to run again here, or the timers would stay silent merely because it is
    // switched off.
    SetUpFloor();
    RunSeconds(2);
    EXPECT_TRUE(fired.empty());
}

TEST_F(QuestEventClockTest, WaitForTimeEndsWhenItsTimerFires) {
    SetUpFloor();
    const RoutineHandle waiting = manager->StartRoutine(manager->WaitForTime(1));
    RunSeconds(0.8);
    EXPECT_TRUE(waiting.IsRunning());
    RunSeconds(0.5);
    EXPECT_FALSE(waiting.IsRunning());
}

} // namespace
} // namespace Velk
