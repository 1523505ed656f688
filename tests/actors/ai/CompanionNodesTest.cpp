/*
 * Exercises the nodes that move and turn a companion, one node at a time, by ticking a small
 * behaviour tree built from JSON. The fixture creates a companion and a player character, and Tree
 * hands both to the node through the blackboard. The cases then read the state a tick returns and,
 * for the run, the owner's look limit. Time passes only where RunFrames is called, so ticks made
 * back to back see the same frame.
 */
#include "actors/ai/AIController.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/ai/tasks/CompanionTasks.h"
#include "actors/character/Character.h"
#include "actors/companions/OptionMonsterController.h"
#include "actors/movement/LookDirection.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/Blackboard.h"
#include "support/engine/Frames.h"

namespace Velk::AI {
namespace {

using namespace Testing;
using Nivora::BT::State;

/// A companion standing ten metres from the player's place (the origin, for a controller without a leader).
class CompanionNodesTest : public testing::Test {
protected:
    void SetUp() override {
        owner = SceneObject::Create("Companion")->AddComponent<Character>();
        owner->InitFields();
        owner->GetTransform()->SetPosition({10, 0, 0});
        controller = owner->GetSceneObject()->AddComponent<OptionMonsterController>();
        player = SceneObject::Create("Player")->AddComponent<Character>();
        player->InitFields();
    }

    Ptr<Nivora::BT::Evaluator> Tree(const std::string& node) {
        // The counter gives every tree of a test its own resource name, and the blackboard below
        // is new as well, so a second tree starts without entries left by the first.
        const std::string name = "CompanionTree" + std::to_string(++trees);
        Resources::Add(name + ".json",
                       R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + node + "}}");
        const auto blackboard = Make<Nivora::VisualScripting::Blackboard>();
        blackboard->Set(AI_OWNER_KEY, owner);
        // Stored as a handle to the base class; the same controller goes in again under the next
        // key as its own type.
        blackboard->Set(AI_CTRL_KEY, Handle<AIController>(controller));
        blackboard->Set(AI_OPMON_CTRL_KEY, controller);
        blackboard->Set(AI_LEADER_CHARACTER_KEY, player);
        return Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name), blackboard);
    }

    /// Ticks once a frame until the tree ends, for at most that long.
    State RunFor(const Ptr<Nivora::BT::Evaluator>& tree, double seconds) {
        State state = tree->Tick();
        // The limit counts from after the first tick. A tree still running when it passes gives
        // back Continue, which a caller expecting Success sees as a mismatch.
        const double end = Engine::Clock::Time() + seconds;
        while (state == State::Continue && Engine::Clock::Time() < end) {
            RunFrames(1);
            state = tree->Tick();
        }
        return state;
    }

    Handle<Character> owner;
    Handle<OptionMonsterController> controller;
    Handle<Character> player;
    int trees = 0;
};

TEST_F(CompanionNodesTest, RunningToThePlayerEndsAtTheStopLengthOrTheRunTime) {
    const std::string run = R"({"type": "Velk.AI.MoveToPlayerNodeParam", "stopLength": 2, "runTime": 1})";
    // Far away, it runs until its time is up.
    const auto far = Tree(run);
    EXPECT_EQ(far->Tick(), State::Continue);
    EXPECT_FALSE(owner->Look()->EnableLimit) << "it turns freely while it runs";
    // The 2 s allowed exceed the run time of 1 s, so Success here comes from the node's own time
    // running out at 10 m, well outside the stop length of 2.
    EXPECT_EQ(RunFor(far, 2), State::Success);
    EXPECT_TRUE(owner->Look()->EnableLimit);
    // Arriving within the stop length ends the run at once.
    const auto arriving = Tree(run);
    EXPECT_EQ(arriving->Tick(), State::Continue);
    // No frame runs between the two ticks, so the run time cannot be what ends this one: 1 m is
    // within the stop length of 2.
    owner->GetTransform()->SetPosition({1, 0, 0});
    EXPECT_EQ(arriving->Tick(), State::Success);
    // Already there beside an idle player, there is nothing to do.
    EXPECT_EQ(Tree(run)->Tick(), State::Failure);
}

TEST_F(CompanionNodesTest, ACompanionTurnsToItsTargetButWarpsOnlyToATargetCharacter) {
    EXPECT_EQ(Tree(R"({"type": "Velk.AI.LookToTargetNodeParam"})")->Tick(), State::Success);
    EXPECT_EQ(Tree(R"({"type": "Velk.AI.MoveToTargetOpmonNodeParam"})")->Tick(), State::Failure)
        << "without a target character";
}

} // namespace
} // namespace Velk::AI
