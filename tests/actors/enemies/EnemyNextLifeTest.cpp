#include "actors/ai/AIData.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/ai/VelkBehaviourTree.h"
#include "actors/ai/director/GroupAI.h"
#include "actors/ai/perception/AISearchOperation.h"
#include "actors/ai/perception/ViewInfo.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/hate/PlayerHateModule.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/Targeting.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/registry/Database.h"
#include "engine/content/Resources.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/Blackboard.h"
#include "ingame/LayerDefine.h"
#include "support/engine/Frames.h"
#include "support/game/SampleEnemyGround.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// Two sample enemies of one spawn point, which stream in and out as the player comes and goes, and hunt it when it is
/// near.
class EnemyNextLifeTest : public testing::Test {
protected:
    void SetUp() override {
        player = SampleEnemyGround(400);
        Away();
        manager = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
        // The spawn point lies in the cell of the origin, which streams in while the player is within the cells
        // around it.
        manager->StartRoutine(manager->Initialize({Record<MapEnemyGroupModel>(R"({"No": 1, "MapEnemyPopPoints": [
            {"No": 1, "RelativePosition": {"x": 0, "y": 0, "z": 0}, "Radius": 3, "EnemyUnits": [{"MapEnemyId": 1,
            "EnemyId": 101, "GroupNo": 1, "PopCount": 2, "EnemyUniqueIds": [11, 12], "Hp": 1000000,
            "ScaleFactor": 1, "ModelId": 101, "MotionId": 101, "SequenceId": 101}]}]})")},
                                                  {}, true, false));
        manager->StartRoutine(manager->InitialPop());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitalized; }));
    }

    void Near() { player->GetTransform()->SetPosition({0, 0, 8}); }
    /// Beyond the enemies' search range, in their cell.
    void Away() { player->GetTransform()->SetPosition({40, 0, 0}); }

    std::vector<Handle<EnemyController>> Pop() {
        Away();
        EXPECT_TRUE(RunUntil([this] { return manager->LiveEnemyCount() == 2; }));
        std::vector<Handle<EnemyController>> controllers;
        for (const Ptr<EnemyPopState>& slot : manager->EnemyList())
            controllers.push_back(slot->Enemy->GetSceneObject()->GetComponent<EnemyController>());
        return controllers;
    }

    void Vanish() {
        player->GetTransform()->SetPosition({400, 0, 0});
        EXPECT_TRUE(RunUntil([this] { return manager->LiveEnemyCount() == 0; }));
        RunSeconds(1);
    }

    static bool Chases(const Handle<EnemyController>& controller) {
        return controller->Owner() && controller->Owner()->GetTargeting() &&
               controller->Owner()->GetTargeting()->TargetCharacter();
    }

    Handle<ResourceManager> assets = StartAssets();
    Handle<Character> player;
    Handle<EnemyManager> manager;
};

