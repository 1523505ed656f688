/*
 * Checks how a transition table authored as JSON is matched to the clips a character has. Each
 * test registers a resource, loads it by its name without the extension, and builds the table from
 * a list of named sets. Lookups then return the authored seconds, 0 for a cut, or -1 where nothing
 * matches.
 */
#include "presentation/animation/SerializedAnimationTransitionSet.h"

#include "engine/content/Resources.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

TEST(SerializedAnimationTransitionSetTest, AuthoredTimesComeBeforeTheCutsToIdle) {
    // Entries read from, to, seconds. If the unknown name were taken as any clip, the first entry
    // would match every pair and run to idle would give 9 instead of -1.
    Resources::Add("Times.json", R"({"type": "SerializedAnimationTransitionSet", "transitionInfos": [
        ["missing", "", 9], ["", "run", 0.3], ["attack_002", "idle_001_lp", 0.4]]})");
    const auto named = [](const char* name) { return Make<AnimationSet>(name, Make<AnimationClip>()); };
    const auto idle = named("idle_001_lp"), run = named("run"), slash = named("attack_001"),
               thrust = named("attack_002"), skill = named("op_skill_001");

    const auto table = Resources::Load<SerializedAnimationTransitionSet>("Times")->CreateTransition(
        std::vector{idle, run, slash, thrust, skill});

    EXPECT_EQ(table->GetTransitionSec(slash, run), 0.3f);
    // This clip is an attack too, but its authored 0.4 wins over the cut to idle that the other
    // attack gets.
    EXPECT_EQ(table->GetTransitionSec(thrust, idle), 0.4f);
    EXPECT_EQ(table->GetTransitionSec(slash, idle), 0);
    EXPECT_EQ(table->GetTransitionSec(skill, idle), 0);
    EXPECT_EQ(table->GetTransitionSec(run, idle), -1);
}

TEST(SerializedAnimationTransitionSetTest, EntriesNamingClipsTheCharacterLacksAreDroppedAndALaterNameWins) {
    Resources::Add("Lacking.json", R"({"type": "SerializedAnimationTransitionSet", "default": 0.3, "transitionInfos": [
        ["run_f", "idle_001", 9], ["idle_001", "missing", 8], ["idle_001", "", 0.5], ["walk", "idle_001", 0.1]]})");
    const auto named = [](const char* name) { return Make<AnimationSet>(name, Make<AnimationClip>()); };
    const auto idle = named("idle_001"), walk = named("walk"), laterWalk = named("walk"), slash = named("attack_001");
    const auto table = Resources::Load<SerializedAnimationTransitionSet>("Lacking")->CreateTransition(
        std::vector{idle, walk, slash, laterWalk});

    // The default is kept apart from the lookup: a pair without an entry still gives -1 below, not
    // 0.3.
    EXPECT_EQ(table->DefaultSeconds(), 0.3f);
    EXPECT_EQ(table->GetTransitionSec(idle, walk), 0.5f) << "the entry to a missing clip is gone, to any clip stays";
    EXPECT_EQ(table->GetTransitionSec(walk, idle), 0.1f);
    EXPECT_EQ(table->GetTransitionSec(laterWalk, idle), 0.1f) << "clips of one name match the same entries";
    EXPECT_EQ(table->GetTransitionSec(slash, idle), -1)
        << "an entry from a missing clip is gone, and without \"idle_001_lp\" no attack cuts to idle";
}

} // namespace
} // namespace Velk
