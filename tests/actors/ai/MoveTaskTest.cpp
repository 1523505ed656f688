#include "actors/ai/tasks/MoveTask.h"
#include "actors/ai/tasks/LookDirectionTask.h"
#include "actors/character/Character.h"
#include "actors/movement/LookDirection.h"
#include "actors/targeting/Targeting.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "framework/bt/runtime/Evaluator.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"

namespace Velk {
namespace {

using namespace Testing;
using Nivora::BT::State;

/// An enemy at (3, 0, 0) turned to face +x, and a target at the origin.
struct MoveTaskTest : testing::Test {
    MoveTaskTest() {
        owner = Place("Enemy", {3, 0, 0});
        owner->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        target = Place("Player", {0, 0, 0});
        blackboard->Set<Handle<Character>>(AI::AI_OWNER_KEY, owner);
        blackboard->Set<AI::TargetRef>(AI::AI_TARGET_KEY, AI::ToTargetRef(target.Get()));
    }

    static Handle<Character> Place(const std::string& name, Vector3 position) {
        const Handle<SceneObject> object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        const Handle<Character> character = object->AddComponent<Character>();
        character->InitFields();
        return character;
    }

    /// A tree of one move node, started by its first tick.
    void Start(const std::string& points, const std::string& settings = {}, float playMaxTime = 30) {
        static int files = 0;
        const std::string name = "MoveTree" + std::to_string(++files);
        Resources::Add(name + ".json", R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child":
            {"type": "Velk.AI.MoveTaskParam", "playMaxTime": )" +
                                           std::to_string(playMaxTime) + R"(, "controlPointInfo": [)" + points + "]" +
                                           settings + "}}}");
        RunFrames(1);
        evaluator = Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name), blackboard);
        state = evaluator->Tick();
    }

    Vector3 PointTarget() const { return owner->GetTargeting()->TargetPoint(); }

    Ptr<Nivora::VisualScripting::Blackboard> blackboard = Make<Nivora::VisualScripting::Blackboard>();
    Ptr<Nivora::BT::Evaluator> evaluator;
    State state = State::Invalid;
    Handle<Character> owner;
    Handle<Character> target;
};

std::string Point(const std::string& axis, const std::string& origin, const std::string& relative, float length) {
    return Format(R"({{"axis": "{0}", "origin": "{1}", "relative": "{2}", "length": {3}}})", axis, origin, relative,
                  length);
}

TEST_F(MoveTaskTest, EachPointLiesAtItsOffsetFromItsOriginAlongLocalOrWorldAxes) {
    // Facing +x, the enemy's right is -z. Left and Right lie on the opposite sides of the left and right corners.
    struct Case {
        const char* axis;
        const char* origin;
        const char* relative;
        Vector3 expected;
    };
    const Case cases[] = {
        {"World", "MyPosition", "TopLeft", {1, 0, 2}},
        {"World", "MyPosition", "TopCenter", {3, 0, 2}},
        {"World", "MyPosition", "TopRight", {5, 0, 2}},
        {"World", "MyPosition", "Left", {5, 0, 0}},
        {"World", "MyPosition", "Center", {3, 0, 0}},
        {"World", "MyPosition", "Right", {1, 0, 0}},
        {"World", "MyPosition", "BottomLeft", {1, 0, -2}},
        {"World", "MyPosition", "BottomCenter", {3, 0, -2}},
        {"World", "MyPosition", "BottomRight", {5, 0, -2}},
        {"Local", "MyPosition", "TopRight", {5, 0, -2}},
        {"Local", "MyPosition", "Left", {3, 0, -2}},
        {"World", "TargetPosition", "TopCenter", {0, 0, 2}},
        // Mirrored through the enemy: 2 × (3, 0, 0) − (0, 0, 2).
        {"World", "OppositeMyTargetPosition", "TopCenter", {6, 0, -2}},
    };
    for (const Case& each : cases) {
        Start(Point(each.axis, each.origin, each.relative, 2));
        ASSERT_EQ(state, State::Continue) << each.axis << " " << each.origin << " " << each.relative;
        EXPECT_TRUE(IsNear(PointTarget(), each.expected)) << each.axis << " " << each.origin << " " << each.relative;
    }
}

TEST_F(MoveTaskTest, APointWithoutItsOriginOrNoPointsFailTheMove) {
    Start(Point("World", "LeaderPosition", "Center", 1));
    EXPECT_EQ(state, State::Failure) << "no leader";
    Start("");
    EXPECT_EQ(state, State::Failure) << "no control points";
}