// What an enemy of the sample tree thought in its last life is gone in the next, which thinks with the same data,
// evaluators and view made over: it waits, notices the player and hunts it as it did the first time.
TEST_F(EnemyNextLifeTest, AnEnemyBackFromThePoolThinksWithItsOldMindStartedAfresh) {
    const std::vector<Handle<EnemyController>> first = Pop();
    ASSERT_EQ(first.size(), 2u);
    Near();
    ASSERT_TRUE(RunUntil([&] { return Chases(first[0]) && Chases(first[1]); })) << "the first life hunts";
    struct Mind {
        Ptr<AI::AIData> data;
        Ptr<Nivora::BT::Evaluator> eval;
        Ptr<AI::ViewInfo> view;
        Ptr<AI::AISearchOperation> search;
        Ptr<Nivora::VisualScripting::Blackboard> blackboard;
    };
    std::vector<Mind> minds;
    for (const Handle<EnemyController>& controller : first) {
        minds.push_back({controller->Data(), controller->Data()->Eval, controller->ViewInfo,
                         controller->SearchOperation, controller->Data()->Blackboard});
        controller->Data()->ThinkingAcceleration = 2;
        controller->Data()->IsAttacking = true;
        controller->Data()->Blackboard->Set("LastLifeMark", 7);
    }
    const Ptr<AI::GroupAI> group = minds[0].data->GetGroup();
    ASSERT_TRUE(group);
    Vanish();
    EXPECT_FALSE(minds[0].data->IsActive);
    EXPECT_FALSE(minds[0].data->GetGroup()) << "a released enemy leaves its group";

    Away();
    const std::vector<Handle<EnemyController>> next = Pop();
    int returned = 0;
    for (const Handle<EnemyController>& controller : next) {
        if (std::ranges::find(first, controller) == first.end()) {
            continue; // a body the pool held from before the first life
        }
        ++returned;
        const auto mind = std::ranges::find(minds, controller->Data(), &Mind::data);
        ASSERT_NE(mind, minds.end()) << "the body came back from the pool with its data";
        const Ptr<AI::AIData>& data = controller->Data();
        EXPECT_EQ(data->Eval, mind->eval) << "its tree is not made again";
        EXPECT_EQ(controller->ViewInfo, mind->view);
        EXPECT_EQ(controller->SearchOperation, mind->search);
        EXPECT_TRUE(data->IsActive);
        EXPECT_EQ(data->Chara, controller->Owner());
        EXPECT_EQ(data->Chara->GetSceneObject(), controller->GetSceneObject());
        EXPECT_EQ(data->ThinkingAcceleration, 0);
        EXPECT_FALSE(data->IsAttacking);
        EXPECT_EQ(data->GetGroup(), group) << "it joins the group of its spawn point again";
        EXPECT_EQ(data->Eval->GetBlackboard(), data->Blackboard);
        if (!data->IsLeader) {
            EXPECT_EQ(data->Blackboard, mind->blackboard) << "a follower takes its last life's board over";
            EXPECT_EQ(data->Blackboard->Parent(), group->RootBlackboard);
            EXPECT_FALSE(data->Blackboard->ContainsKey("LastLifeMark")) << "nothing of the last life is left on it";
            EXPECT_EQ(data->Blackboard->Get<int>("LastLifeMark"), 0);
        }
        EXPECT_TRUE(data->Blackboard->Get<bool>(AI::AI_IS_WAIT_DISCOVERED_KEY));
        EXPECT_FALSE(data->Blackboard->Get<bool>(AI::AI_IS_DISCOVERED_KEY));
    }
    EXPECT_GE(returned, 1) << "a body of the first life came back from the pool";
    if (group->Status.Leader)
        EXPECT_TRUE(group->Status.Leader->IsActive) << "the group's leader is one of this life";

    const auto discovered = [](const Handle<EnemyController>& controller) {
        return controller->Data()->Blackboard->Get<bool>(AI::AI_IS_DISCOVERED_KEY);
    };
    RunFrames(30);
    EXPECT_FALSE(discovered(next[0]) || discovered(next[1])) << "the player is beyond their search range";
    Near();
    EXPECT_TRUE(RunUntil([&] { return discovered(next[0]) && discovered(next[1]); }))
        << "the next life notices the player again";
}

// The search operator ticks the search that it started for its tree: once the controller lets go of that search, it
// finds nothing more, even with the player in reach.
TEST_F(EnemyNextLifeTest, ASearchThatItsControllerLetsGoOfFindsNothingMore) {
    const std::vector<Handle<EnemyController>> enemies = Pop();
    ASSERT_FALSE(enemies.empty());
    RunFrames(30);
    const Handle<EnemyController>& controller = enemies[0];
    const Handle<Character> owner = controller->Owner();
    const Ptr<AI::AISearchOperation> search = controller->SearchOperation;
    ASSERT_TRUE(search && search->IsRunning) << "it searches for the player, who is beyond its search range";
    controller->Release();
    EXPECT_FALSE(search->IsRunning);
    Near();
    RunSeconds(2);
    EXPECT_FALSE(owner->GetTargeting()->TargetCharacter());
}

// A tree with a node whose reset does not clear all it keeps between runs is made again for every life.
TEST(EnemyTreeRewindTest, OnlyATreeOfNodesThatResetWholeIsRewound) {
    const auto load = [](const std::string& name, const std::string& child) {
        Resources::Add(name + ".json", R"({"type": "Velk.AI.VelkBehaviourTree", "root": {"type": "RootParam",
            "child": )" + child + "}}");
        return Resources::Load<AI::VelkBehaviourTree>(name);
    };
    const std::string action = R"({"type": "Velk.AI.ActionTaskParam"})";
    EXPECT_TRUE(load("RewindableTree", R"({"type": "SequenceParam", "children": [)" + action + "]}")->CanRewind());
    EXPECT_FALSE(
        load("CountingTree", R"({"type": "Velk.AI.LockCounterParam", "lockCounter": 2, "child": )" + action + "}")
            ->CanRewind())
        << "a lock counter counts across runs";
}

} // namespace
} // namespace Velk
