/*
 * Runs a whole attack from asset loading to damage: a player unit is built, an enemy is set in
 * front of it, and the unit's attack sequence is played until its hit reaches the enemy's
 * collider. Loading is asynchronous, so frames run until it completes, and the unit gets its
 * status only afterwards. The hit listener must be added before the sequence starts, or the strike
 * could go uncounted.
 */
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/players/PlayerParameter.h"
#include "combat/attack/CharacterHitHandler.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/Dead.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/core/Clock.h"
#include "engine/physics/ShapeColliders.h"
#include "ingame/LayerDefine.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// Attack is 100 and defence 10 on both sides, so the strike has plenty of margin to deal more than
// zero damage.
Ptr<CharacterStatus> Status(int hp) {
    return Make<CharacterStatus>(hp, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0);
}

/// A mounted sample unit swings at a dummy enemy: the swing's sphere event strikes it.
TEST(SampleAttack, AMountedUnitsSwingStrikesTheEnemyInFrontOfIt) {
    const Handle<ResourceManager> assets = StartAssets();
    // The plain swing is the first tap of the combo, which names the attack the unit loads.
    StoreTapCombo(static_cast<int32_t>(MountType::Strike), {0});
    PlayerBuildParam param(1, 1, 1, MountType::Strike, 0, CharacterBodyShape::Middle, MonsterCategory::Normal, nullptr);
    const auto player = Make<PlayerParameter>();
    param.PlayerParameter = player;
    const auto loading = CharacterBuilder::Player(param)->Build(assets);
    // Later lines use the loaded unit, so both checks are assertions that end the test if loading
    // stalls or fails.
    ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
    ASSERT_TRUE(loading->Succeeded()) << loading->GetError().Message();
    const Handle<Character> unit = loading->GetValue();
    unit->SetParameter(Status(500), player, nullptr);
    // The scene has no floor, so gravity would pull the unit away from the height of the enemy's
    // body.
    unit->Physics()->enableGravity = false;
    unit->GetSceneObject()->SetActive(true);
    RunFrames(2);

    const auto enemyObject = SceneObject::Create("Enemy");
    // The enemy is placed along the unit's own forward direction, so the test doesn't depend on
    // which way the unit faces after loading.
    enemyObject->GetTransform()->SetPosition(unit->GetPosition() + unit->GetTransform()->Forward() * 1.5f);
    const auto enemy = enemyObject->AddComponent<Character>();
    enemy->InitFields();
    const auto unitRecord = Record<EnemyUnitModel>(R"({"EnemyId":1,"Hp":1000})");
    enemy->SetParameter(Status(1000), EnemyParameter::CreateFrom(unitRecord), nullptr);
    enemy->AttachDead(Make<Dead>());
    const auto body = SceneObject::Create("Body", enemyObject->GetTransform());
    // The Enemy layer is set on the child that carries the collider. That sphere, raised by 1 and
    // 0.6 in radius, is what the swing has to touch.
    body->SetLayer(LayerDefine::Enemy);
    body->GetTransform()->SetLocalPosition({0, 1, 0});
    body->AddComponent<SphereCollider>()->SetRadius(0.6f);

    int hits = 0;
    unit->CharacterHit()->onHit.Add([&](const HitProcessInfo& hit) {
        ++hits;
        EXPECT_EQ(hit.toCharacter, enemy);
        EXPECT_GT(hit.damageValue->GetValue(), 0);
    });
    // As its tap skill plays it: by the name of the attack.
    ASSERT_TRUE(
        unit->GetSequencePlayer()->Play(MotionKey::Attack, 0, MotionKeyToString::GetPlayerAttackString(0), 0, true, 0));
    // A full second of frames gives the swing time to finish, so a second strike on the same enemy
    // would show up in the count.
    RunSeconds(1);
    EXPECT_EQ(hits, 1) << "one hit per swing";
    EXPECT_LT(enemy->Status()->Hp(), 1000);
}

} // namespace
} // namespace Velk
