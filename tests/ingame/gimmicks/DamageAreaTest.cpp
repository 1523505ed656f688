/*
 * Checks that a damage area hits a character on entry and then at each interval, holds its timer
 * while paused and stops when the character leaves.
 */
#include "actors/character/Character.h"
#include "engine/scene/SceneObject.h"
#include "ingame/gimmicks/hazards/ContinuousDamageGimmickObject.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

/// Counts the hits as the commands that they queue.
struct DamageArea : testing::Test {
    Handle<ContinuousDamageGimmickObject> area =
        SceneObject::Create("Lava")->AddComponent<ContinuousDamageGimmickObject>();
    Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();

    // The count is the present length of the queue, so it equals the hits so far only while no
    // command is taken out of it.
    std::size_t Hits() const { return player->QueuedCommandCount(); }
};

TEST_F(DamageArea, HitsAtOnceAndThenEveryIntervalButNotWhilePaused) {
    ASSERT_TRUE(area->CanInteractByParam(player));
    player->SetStop(true);
    area->BeginInteraction(player, false);
    EXPECT_EQ(Hits(), 1u);
    RunSeconds(1.05);
    EXPECT_EQ(Hits(), 2u);

    area->Pause();
    RunSeconds(3);
    EXPECT_EQ(Hits(), 2u);
    area->Resume();
    // About 0.05 s of the second interval had passed before the pause. This wait brings it to 0.55
    // s and the next to 1.05 s, where the third hit falls.
    RunSeconds(0.5);
    EXPECT_EQ(Hits(), 2u) << "the interval goes on from where the pause stopped it";
    RunSeconds(0.5);
    EXPECT_EQ(Hits(), 3u);

    area->EndInteraction(player, false);
    RunSeconds(2);
    EXPECT_EQ(Hits(), 3u);
    EXPECT_TRUE(area->Inside().empty());
}

TEST_F(DamageArea, IgnoresWhatARemotePlayDoesAndKeepsItsDamageWithoutADungeon) {
    area->BeginInteraction(player, true);
    EXPECT_TRUE(area->Inside().empty());
    RunFrames(2);
    EXPECT_EQ(area->DamageValue(), 30);
}

} // namespace
} // namespace Velk
