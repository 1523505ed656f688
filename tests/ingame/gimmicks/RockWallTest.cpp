#include "ingame/gimmicks/hazards/RockWallGimmickObject.h"

#include "actors/character/Character.h"
#include "actors/character/InvincibleModule.h"
#include "combat/attack/AttackCollision.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/content/Resources.h"
#include "engine/physics/CharacterController.h"
#include "ingame/map/MapManager.h"
#include "support/engine/Frames.h"
#include "support/game/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// A field whose pool holds rock walls with a safe sphere of radius 3.
struct RockWallTest : testing::Test {
    RockWallTest() {
        map->StartRoutine(
            map->Initialize(Record<MapGenerateInfoModel>(R"({"Map": {"MapId": 1, "Type": 2}})"), nullptr, false));
        EXPECT_TRUE(RunUntil([this] { return map->Initialized(); }));
        Resources::Add("RockWall.json", R"({"RockWallGimmickObject": {"m_SphereCollider": "#"},
            "SphereCollider": {"radius": 3, "isTrigger": true}})");
        map->GetDynamicGimmickController()->SetGimmickPrefab(DynamicGimmickType::RockWall,
                                                             Resources::Load<SceneObject>("RockWall"));
    }

    Handle<RockWallGimmickObject> Raise(Vector3 position) {
        return map->GetDynamicGimmickController()
            ->Set(DynamicGimmickType::RockWall, position, Quaternion::Identity(), nullptr)
            .As<RockWallGimmickObject>();
    }

    Handle<Character> Walker(Vector3 position) {
        const Handle<SceneObject> actor = SceneObject::Create("Walker");
        actor->AddComponent<CharacterController>();
        const Handle<Character> character = actor->AddComponent<Character>();
        character->InitFields();
        character->AttachInvincibleModule(Make<InvincibleModule>());
        character->Initialize();
        actor->GetTransform()->SetPosition(position);
        return character;
    }

    Handle<AttackColliderCache> attacks = SceneObject::Create("Attacks")->AddComponent<AttackColliderCache>();
    Handle<MapManager> map = SceneObject::Create("Map")->AddComponent<MapManager>();
};

TEST_F(RockWallTest, PushesCharactersOutOfItsBodyAndAdmitsThemOnlyOnceInstalled) {
    const Handle<RockWallGimmickObject> wall = Raise({4, 0, 6});
    ASSERT_TRUE(wall);
    const Handle<Character> atCentre = Walker({4, 0, 6});
    EXPECT_FALSE(wall->CanInteractByParam(atCentre)) << "still installing";
    RunFrames(2);
    const Vector3 moved = atCentre->GetPosition() - Vector3{4, 0, 6};
    EXPECT_NEAR(moved.x, 0, 1e-3f);
    EXPECT_NEAR(moved.z, 3, 1e-2f) << "the full radius along +z from the very centre";

    RunFrames(2);
    ASSERT_TRUE(wall->IsEnable());
    const Handle<Character> near = Walker({5, 0, 6});
    EXPECT_TRUE(wall->CanInteractByParam(near));
    RunFrames(2);
    EXPECT_NEAR((near->GetPosition() - Vector3{4, 0, 6}).Magnitude(), 3, 1e-2f) << "out to the rim along its offset";
    near->SetGroupType(CharacterGroup::Enemy);
    EXPECT_FALSE(wall->CanInteractByParam(near)) << "another group is pushed but not sheltered";
}

TEST_F(RockWallTest, AnExplosionTakesTheShelterAwayAndGivesTheWallBack) {
    const Handle<RockWallGimmickObject> wall = Raise({0, 0, 0});
    RunFrames(2);
    const Handle<Character> sheltered = Walker({1, 0, 0});
    wall->BeginInteraction(sheltered, false);
    EXPECT_TRUE(sheltered->GetInvincibleModule()->ContaionsInvincibleAttackId(RockWallGimmickObject::ATTACK_ID_WHOLE));
    int destroyed = 0;
    wall->onDestroy.Add(wall, [&destroyed](const Handle<RockWallGimmickObject>&) { ++destroyed; });
    const int idleVolumes = attacks->IdleCount();

    wall->Explosion(0);
    RunFrames(2);
    EXPECT_FALSE(sheltered->GetInvincibleModule()->ContaionsInvincibleAttackId(RockWallGimmickObject::ATTACK_ID_WHOLE));
    EXPECT_FALSE(wall->GetSceneObject()->IsActiveSelf()) << "back in the pool";
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(attacks->IdleCount(), idleVolumes + 1) << "its damage volume went back";
    EXPECT_EQ(map->GetDynamicGimmickController()->GetGimmickCount(DynamicGimmickType::RockWall), 0);
}

} // namespace
} // namespace Velk
