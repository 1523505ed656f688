#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/battlelog/EnemyBattleLogModule.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/Dead.h"
#include "combat/damage/WeakPointModule.h"
#include "engine/scene/SceneObject.h"
#include "ingame/quests/QuestLogSaveData.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

// The manager outlives every actor: an actor's log that goes must leave its listeners.
TEST(EnemyBattleLogTest, TheReleaseListenerGoesWithTheModuleOrItsActor) {
    const Handle<EnemyManager> manager = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
    const Handle<Character> kept = SceneObject::Create("Kept")->AddComponent<Character>();
    const Handle<Character> destroyed = SceneObject::Create("Destroyed")->AddComponent<Character>();
    kept->InitFields();
    destroyed->InitFields();
    const auto detached = Make<EnemyBattleLogModule>();
    kept->AttachModule(detached);
    destroyed->AttachModule(Make<EnemyBattleLogModule>());
    EXPECT_EQ(manager->onReleaseEnemy.Count(), 2u);

    kept->DetachModule(detached);
    EXPECT_EQ(manager->onReleaseEnemy.Count(), 1u);
    Destroy(destroyed->GetSceneObject());
    RunFrames(2);
    EXPECT_EQ(manager->onReleaseEnemy.Count(), 0u);
}

// What a life counted is stored once, at the start of its death: two breaks and a weak point add 2 and 1, and the
// release after it adds nothing. A body back from the pool counts a life of its own, stored when it is released.
TEST(EnemyBattleLogTest, ALifesBreaksAndWeakPointsAreStoredOnceWhenItEnds) {
    const Handle<EnemyManager> manager = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
    const Handle<Character> enemy = SceneObject::Create("Enemy")->AddComponent<Character>();
    enemy->InitFields();
    enemy->Optional().Break.Attach(Make<BreakModule>());
    enemy->Optional().WeakPoint.Attach(Make<WeakPointModule>());
    enemy->AttachDead(Make<Dead>());
    enemy->AttachModule(Make<EnemyBattleLogModule>());
    const Ptr<BreakModule> gauge = enemy->Optional().Break.Module();
    const Ptr<WeakPointModule> weakPoint = enemy->Optional().WeakPoint.Module();
    const auto slot = Make<EnemyPopState>(nullptr, 1, nullptr, false);
    slot->Enemy = enemy;
    const auto stored = [] {
        const QuestLogSaveData log = QuestLogSaveData::Load();
        return std::pair{log.TotalQuestBreakCount, log.TotalQuestWeakPointBreakCount};
    };
    const auto before = stored();

    gauge->onBreakStart();
    gauge->onBreakStart();
    weakPoint->onBreakWeakMarker();
    EXPECT_EQ(stored(), before) << "nothing is stored while it lives";
    enemy->GetDead()->Activate(DeadReason::Damage);
    EXPECT_EQ(stored(), std::pair(before.first + 2, before.second + 1));
    gauge->onBreakStart();
    manager->onReleaseEnemy(slot, nullptr);
    EXPECT_EQ(stored(), std::pair(before.first + 2, before.second + 1)) << "its death ended the count";

    enemy->Reset();
    gauge->onBreakStart();
    manager->onReleaseEnemy(Make<EnemyPopState>(nullptr, 2, nullptr, false), nullptr);
    EXPECT_EQ(stored(), std::pair(before.first + 2, before.second + 1)) << "another enemy's release";
    manager->onReleaseEnemy(slot, nullptr);
    EXPECT_EQ(stored(), std::pair(before.first + 3, before.second + 1));
}

} // namespace
} // namespace Velk