TEST_F(MoveTaskTest, ACurveIsSampledThreeTimesPerPointWithoutItsEnd) {
    // The curve from the enemy to 6 m ahead of it along x: its samples lie at t = 0, 1/6, ..., 5/6.
    Start(Point("World", "MyPosition", "Center", 0) + "," + Point("Local", "MyPosition", "TopCenter", 6),
          R"(, "Type": "Bezier")");
    ASSERT_EQ(state, State::Continue);
    EXPECT_TRUE(IsNear(PointTarget(), {3, 0, 0}));
    for (int sample = 1; sample < 6; ++sample) {
        // The enemy stands within reach of each sample in turn, so every tick passes on to the next.
        owner->GetTransform()->SetPosition(PointTarget());
        evaluator->Tick();
        EXPECT_TRUE(IsNear(PointTarget(), {3 + static_cast<float>(sample), 0, 0})) << sample;
    }
    owner->GetTransform()->SetPosition(PointTarget());
    evaluator->Tick();
    EXPECT_EQ(evaluator->Tick(), State::Success);
}

// Three points far ahead of an enemy that stands still, in 3 s: each point has its second, counted one frame time a
// tick, and is passed once that second is over.
TEST_F(MoveTaskTest, EachPointIsPassedWhenItsShareOfTheTimeIsCounted) {
    Start(Point("World", "MyPosition", "TopCenter", 20) + "," + Point("World", "MyPosition", "TopCenter", 30) + "," +
              Point("World", "MyPosition", "TopCenter", 40),
          {}, 3);
    ASSERT_EQ(state, State::Continue);
    const int ticksPerPoint = static_cast<int>(std::lround(1 / Engine::Clock::DeltaTime()));
    for (const float ahead : {20.0f, 30.0f, 40.0f}) {
        ASSERT_TRUE(IsNear(PointTarget(), {3, 0, ahead})) << ahead;
        int ticks = 0;
        State now = State::Continue;
        while (now == State::Continue && IsNear(PointTarget(), {3, 0, ahead}) && ticks < 2 * ticksPerPoint) {
            now = evaluator->Tick();
            ++ticks;
        }
        // The last point's pass finishes the move, which succeeds at the next tick.
        EXPECT_NEAR(ticks, ticksPerPoint + (ahead == 40 ? 1 : 0), 1) << ahead;
        EXPECT_EQ(now, ahead == 40 ? State::Success : State::Continue) << ahead;
    }
}

// With a distance to keep to, the enemy that has gone more than 4 m from its start stops there, without a target, for
// one point's time, and the move then succeeds. Its wait motion is one that it does not play yet.
TEST_F(MoveTaskTest, BeyondItsDistanceTheMoveStopsForAPointsTimeThenSucceeds) {
    Start(Point("World", "MyPosition", "TopCenter", 20) + "," + Point("World", "MyPosition", "TopCenter", 40),
          R"(, "playMaxDistance": 4, "waitSequenceType": "Dodge")", 2);
    ASSERT_EQ(state, State::Continue);
    evaluator->Tick();
    ASSERT_TRUE(owner->GetTargeting()->HasTarget());
    owner->GetTransform()->SetPosition({3, 0, 4.5f});
    ASSERT_EQ(evaluator->Tick(), State::Continue);
    EXPECT_FALSE(owner->GetTargeting()->HasTarget()) << "it stops";
    const int ticksPerPoint = static_cast<int>(std::lround(1 / Engine::Clock::DeltaTime()));
    for (int tick = 0; tick < ticksPerPoint - 2; ++tick)
        ASSERT_EQ(evaluator->Tick(), State::Continue) << tick;
    State ended = State::Continue;
    for (int tick = 0; tick < 4 && ended == State::Continue; ++tick)
        ended = evaluator->Tick();
    EXPECT_EQ(ended, State::Success);
    EXPECT_FALSE(owner->GetTargeting()->HasTarget()) << "nothing was saved to put back";
}

