#include "PlayRig.h"
#include "app/root/GameCommonScene.h"
#include "app/root/RootScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameSituationManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;
using Event = InGameSituationManager::Event;

/// The in-game scene on top of the stack, as play enters it.
struct InGameSceneEncountersTest : PlayScreenTest {
    /// Monitoring starts and stops, as it does with each quest of a trip from home.
    static void Monitor(Event start, Event stop) {
        AppGameSceneManager::I()->Dispatch(start);
        RunFrames(10);
        AppGameSceneManager::I()->Dispatch(stop);
        RunFrames(10);
    }
};

// The scene lives from home to quest and back: each monitoring's HUD part, and what would tear it down at the
// scene's finish, go when the monitoring stops, so that trips leave nothing behind.
TEST_F(InGameSceneEncountersTest, MonitoringThatStartsAndStopsLeavesNothingBehind) {
    for (const auto& [start, stop] :
         {std::pair{Event::StartMonitorEnemySizeEncount, Event::StopMonitorEnemySizeEncount},
          std::pair{Event::StartMonitorFirstEncountMonster, Event::StopFirstEncountMountMonster}}) {
        Monitor(start, stop);
        const std::size_t before = LiveObjectCount();
        for (int trip = 0; trip < 3; ++trip)
            Monitor(start, stop);
        EXPECT_EQ(LiveObjectCount(), before) << EnumName(start);
    }
}

} // namespace
} // namespace Velk
