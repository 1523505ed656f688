/*
 * Checks when a free-walk boost may start and how a running one passes to the next floor. Stage
 * builds a record whose end is a number of hours from server time, so a negative number puts the
 * end in the past. One test runs the static readiness check over a table. The other builds a
 * controller from a running boost, starts its count and then gives it the next floor's record.
 */
#include "ingame/freewalk/FreeWalkBoostController.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "ingame/questevents/QuestEventClock.h"

namespace Velk {
namespace {

Ptr<FreeWalkQuestStageModel> Stage(int32_t minutes, bool isStartReady, double hoursToExpiry) {
    const auto stage = Make<FreeWalkQuestStageModel>();
    stage->BoostTime = minutes;
    stage->IsBoostStartReady = isStartReady;
    stage->BoostExpireAt = QuestEventClock::ServerNow().AddHours(hoursToExpiry);
    return stage;
}

TEST(FreeWalkBoostControllerTest, ABoostCanStartWhenBoughtOrWhileItsEndIsAhead) {
    struct Case {
        int32_t minutes;
        bool isStartReady;
        double hoursToExpiry;
        bool isReady;
    };
    const Case cases[] = {
        {0, true, 1, false}, // no boost time, whatever the flags
        {30, true, -1, true},
        {30, false, 1, true},
        {30, false, -1, false}, // ended: no later map makes a controller
    };
    for (const Case& each : cases)
        EXPECT_EQ(
            FreeWalkBoostController::IsBoostStartReady(Stage(each.minutes, each.isStartReady, each.hoursToExpiry)),
            each.isReady)
            << each.minutes << " " << each.isStartReady << " " << each.hoursToExpiry;
    EXPECT_FALSE(FreeWalkBoostController::IsBoostStartReady(nullptr));
}

TEST(FreeWalkBoostControllerTest, ARunningBoostCountsToItsRecordedEndAndTheNextFloorKeepsIt) {
    // With no start pending and half an hour left, this boost counts as running, so StartCount
    // completes at once and nothing is enabled anew.
    const auto stage = Stage(30, false, 0.5);
    const auto controller = Make<FreeWalkBoostController>(stage);
    EXPECT_EQ(controller->BoostTime(), 30);
    EXPECT_FALSE(controller->IsEnableBoost());
    int completions = 0;
    controller->StartCount([&] { ++completions; });
    EXPECT_EQ(completions, 1) << "no request: the boost's clock runs already";
    EXPECT_EQ(controller->EndBoostTime(), stage->BoostExpireAt);

    // A next floor hands the same end on, so that its count-down needs no request.
    const auto next = Stage(30, true, 2);
    // The next record arrives ready to start and with an end two hours off, so the checks below
    // fail unless both its flag and its end are overwritten.
    controller->OnNextFloor(next);
    EXPECT_FALSE(next->IsBoostStartReady);
    EXPECT_EQ(next->BoostExpireAt, stage->BoostExpireAt);
}

} // namespace
} // namespace Velk
