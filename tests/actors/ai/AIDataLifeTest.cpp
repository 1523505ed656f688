#include "actors/ai/AIBuilder.h"
#include "actors/ai/AIController.h"
#include "actors/ai/AIData.h"
#include "actors/ai/VelkBehaviourTree.h"
#include "actors/ai/director/GroupAI.h"
#include "actors/character/Character.h"
#include "engine/scene/SceneObject.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/futures/Future.h"
#include "framework/visualscripting/Blackboard.h"
#include "support/engine/Frames.h"
#include "support/game/Assets.h"

namespace Velk::AI {
namespace {

using namespace Testing;

TEST(AIDataLifeTest, AGroupAndItsMembersLetEachOtherGo) {
    Weak<AIData> member;
    Weak<GroupAI> group;
    {
        const auto made = Make<GroupAI>(1);
        made->Initialize();
        const auto data = Make<AIData>();
        data->IsLeader = true;
        made->Assign(data);
        EXPECT_EQ(data->GetGroup(), made);
        member = data;
        group = made;
    }
    EXPECT_FALSE(group);
    EXPECT_FALSE(member) << "the member and its group hold each other";
}

TEST(AIDataLifeTest, TheSampleTreesNodesDoNotKeepTheirAIAlive) {
    StartAssets();
    const auto tree = AIBuilder::LoadBehaviourTree(1, false);
    ASSERT_TRUE(RunUntil([&] { return tree->Completed(); }));
    ASSERT_TRUE(tree->GetValue());

    const Handle<Character> enemy = SceneObject::Create("Enemy")->AddComponent<Character>();
    const Handle<AIController> controller = enemy->GetSceneObject()->AddComponent<AIController>();
    Weak<AIData> released;
    {
        const auto group = Make<GroupAI>(1);
        group->Initialize();
        const auto data = Make<AIData>();
        data->Set(enemy, 101, 1, tree->GetValue(), group->CreateBlackboard(true), true);
        group->Assign(data);
        controller->Initialize(data);
        controller->SetupAI();
        ASSERT_TRUE(data->Eval) << "the tree derives";
        released = data;
    }
    // Every node has prepared itself, the attack task among them, and the tree thinks a few times.
    RunFrames(6);
    ASSERT_TRUE(released);
    controller->Release();
    EXPECT_FALSE(released) << "a node of its tree keeps the AI data alive";
}

} // namespace
} // namespace Velk::AI