TEST_F(MoveTaskTest, TheEndPutsBackOnlyATargetSavedInTheSameRun) {
    const Ptr<Targeting> targeting = owner->GetTargeting();
    targeting->SetTarget(Handle<ITargetable>(target.Get()));
    Start(Point("World", "MyPosition", "Center", 0));
    ASSERT_EQ(state, State::Continue);
    EXPECT_FALSE(targeting->TargetObject()) << "the run aims at its points";
    evaluator->Tick();
    ASSERT_EQ(evaluator->Tick(), State::Success);
    // The saved object, then the saved point, which replaces it.
    EXPECT_TRUE(targeting->HasTarget());
    EXPECT_FALSE(targeting->TargetObject());
    EXPECT_TRUE(IsNear(PointTarget(), target->GetTransform()->Position()));

    targeting->UnsetTarget();
    Start(Point("World", "MyPosition", "Center", 0));
    evaluator->Tick();
    ASSERT_EQ(evaluator->Tick(), State::Success);
    EXPECT_FALSE(targeting->HasTarget()) << "nothing was saved in this run";
}

/// A tree of one look node, ticked once.
State Look(const Ptr<Nivora::VisualScripting::Blackboard>& blackboard, const std::string& settings) {
    static int files = 0;
    const std::string name = "LookTree" + std::to_string(++files);
    Resources::Add(name + ".json", R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child":
        {"type": "Velk.AI.LookDirectionTaskParam")" +
                                       settings + "}}}");
    return Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name), blackboard)->Tick();
}

// The enemy faces +x with its target 3 m behind it, at the origin.
TEST_F(MoveTaskTest, ALookTurnsToItsDirectionAndMayHoldItWithItsLimits) {
    const Ptr<LookDirection> look = owner->Look();
    ASSERT_TRUE(look);
    owner->GetTargeting()->SetTarget(Handle<ITargetable>(target.Get()));
    EXPECT_EQ(Look(blackboard, R"(, "direction": "Back")"), State::Success);
    EXPECT_TRUE(IsNear(look->GetDirection().Normalized(), {-1, 0, 0}));
    EXPECT_FALSE(look->UseTarget);
    EXPECT_FALSE(look->IsSequenceLookDirectionLock);
    EXPECT_FALSE(owner->GetTargeting()->HasTarget()) << "the look clears the owner's target";

    EXPECT_EQ(Look(blackboard, R"(, "direction": "Right", "isSequenceLock": true)"), State::Success);
    EXPECT_TRUE(IsNear(look->GetDirection().Normalized(), {0, 0, -1}));
    EXPECT_TRUE(look->IsSequenceLookDirectionLock);
    EXPECT_TRUE(look->EnableLimit);
    EXPECT_NEAR(look->limitAnglePerSec, 3.14159265f / 2, 1e-5f) << "3 degrees a frame at 30 frames a second";
    EXPECT_NEAR(look->leftLimitCos, -1, 1e-5f);
    EXPECT_NEAR(look->rightLimitCos, -1, 1e-5f);

    EXPECT_EQ(Look(blackboard, R"(, "direction": "ChaseTarget")"), State::Success);
    EXPECT_TRUE(look->UseTarget);
    EXPECT_FALSE(look->IsSequenceLookDirectionLock);

    EXPECT_EQ(Look(blackboard, R"(, "direction": "Leader")"), State::Failure) << "no controller, no leader";
    blackboard->Set<AI::TargetRef>(AI::AI_TARGET_KEY, AI::TargetRef());
    EXPECT_EQ(Look(blackboard, R"(, "direction": "Target")"), State::Failure) << "no target";
}

// A look scope puts the owner's facing and target back as they were when its sub-tree ends.
TEST_F(MoveTaskTest, ALookScopeGivesBackTheTargetAndLetsTheFacingGo) {
    const Ptr<LookDirection> look = owner->Look();
    owner->GetTargeting()->SetTarget(Handle<ITargetable>(target.Get()));
    const std::string scope = R"({"type": "Velk.AI.LookScopeParam", "child": {"type": "Velk.AI.LookDirectionTaskParam",
                                  "direction": "Back", "isSequenceLock": true}})";
    Resources::Add("LookScopeTree.json",
                   R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + scope + "}}");
    const auto evaluator =
        Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>("LookScopeTree"), blackboard);
    EXPECT_EQ(evaluator->Tick(), State::Success);
    EXPECT_EQ(owner->GetTargeting()->TargetObject(), target.Get()) << "the look had cleared it";
    EXPECT_FALSE(look->IsSequenceLookDirectionLock);
    EXPECT_FALSE(look->EnableLimit);
    EXPECT_FALSE(look->UseTarget);
    EXPECT_TRUE(IsNear(look->GetDirection().Normalized(), {1, 0, 0})) << "it faces where it faces now";
}

} // namespace
} // namespace Velk
