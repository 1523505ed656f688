#include "actors/character/Character.h"
#include "actors/enemies/EnemyInstancePool.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/targeting/Targeting.h"
#include "combat/damage/Dead.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "framework/futures/Future.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/Frames.h"
#include "support/game/SampleMap.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// A free-walk field whose one group's leader, a threat, runs away.
class EnemyRunAwayTest : public testing::Test {
public:
    void SetUp() override {
        EnemyInstancePool::BuildSource = [](const Ptr<EnemyUnitModel>&) {
            const Handle<Character> character = SceneObject::Create("Enemy")->AddComponent<Character>();
            character->InitFields();
            character->AttachDead(Make<Dead>());
            return Future<Handle<Character>>::FromValue(character);
        };
        const Handle<SceneObject> root = SceneObject::Create("Play");
        // The quest's timers run once a map is up.
        ASSERT_TRUE(StartSampleMap(MapType::Field, root)->Initialized());
        const auto stage = Record<QuestStageModel>(
            R"({"QuestType": 3, "StageType": 1, "FreeWalkQuestStage": {"EnemyRunAwayTime": 5}})");
        root->AddComponent<QuestManager>()->InitalizeQuest(stage, nullptr, nullptr, nullptr);
        root->AddComponent<QuestEventManager>()->SetupQuestEvent(stage, Record<QuestCurrentFloorModel>());
        manager = root->AddComponent<EnemyManager>();
        const auto group = Record<MapEnemyGroupModel>(R"({"No": 1, "CanRunAway": true, "MapEnemyPopPoints": [
            {"No": 1, "RelativePosition": {"x": 5, "y": 0, "z": 5}, "EnemyUnits": [
                {"MapEnemyId": 1, "EnemyId": 7, "GroupNo": 1, "PopCount": 2, "EnemyUniqueIds": [11, 12],
                 "Impression": 11}]}]})");
        manager->StartRoutine(manager->Initialize({group}, {}, true, false));
        manager->StartRoutine(manager->InitialPop());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitalized; }));
        ASSERT_EQ(manager->EnemyList().size(), 2u);
        runner = manager->EnemyList().at(0)->IsLeader ? manager->EnemyList().at(0) : manager->EnemyList().at(1);
        ASSERT_TRUE(runner->IsRunAway());
    }

    Handle<EnemyManager> manager;
    Ptr<EnemyPopState> runner;
};

// The escape clears the run-away flag before it lets go of the character; the targeting handlers that the slot bound
// must go anyway, or the pool hands a character still bound to this slot to another.
TEST_F(EnemyRunAwayTest, AnEscapedRunnerLeavesNoHandlerOnItsCharacter) {
    const Handle<Character> body = runner->Enemy;
    const Ptr<Targeting> targeting = body->GetTargeting();
    ASSERT_EQ(targeting->onSetObjectTarget.Count(), 1u);
    ASSERT_EQ(targeting->onSetPointTarget.Count(), 1u);
    runner->OnEscapeEnemy(true);
    EXPECT_TRUE(runner->IsDead);
    EXPECT_FALSE(runner->IsRunAway());
    EXPECT_EQ(targeting->onSetObjectTarget.Count(), 0u);
    EXPECT_EQ(targeting->onSetPointTarget.Count(), 0u);
}

// A runner that loses its target counts down its run-away time and escapes.
TEST_F(EnemyRunAwayTest, ALivingRunnerEscapesWhenItsCountdownEnds) {
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->InitFields();
    int escapes = 0;
    manager->onBeginEscapeEnemy.Add([&](const Ptr<EnemyPopState>&) { ++escapes; });
    const Ptr<Targeting> targeting = runner->Enemy->GetTargeting();
    targeting->SetTarget(Handle<ITargetable>(player.Get()));
    targeting->SetTarget(Vector3(1, 0, 1));
    RunSeconds(4);
    EXPECT_EQ(escapes, 0);
    RunSeconds(2);
    EXPECT_EQ(escapes, 1);
    EXPECT_TRUE(runner->IsDead);
}

// A runner's countdown makes a living runner escape; a dead one must keep its defeat, whether its countdown was asked
// for after its death (by its release) or was already running when it died.
void ExpectTheDeadRunnerStaysDefeated(EnemyRunAwayTest& test, bool isCountingWhenDying) {
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->InitFields();
    int escapes = 0;
    test.manager->onBeginEscapeEnemy.Add([&](const Ptr<EnemyPopState>&) { ++escapes; });
    const Ptr<EnemyPopState> runner = test.runner;
    const Handle<Character> body = runner->Enemy;
    const Ptr<Targeting> targeting = body->GetTargeting();
    targeting->SetTarget(Handle<ITargetable>(player.Get()));
    if (isCountingWhenDying) {
        targeting->SetTarget(Vector3(1, 0, 1));
    }
    body->onDied();
    // The end of its death motion releases it.
    body->GetDead()->InvokeOnEndMotion(body);
    ASSERT_TRUE(runner->IsDead);
    ASSERT_TRUE(runner->IsDefeat);
    // Well past the run-away time of 5 s.
    RunSeconds(8);
    EXPECT_EQ(escapes, 0);
    EXPECT_TRUE(runner->IsDefeat) << "the escape took back its defeat";
}

TEST_F(EnemyRunAwayTest, ARunnerReleasedAfterItsDeathNeverEscapes) {
    ExpectTheDeadRunnerStaysDefeated(*this, false);
}

TEST_F(EnemyRunAwayTest, ARunnerCountingDownAsItDiesNeverEscapes) {
    ExpectTheDeadRunnerStaysDefeated(*this, true);
}

} // namespace
} // namespace Velk
