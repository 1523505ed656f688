/*
 * Runs an enemy's destruct countdown against a populated manager, first by starting the module
 * directly and then through a behaviour tree task. The fixture pops one enemy from a map group
 * record and counts the manager's escape events, since a countdown that runs out shows up there as
 * an escape. The module tests attach a module, start it, let seconds pass and compare that count
 * with the module's active state. The task tests build a one-node tree over a blackboard, tick it
 * once or twice and look at which module the enemy then carries.
 */
#include "actors/ai/BlackboardKeys.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyInstancePool.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/death/EnemyDestructModule.h"
#include "actors/enemies/death/EnemyDestructTask.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletLauncher.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/registry/Database.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/futures/Future.h"
#include "framework/visualscripting/Blackboard.h"
#include "support/engine/Frames.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// One enemy of kind 7, whose action 10701 has attack id 3, standing in the field.
class EnemyDestructTest : public testing::Test {
protected:
    // The action data and the build source have to be in place before the manager pops anything,
    // because the bodies come from that source. The escape listener goes on last, once the enemy
    // is known to stand in the field.
    void SetUp() override {
        Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(R"({"Enemies": [{"EnemyId": 7,
            "EnemyActions": [{"EnemyActionId": 10701, "AttackId": 3, "AttackActionIds": [31]}]}]})"));
        // The returned future already holds its body, so loading adds no wait of its own to the
        // pop.
        EnemyInstancePool::BuildSource = [](const Ptr<EnemyUnitModel>& unit) {
            const Handle<Character> character = SceneObject::Create("Enemy")->AddComponent<Character>();
            character->InitFields();
            character->SetParameter(CharacterStatus::CreateFrom(*unit, *character), EnemyParameter::CreateFrom(unit),
                                    nullptr);
            return Future<Handle<Character>>::FromValue(character);
        };
        manager = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
        const auto group = Record<MapEnemyGroupModel>(R"({"No": 1, "MapEnemyPopPoints": [
            {"No": 1, "RelativePosition": {"x": 5, "y": 0, "z": 5}, "EnemyUnits": [
                {"MapEnemyId": 1, "EnemyId": 7, "GroupNo": 1, "PopCount": 1, "EnemyUniqueIds": [11], "Hp": 50}]}]})");
        // Both routines advance only as frames run, which is why the flag is polled. If an
        // assertion fails here, GoogleTest skips the test body, so no test goes on without its
        // enemy.
        manager->StartRoutine(manager->Initialize({group}, {}, true, false));
        manager->StartRoutine(manager->InitialPop());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitalized; }));
        ASSERT_EQ(manager->LiveEnemyCount(), 1);
        enemy = manager->EnemyList().at(0)->Enemy;
        manager->onBeginEscapeEnemy.Add([this](const Ptr<EnemyPopState>&) { ++escapes; });
    }

    /// A tree of the one destruct task with these settings, over a blackboard whose owner is the enemy.
    Ptr<Nivora::BT::Evaluator> DestructTree(const std::string& settings) {
        // The counter gives each tree of one test a resource name of its own: the first is stored
        // as DestructTree1.json and loaded as DestructTree1.
        const std::string name = "DestructTree" + std::to_string(++trees);
        // The settings are spliced in as bare JSON members after a comma, so they need at least
        // one member and no braces around them.
        Resources::Add(name + ".json", R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child":
            {"type": "Velk.AI.EnemyDestructTaskParam", )" +
                                           settings + "}}}");
        const auto blackboard = Make<Nivora::VisualScripting::Blackboard>();
        blackboard->Set(AI::AI_OWNER_KEY, enemy);
        return Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name), blackboard);
    }

    Handle<EnemyManager> manager;
    Handle<Character> enemy;
    // Counts begun escapes; it stays 0 when the enemy dies before its countdown ends.
    int escapes = 0;
    int trees = 0;
};

