#include "actors/character/Character.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/battlelog/EnemyBattleLogModule.h"
#include "engine/scene/SceneObject.h"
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

} // namespace
} // namespace Velk
