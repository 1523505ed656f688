/*
 * Checks the count-down that DungeonReviveInfo creates in StartCountDown and gives back through
 * Timer. The tests step it by hand with Update, so no frames are run. It is let go when its time
 * is up or when a revive or rescue is chosen, and it stands still between BeginRescue and
 * EndRescue.
 */
#include "actors/players/ReviveTimer.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "ingame/dungeon/DungeonReviveInfo.h"
#include "ingame/flow/InGameManager.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// Ten seconds to decide, stepped by the in-game manager.
struct DungeonReviveTimerTest : testing::Test {
    Handle<InGameManager> inGame = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    Ptr<DungeonReviveInfo> info = Make<DungeonReviveInfo>(
        Record<ReviveConfigModel>(R"({"MaxReviveCount": 2, "MaxRescueCount": 1, "TimeLimitSec": 10})"));
};

TEST_F(DungeonReviveTimerTest, TheCountDownGoesAwayWhenItEndsOrAChoiceIsMade) {
    const Ptr<ReviveTimer> timer = info->StartCountDown();
    ASSERT_TRUE(timer);
    EXPECT_EQ(info->Timer(), timer);
    EXPECT_FLOAT_EQ(timer->TimeLeft(), 10);
    // One step past the limit is enough: 10 - 10.5 falls below zero.
    timer->Update(10.5f);
    EXPECT_FALSE(info->Timer()) << "an ended count-down is gone";

    info->StartCountDown();
    info->PreRevive();
    EXPECT_FALSE(info->Timer());

    info->StartCountDown();
    info->OnRevive();
    EXPECT_FALSE(info->Timer());
    EXPECT_EQ(info->GetCurrentReviveCount(), 1);

    info->StartCountDown();
    info->OnRescue();
    EXPECT_FALSE(info->Timer());
    EXPECT_EQ(info->GetCurrentRescueCount(), 1);
}

TEST_F(DungeonReviveTimerTest, ARescueHoldsTheCountDownWhileItLasts) {
    info->BeginRescue();
    EXPECT_FALSE(info->Timer()) << "nothing to hold without a count-down";
    const Ptr<ReviveTimer> timer = info->StartCountDown();
    info->BeginRescue();
    timer->Update(20);
    EXPECT_FLOAT_EQ(timer->TimeLeft(), 10);
    EXPECT_EQ(info->Timer(), timer);
    // One EndRescue is enough after two BeginRescue calls, and the 20 held seconds are not caught
    // up: 10 - 4 leaves 6.
    info->EndRescue();
    timer->Update(4);
    EXPECT_FLOAT_EQ(timer->TimeLeft(), 6);
}

} // namespace
} // namespace Velk