// With a countdown of 1 second, the check at 0.5 finds it still running and the one at 1.5 finds
// the enemy gone, with one escape raised and no live enemy left.
TEST_F(EnemyDestructTest, TheCountdownTakesTheEnemyOffTheMapWhenItRunsOut) {
    const auto module = Make<EnemyDestructModule>();
    enemy->AttachModule(module);
    EXPECT_FALSE(module->IsActive()) << "off until started";
    module->Start(1, nullptr, nullptr);
    RunSeconds(0.5);
    EXPECT_EQ(escapes, 0);
    EXPECT_TRUE(module->IsActive());
    // Without a loaded bullet there is no shot, but the enemy still leaves.
    RunSeconds(1);
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(manager->LiveEnemyCount(), 0);
    EXPECT_FALSE(module->IsActive());
}

/// Remembers where each bullet was shot from.
class ShotPlaces final : public IBulletLauncher {
public:
    // Keeps the position and answers with a null handle, so a test can read where the blast began
    // without any bullet in the scene.
    Handle<BulletObject> Shot(const Ptr<BulletStatus>&, const Ptr<BulletData>&, const Vector3& position,
                              const Quaternion&) override {
        from.push_back(position);
        return nullptr;
    }

    std::vector<Vector3> from;
};

// The enemy blows up where it stands, even while a point of its model stands in for it as a target elsewhere.
TEST_F(EnemyDestructTest, TheBlastGoesOffWhereTheEnemyStandsNotAtItsStandIn) {
    enemy->RootTransform()->SetPosition({5, 0, 5});
    StandIn(*enemy, {5, 3, 40});
    const auto launcher = Make<ShotPlaces>();
    enemy->SetBulletLauncher(launcher);
    const auto module = Make<EnemyDestructModule>();
    enemy->AttachModule(module);
    module->Start(0.5f, nullptr, Make<BulletData>());
    RunSeconds(1);
    // This has to stop the test on failure, because front() on an empty vector is undefined.
    ASSERT_EQ(launcher->from.size(), 1u);
    EXPECT_EQ(launcher->from.front(), Vector3(5, 0, 5));
    EXPECT_EQ(escapes, 1);
}

// The death comes 2 seconds into a countdown of 3. The 2 seconds after it carry the clock to 4,
// past the moment the blast was due, so an escape count of 0 shows that the countdown was really
// dropped.
TEST_F(EnemyDestructTest, AnEnemyKilledDuringItsCountdownDoesNotExplode) {
    const auto module = Make<EnemyDestructModule>();
    enemy->AttachModule(module);
    module->Start(3, nullptr, nullptr);
    RunSeconds(2);
    enemy->onDied();
    EXPECT_FALSE(module->IsActive());
    RunSeconds(2);
    EXPECT_EQ(escapes, 0);
}

// The first tick already succeeds: the task starts the 4 second countdown and does not wait for it
// to end. Restarting lets the same tree run its task again over the same blackboard.
TEST_F(EnemyDestructTest, TheTaskStartsTheCountdownOfOneModuleKeptOnTheBlackboard) {
    const auto evaluator = DestructTree(R"("destructTime": 4, "attackId": 3)");
    EXPECT_EQ(evaluator->Tick(), Nivora::BT::State::Success);
    const Ptr<EnemyDestructModule> module = enemy->GetModule<EnemyDestructModule>();
    ASSERT_TRUE(module);
    EXPECT_TRUE(module->IsActive());
    EXPECT_EQ(module->StartTime(), 4);
    evaluator->Restart();
    EXPECT_EQ(evaluator->Tick(), Nivora::BT::State::Success);
    EXPECT_EQ(enemy->GetModule<EnemyDestructModule>(), module) << "the second run reuses the module";
}

// The enemy's only action has attack id 3, so 9 matches nothing. The task fails before it attaches
// a module, which leaves the enemy as it was.
TEST_F(EnemyDestructTest, ATaskWhoseAttackIdNamesNoActionFailsAtStart) {
    const auto evaluator = DestructTree(R"("destructTime": 4, "attackId": 9)");
    EXPECT_EQ(evaluator->Tick(), Nivora::BT::State::Failure);
    EXPECT_FALSE(enemy->GetModule<EnemyDestructModule>());
}

} // namespace
} // namespace Velk
