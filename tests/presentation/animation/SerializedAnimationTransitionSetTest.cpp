#include "presentation/animation/SerializedAnimationTransitionSet.h"

#include "engine/content/Resources.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

TEST(SerializedAnimationTransitionSetTest, AuthoredTimesComeBeforeTheCutsToIdle) {
    Resources::Add("Times.json", R"({"type": "SerializedAnimationTransitionSet", "transitionInfos": [
        ["missing", "", 9], ["", "run", 0.3], ["attack_002", "idle_001_lp", 0.4]]})");
    const auto named = [](const char* name) { return Make<AnimationSet>(name, Make<AnimationClip>()); };
    const auto idle = named("idle_001_lp"), run = named("run"), slash = named("attack_001"),
               thrust = named("attack_002"), skill = named("op_skill_001");

    const auto table = Resources::Load<SerializedAnimationTransitionSet>("Times")->CreateTransition(
        std::vector{idle, run, slash, thrust, skill});

    EXPECT_EQ(table->GetTransitionSec(slash, run), 0.3f);
    EXPECT_EQ(table->GetTransitionSec(thrust, idle), 0.4f);
    EXPECT_EQ(table->GetTransitionSec(slash, idle), 0);
    EXPECT_EQ(table->GetTransitionSec(skill, idle), 0);
    EXPECT_EQ(table->GetTransitionSec(run, idle), -1);
}

} // namespace
} // namespace Velk
