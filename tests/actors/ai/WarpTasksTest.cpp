/*
 * Runs the behaviour tree nodes that choose a warp point or change the speed, each as the only
 * child of a small tree written as JSON and ticked once. A node finds the owner, and the target if
 * there is one, on the blackboard. The choice is read back from the setting of the owner's warp
 * module, which lasts from one run to the next within a test.
 */
#include "actors/ai/tasks/WarpTasks.h"
#include "actors/ai/tasks/MoveTask.h"
#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/Speed.h"
#include "actors/movement/WarpModule.h"
#include "engine/content/Resources.h"
#include "engine/physics/ShapeColliders.h"
#include "framework/bt/runtime/Evaluator.h"
#include "ingame/LayerDefine.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"

namespace Velk {
namespace {

using namespace Testing;

/// A target at the origin on a floor whose top is 0.25 high, and an enemy 3 m away along x.
struct WarpTasksTest : testing::Test {
    // The floor is 1 thick about y -0.25, so its top is at 0.25, where both characters stand. Only
    // the owner goes on the blackboard; a test that needs a target calls AimAtTarget first.
    WarpTasksTest() {
        const Handle<SceneObject> floor = SceneObject::Create("Floor");
        floor->SetLayer(LayerDefine::Ground);
        floor->GetTransform()->SetPosition({0, -0.25f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
        owner = Place("Enemy", {3, 0.25f, 0});
        target = Place("Player", {0, 0.25f, 0});
        blackboard->Set<Handle<Character>>(AI::AI_OWNER_KEY, owner);
    }

    Handle<Character> Place(const std::string& name, Vector3 position) {
        const Handle<SceneObject> object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        const Handle<Character> character = object->AddComponent<Character>();
        character->InitFields();
        return character;
    }

    void AimAtTarget() { blackboard->Set<AI::TargetRef>(AI::AI_TARGET_KEY, AI::ToTargetRef(target.Get())); }

    // Each call loads its tree under a new name, so a node is never answered by an earlier one's
    // resource. The evaluator is new too, while blackboard and owner carry over.
    Nivora::BT::State Run(const std::string& node) {
        static int files = 0;
        const std::string name = "WarpTree" + std::to_string(++files);
        Resources::Add(name + ".json",
                       R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + node + "}}");
        RunFrames(1);
        const auto evaluator =
            Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name), blackboard);
        return evaluator->Tick();
    }

    // Null until a warp node has attached the module, so a test runs such a node before it reads
    // the setting.
    const Ptr<WarpModule>& Warp() const { return owner->Optional().Warp.Module(); }

    Ptr<Nivora::VisualScripting::Blackboard> blackboard = Make<Nivora::VisualScripting::Blackboard>();
    Handle<Character> owner;
    Handle<Character> target;
};

TEST_F(WarpTasksTest, TheRelativeWarpStopsAtTheDistanceOrTwoMetresShortOfAWallAndOnlySetsTheWarp) {
    AimAtTarget();
    const std::string node = R"({"type": "Velk.SelectWarpToRelativePositionNodeParam", "distance": 8,
                                 "warpTime": 0.5})";
    ASSERT_EQ(Run(node), Nivora::BT::State::Success);
    // The module was attached by the node, and the enemy has not moved.
    ASSERT_TRUE(Warp());
    // The point lies on the line from the target through the enemy, 8 m from the target and not
    // from the enemy: x is 8, not 11.
    EXPECT_TRUE(IsNear(Warp()->Setting().Point, Vector3(8, 0.25f, 0)));
    EXPECT_FLOAT_EQ(Warp()->Setting().Time, 0.5f);
    EXPECT_TRUE(Warp()->Setting().IgnoreGroundHit);
    EXPECT_TRUE(IsNear(owner->GetTransform()->Position(), Vector3(3, 0.25f, 0)));

