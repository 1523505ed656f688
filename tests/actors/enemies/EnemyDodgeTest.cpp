#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/dodge/EnemyDodgeModule.h"
#include "actors/movement/CharacterPhysics.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/BreakModule.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

// A sure dodge arms the module; rising, or falling while broken, the enemy waits, and the first frame it falls
// unbroken it dodges and disarms. Landing before it fell drops a dodge that was armed.
TEST(EnemyDodgeTest, AnArmedEnemyDodgesTheFirstFrameItFallsUnbroken) {
    const Handle<Character> enemy = SceneObject::Create("Enemy")->AddComponent<Character>();
    enemy->InitFields();
    enemy->Optional().Break.Attach(Make<BreakModule>());
    const Ptr<BreakModule> gauge = enemy->Optional().Break.Module();
    gauge->SetParameter(100, 0, 2);
    const auto dodge = Make<EnemyDodgeModule>();
    enemy->AttachModule(dodge);
    EXPECT_FALSE(dodge->IsActive());
    dodge->ReservedDodge(1);
    ASSERT_TRUE(dodge->IsActive());

    enemy->Physics()->SetVelocity({0, 3, 0});
    RunFrames(2);
    EXPECT_TRUE(dodge->IsActive()) << "still rising";
    auto hit = Make<HitProcessInfo>(Make<AttackInfo>(nullptr));
    hit->damageValue = Make<DamageValue>(0, false, AffinityType::None, false);
    hit->damageValue->AddExtraStatusDamage(ExtraStatusType::Break, 100, true);
    gauge->OnDamage(*hit);
    ASSERT_TRUE(gauge->IsBreaking());
    enemy->Physics()->SetVelocity({0, -1, 0});
    RunFrames(2);
    EXPECT_TRUE(dodge->IsActive()) << "falling while broken";
    EXPECT_EQ(enemy->QueuedCommandCount(), 0u);

    ASSERT_TRUE(RunUntil([&] { return !gauge->IsBreaking(); }, 5));
    enemy->Physics()->SetVelocity({0, -1, 0});
    RunFrames(1);
    EXPECT_FALSE(dodge->IsActive()) << "it dodged in the first frame it fell";

    dodge->ReservedDodge(1);
    enemy->onGrounded();
    EXPECT_FALSE(dodge->IsActive()) << "landed first";
}

} // namespace
} // namespace Velk
