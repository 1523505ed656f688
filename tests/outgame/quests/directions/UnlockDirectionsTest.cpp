#include "outgame/quests/directions/UIUnlockBeltDirection.h"
#include "outgame/quests/directions/UIUnlockRankDirection.h"

#include "app/scenes/AppGameSceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/scene/SceneEvents.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;
using Event = UIUnlockBeltDirection::DelayCallSceneEvent;

TEST(UnlockDirectionsTest, HardOpenedForARankHasItsOwnText) {
    StartScreens();
    EXPECT_EQ(UIUnlockRankDirection::RankText(5, QuestDifficulty::Hard), "Hard unlocked for rank 5!");
    EXPECT_EQ(UIUnlockRankDirection::RankText(5, QuestDifficulty::Normal), "Rank 5 unlocked!");
    EXPECT_EQ(UIUnlockRankDirection::RankText(5, QuestDifficulty::Easy), "Rank 5 unlocked!") << "no difficulty named";
}

TEST(UnlockDirectionsTest, DelayedEventsComeInTheOrderOfTheirDelaysEqualOnesAsGiven) {
    const std::vector<Event> sorted =
        UIUnlockBeltDirection::SortedByDelay({{"late", 1.0f}, {"first", 0.5000001f}, {"second", 0.5f}, {"zero", 0}});
    std::vector<std::string> names;
    for (const Event& each : sorted)
        names.push_back(each.m_EventName);
    EXPECT_EQ(names, (std::vector<std::string>{"zero", "first", "second", "late"}));
}

} // namespace
} // namespace Velk
