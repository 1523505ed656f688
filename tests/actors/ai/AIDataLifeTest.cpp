#include "actors/ai/AIBuilder.h"
#include "actors/ai/AIController.h"
#include "actors/ai/AIData.h"
#include "actors/ai/AINode.h"
#include "actors/ai/VelkBehaviourTree.h"
#include "actors/ai/director/GroupAI.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/futures/Future.h"
#include "framework/visualscripting/Blackboard.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"

namespace Velk::AI {
namespace {

using namespace Testing;

/// What the node of the tree below does when it runs: once, then it only succeeds. It counts its runs.
std::function<void()> duringTick;
int runs = 0;

struct LifeEndingNodeParam;

class LifeEndingNode final : public InstantTask<LifeEndingNodeParam> {
    bool DoTask() override {
        ++runs;
        if (duringTick) {
            std::exchange(duringTick, nullptr)();
        }
        return true;
    }
};

struct LifeEndingNodeParam final : ParamOf<LifeEndingNode, TaskParam> {};

VELK_REGISTER(LifeEndingNodeParam) {
    RegisterBehaviour(type, {"Test/LifeEndingNode"});
}

/// What a broken node raises, when the case asks for one.
void RaiseIf(bool raises) {
    if (raises) {
        throw Engine::InvalidOperationException("a broken node");
    }
}

/// Three frames, in one of which the enemy thinks and its node runs what duringTick holds; a node that raised is
/// reported once.
void ThinkThreeFrames(bool raises) {
    if (raises) {
        ExpectError("stops thinking: a broken node");
    }
    RunFrames(3);
    duringTick = nullptr;
}

/// A tree of the one node above, under its own name.
Ptr<VelkBehaviourTree> LoadLifeEndingTree(const std::string& name) {
    Resources::Add(name + ".json", R"({"type": "Velk.AI.VelkBehaviourTree", "root":
        {"type": "Nivora.BT.RootParam", "child": {"type": "LifeEndingNodeParam"}}})");
    return Resources::Load<VelkBehaviourTree>(name);
}

/// An enemy with a parameter of its own, and so a unique id by which it thinks.
Handle<Character> MakeEnemy() {
    const Handle<Character> enemy = SceneObject::Create("Enemy")->AddComponent<Character>();
    enemy->InitFields();
    enemy->SetParameter(nullptr, EnemyParameter::CreateFrom(Ptr<EnemyUnitModel>()), nullptr);
    return enemy;
}

TEST(AIDataLifeTest, ANodeThatEndsItsAIsLifeDuringTheTickEndsThatThinkingAndTheFrameGoesOn) {
    const auto tree = LoadLifeEndingTree("LifeEndingTree");
    struct Case {
        const char* name;
        int32_t acceleration;
        bool raises;
        bool replaced;
    };
    for (const Case& c : {Case{"released", 0, false, false}, Case{"released with ticks to go", 2, false, false},
                          Case{"released, then raising", 0, true, false}, Case{"given other data", 2, false, true}}) {
        SCOPED_TRACE(c.name);
        const Handle<Character> enemy = MakeEnemy();
        const Handle<AIController> controller = enemy->GetSceneObject()->AddComponent<AIController>();
        Weak<AIData> first;
        {
            // Only the controller holds the data, as for an enemy whose tree cannot be rewound.
            const auto data = Make<AIData>();
            data->Set(enemy, 101, 1, tree, Make<Nivora::VisualScripting::Blackboard>(), false);
            data->ThinkingAcceleration = c.acceleration;
            controller->Initialize(data);
            controller->SetupAI();
            ASSERT_TRUE(data->Eval);
            first = data;
        }
        int ran = 0;
        runs = 0;
        duringTick = [&] {
            ++ran;
            if (c.replaced) {
                const auto next = Make<AIData>();
                next->Set(enemy, 102, 0, tree, Make<Nivora::VisualScripting::Blackboard>(), false);
                controller->Release();
                controller->Initialize(next);
            } else {
                controller->Release();
            }
            RaiseIf(c.raises);
        };
        ThinkThreeFrames(c.raises);
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(runs, 1) << "a released AI thinks on in the ticks left to its frame";
        EXPECT_FALSE(first) << "the released data outlives its tick";
        if (c.replaced) {
            ASSERT_TRUE(controller->Data());
            EXPECT_EQ(controller->Data()->EnemyId(), 102);
        } else {
            EXPECT_FALSE(controller->Data());
        }
        DestroyImmediately(enemy->GetSceneObject());
    }
}

// The data keeps the evaluator that ticks without a share of its own: one that a node replaces during its own tick
// finishes that tick, goes once it returns, and the ticks left to the frame are the new one's.
TEST(AIDataLifeTest, AnEvaluatorReplacedDuringItsOwnTickFinishesItAndTheNewOneTakesTheTicksLeft) {
    const auto tree = LoadLifeEndingTree("ReplacedTree");
    struct Case {
        const char* name;
        int32_t acceleration;
        int replacements;
        bool raises;
    };
    for (const Case& c : {Case{"once", 0, 1, false}, Case{"once, with ticks to go", 2, 1, false},
                          Case{"twice in the same tick", 2, 2, false}, Case{"once, then raising", 2, 1, true}}) {
        SCOPED_TRACE(c.name);
        const Handle<Character> enemy = MakeEnemy();
        const Handle<AIController> controller = enemy->GetSceneObject()->AddComponent<AIController>();
        const auto data = Make<AIData>();
        data->Set(enemy, 101, 1, tree, Make<Nivora::VisualScripting::Blackboard>(), false);
        data->ThinkingAcceleration = c.acceleration;
        controller->Initialize(data);
        controller->SetupAI();
        std::vector<Weak<Nivora::BT::Evaluator>> replaced;
        runs = 0;
        duringTick = [&] {
            for (int i = 0; i < c.replacements; ++i) {
                replaced.emplace_back(data->Eval);
                data->Start(Make<Nivora::BT::Evaluator>(tree, data->Blackboard));
            }
            RaiseIf(c.raises);
        };
        ThinkThreeFrames(c.raises);
        ASSERT_EQ(replaced.size(), static_cast<std::size_t>(c.replacements));
        for (const Weak<Nivora::BT::Evaluator>& gone : replaced) {
            EXPECT_FALSE(gone) << "a replaced evaluator goes once its tick is over";
        }
        ASSERT_TRUE(data->Eval);
        const int ticksLeft = c.raises ? 0 : c.acceleration;
        EXPECT_EQ(data->Eval->TickCount(), ticksLeft) << "the new evaluator ticks in the ticks left to the frame";
        EXPECT_EQ(runs, 1 + ticksLeft);
        DestroyImmediately(enemy->GetSceneObject());
    }
}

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