    const Handle<SceneObject> wall = SceneObject::Create("Wall");
    wall->SetLayer(LayerDefine::AreaWall);
    // The wall is 1 thick about x 5.5, so its near face is at 5. Two metres short of that gives x
    // 3 in place of 8.
    wall->GetTransform()->SetPosition({5.5f, 2, 0});
    wall->AddComponent<BoxCollider>()->SetSize({1, 4, 20});
    ASSERT_EQ(Run(node), Nivora::BT::State::Success);
    EXPECT_TRUE(IsNear(Warp()->Setting().Point, Vector3(3, 0.25f, 0)));
}

TEST_F(WarpTasksTest, TheWorldWarpChoosesByDistanceWithTheFirstOfEqualsWinning) {
    // A, B and C lie 3, 1 and 1 m from the target; D is the nearest to the enemy.
    const std::string list = R"("positionList": [[3, 0, 0], [0, 0, 1], [-1, 0, 0], [3.5, 0, 2]])";
    struct Case {
        int method;
        Vector3 expected;
    };
    AimAtTarget();
    // Method 0 takes B, the first of the two points 1 m away, and method 1 takes C, the other.
    // Method 2 takes D, about 4 m from the target, and method 3 takes A, right under the enemy.
    for (const Case& c : {Case{0, {0, 0, 1}}, Case{1, {-1, 0, 0}}, Case{2, {3.5f, 0, 2}}, Case{3, {3, 0, 0}}}) {
        ASSERT_EQ(Run(R"({"type": "Velk.SelectWarpToWorldPositionNodeParam", "selectMethod": )" +
                      std::to_string(c.method) + ", " + list + "}"),
                  Nivora::BT::State::Success)
            << c.method;
        EXPECT_TRUE(IsNear(Warp()->Setting().Point, c.expected)) << c.method;
    }
}

TEST_F(WarpTasksTest, TheWarpChoosersFailWithoutATargetOrCandidatesAndKeepTheSettingThen) {
    AimAtTarget();
    // A choice that succeeds leaves a recognisable point behind, which the last check expects to
    // find untouched by the failures.
    ASSERT_EQ(Run(R"({"type": "Velk.SelectWarpToWorldPositionNodeParam", "positionList": [[9, 0, 9]]})"),
              Nivora::BT::State::Success);
    // With a target set, these fail for their lists or methods: method 1 with a single point, no
    // list at all, and a method number outside the four used above.
    for (const std::string& node : {
             std::string(R"({"type": "Velk.SelectWarpToWorldPositionNodeParam", "selectMethod": 1,
                             "positionList": [[1, 0, 1]]})"),
             std::string(R"({"type": "Velk.SelectWarpToWorldPositionNodeParam"})"),
             std::string(R"({"type": "Velk.SelectWarpToWorldPositionNodeParam", "selectMethod": 9,
                             "positionList": [[1, 0, 1]]})"),
         }) {
        EXPECT_EQ(Run(node), Nivora::BT::State::Failure) << node;
    }
    // An empty reference replaces the target under the same key, so the key is present but names
    // nobody.
    blackboard->Set<AI::TargetRef>(AI::AI_TARGET_KEY, AI::TargetRef());
    EXPECT_EQ(Run(R"({"type": "Velk.SelectWarpToRelativePositionNodeParam", "distance": 8})"),
              Nivora::BT::State::Failure);
    EXPECT_EQ(Run(R"({"type": "Velk.SelectWarpToWorldPositionNodeParam", "positionList": [[1, 0, 1]]})"),
              Nivora::BT::State::Failure);
    EXPECT_TRUE(IsNear(Warp()->Setting().Point, Vector3(9, 0, 9)));
}

TEST_F(WarpTasksTest, TheSpeedNodeSetsTheOwnersAngerRate) {
    // This node needs no target, so AimAtTarget is not called.
    ASSERT_EQ(Run(R"({"type": "Velk.ChangeSpeedNodeParam", "speed": 1.5})"), Nivora::BT::State::Success);
    EXPECT_FLOAT_EQ(owner->GetSpeed()->GetBuffSpeedRate(), 1.5f);
}

} // namespace
} // namespace Velk
