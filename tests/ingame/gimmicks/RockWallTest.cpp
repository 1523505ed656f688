/*
 * Follows a rock wall from the moment the map's dynamic gimmick controller raises it to its return
 * to the pool. Each test raises a wall and then runs frames, because installing, pushing and being
 * struck take effect as the frames go by. Characters placed at chosen offsets show the push and
 * the shelter, while hand-built attack volumes play the blows and the bullet. The fixture owns the
 * map, the effect manager and the attack collider cache, so the tests can see the wall and its
 * damage volume handed back.
 */
#include "ingame/gimmicks/hazards/RockWallGimmickObject.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterParameter.h"
#include "actors/character/InvincibleModule.h"
#include "combat/attack/AttackCollision.h"
#include "combat/attack/AttackData.h"
#include "data/battle/AttackRecords.h"
#include "data/enemies/EnemyModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ShapeColliders.h"
#include "framework/futures/Future.h"
#include "ingame/LayerDefine.h"
#include "ingame/map/MapManager.h"
#include "presentation/effects/EffectManager.h"
#include "support/engine/Frames.h"
#include "support/game/SampleMap.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// A field whose pool holds rock walls with a safe sphere of radius 3.
struct RockWallTest : testing::Test {
    RockWallTest() {
        Resources::Add("ef_rock_ignition.json", R"({"ParticleSystem": {"settings": {"loop": true}}})");
        // Answers a template request at once from the resources registered in memory. The future
        // of an unknown name is left unresolved, so a missing effect looks like one that is still
        // loading.
        effects->TemplateSource = [](const AssetPath::AssetPathData& path) -> EffectManager::TemplateLoad {
            const auto load = Make<Future<Ptr<SceneObject>>>();
            if (const auto asset = Resources::Load<SceneObject>(path.AssetName))
                load->Success(asset);
            return load;
        };
        // The sphere sits on the wall's own object, and its radius of 3 is the distance the push
        // checks below measure against.
        Resources::Add("RockWall.json", R"({"RockWallGimmickObject": {"m_SphereCollider": "#",
                "m_IgnitionEffectName": "ef_rock_ignition"},
            "SphereCollider": {"radius": 3, "isTrigger": true}})");
        map->GetDynamicGimmickController()->SetGimmickPrefab(DynamicGimmickType::RockWall,
                                                             Resources::Load<SceneObject>("RockWall"));
    }

    // Goes through the controller instead of creating the wall directly, so the wall is counted
    // there and can be given back with Return. The result is cast, and a test that depends on it
    // asserts the handle first.
    Handle<RockWallGimmickObject> Raise(Vector3 position) {
        return map->GetDynamicGimmickController()
            ->Set(DynamicGimmickType::RockWall, position, Quaternion::Identity(), nullptr)
            .As<RockWallGimmickObject>();
    }

    // Builds a character that can be moved and sheltered. The invincible module goes on before
    // Initialize, and the position is set last, so the character stands exactly where the test
    // wants it when the first frame runs.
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

    // These initialisers run in declaration order and before the constructor body, which already
    // needs both the effect manager and the map.
    Handle<EffectManager> effects = SceneObject::Create("Effects")->AddComponent<EffectManager>();
    Handle<AttackColliderCache> attacks = SceneObject::Create("Attacks")->AddComponent<AttackColliderCache>();
    Handle<MapManager> map = StartSampleMap();
};

TEST_F(RockWallTest, PushesCharactersOutOfItsBodyAndAdmitsThemOnlyOnceInstalled) {
    const Handle<RockWallGimmickObject> wall = Raise({4, 0, 6});
    ASSERT_TRUE(wall);
    const Handle<Character> atCentre = Walker({4, 0, 6});
    EXPECT_FALSE(wall->CanInteractByParam(atCentre)) << "still installing";
    RunFrames(2);
    // At the very centre the offset is zero and gives no direction to push in, so a fixed one has
    // to serve: z goes from 6 to 9 and x stays at 4.
    const Vector3 moved = atCentre->GetPosition() - Vector3{4, 0, 6};
    EXPECT_NEAR(moved.x, 0, 1e-3f);
    EXPECT_NEAR(moved.z, 3, 1e-2f) << "the full radius along +z from the very centre";

    RunFrames(2);
    ASSERT_TRUE(wall->IsEnable());
    // The offset is (1, 0, 0). The push keeps its direction and stretches its length from 1 to 3,
    // which leaves the character near (7, 0, 6). The interaction is asked about before any frame
    // runs, while the character still stands inside.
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
    // Starting the interaction is what grants the shelter: the character becomes invincible to the
    // whole-area attack id, and the explosion below has to take that id away again.
    wall->BeginInteraction(sheltered, false);
    EXPECT_TRUE(sheltered->GetInvincibleModule()->ContaionsInvincibleAttackId(RockWallGimmickObject::ATTACK_ID_WHOLE));
    int destroyed = 0;
    wall->onDestroy.Add(wall, [&destroyed](const Handle<RockWallGimmickObject>&) { ++destroyed; });
    // Counted before the explosion, so that one more idle volume afterwards proves the explosion's
    // volume was handed back to the cache and not left in the scene.
    const int idleVolumes = attacks->IdleCount();

    wall->Explosion(0);
    RunFrames(2);
    EXPECT_FALSE(sheltered->GetInvincibleModule()->ContaionsInvincibleAttackId(RockWallGimmickObject::ATTACK_ID_WHOLE));
    EXPECT_FALSE(wall->GetSceneObject()->IsActiveSelf()) << "back in the pool";
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(attacks->IdleCount(), idleVolumes + 1) << "its damage volume went back";
    EXPECT_EQ(map->GetDynamicGimmickController()->GetGimmickCount(DynamicGimmickType::RockWall), 0);
}

// The wall hears the boss's attacks: the left hand and the sweep blow it up at once, its bullet sets it alight to burn
// until it blows up; another of the boss's blows, and a blow of the player's side, leave it standing.
TEST_F(RockWallTest, TheBossesLeftHandAndSweepBlowItUpAndItsBulletSetsItAlight) {
    enum class Kind {
        Blow,
        Bullet
    };
    struct Case {
        const char* name;
        int64_t enemyActionId;
        CharacterGroup side;
        Kind kind;
        bool explodes, ignites;
    };
    // The whole-area attack is the one the wall shelters from, so it must not bring the wall down.
    // The last row reuses the left hand's id from the player's side, which shows that the id alone
    // does not decide.
    const Case cases[] = {
        {"the left hand", RockWallGimmickObject::ATTACK_ID_LEFT_HAND, CharacterGroup::Enemy, Kind::Blow, true, false},
        {"the sweep", RockWallGimmickObject::ATTACK_ID_SWEEP, CharacterGroup::Enemy, Kind::Blow, true, false},
        {"the bullet", RockWallGimmickObject::ATTACK_ID_BULLET, CharacterGroup::Enemy, Kind::Bullet, false, true},
        {"the whole-area attack", RockWallGimmickObject::ATTACK_ID_WHOLE, CharacterGroup::Enemy, Kind::Blow, false,
         false},
        {"a blow of the player's side", RockWallGimmickObject::ATTACK_ID_LEFT_HAND, CharacterGroup::Player, Kind::Blow,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Handle<RockWallGimmickObject> wall = Raise({10, 0, 0});
        ASSERT_TRUE(wall);
        // A wall that is still installing is no fair target, so the blow waits until the wall is
        // enabled.
        ASSERT_TRUE(RunUntil([&] { return wall->IsEnable(); }));

        const auto attack = Make<AttackData>(Make<AttackActionModel>(), DamageReactionType::Damage, 0, 0, HitType::None,
                                             nullptr, nullptr, nullptr, AttackType::PhysicalAttack);
        attack->SetSkill(Record<EnemyActionModel>(R"({"EnemyActionId": )" + std::to_string(c.enemyActionId) + "}"));
        // The layers that a blow of a hit event and a bullet of that side hit.
        const int opponents = CharacterOpponentUtility::ToOpponentLayerMask(c.side) | 1 << LayerDefine::Gimmick;
        // The shift binds tighter than the bitwise or, so each layer becomes its own bit before
        // the masks are joined. A bullet has more layers than a blow.
        const int layers = c.kind == Kind::Blow
                               ? opponents
                               : opponents | CharacterOpponentUtility::ToOpponentAttackLayerMask(c.side) |
                                     1 << LayerDefine::Obstacles | 1 << LayerDefine::ObstacleThroughCamera;
        const Handle<AttackCollider> volume = AttackCollision::AddSphere(
            attack, layers, nullptr, CharacterGroupExtensions::ToAttackLayer(c.side), nullptr);
        // The wall stands at (10, 0, 0) with radius 3. This centre is about 1.41 away from it, so
        // the unit sphere lies well inside the wall and is sure to overlap it.
        volume->GetTransform()->SetPosition({11, 1, 0});
        volume->GetCollider<SphereCollider>()->SetRadius(1);
        RunFrames(2);
        // Read after the two frames in which the hit lands, so the measured wait can come out
        // slightly shorter than the constant. The tolerance of 0.1 leaves room for that.
        const double struck = Clock::Time();
        EXPECT_EQ(!wall->GetSceneObject()->IsActiveSelf(), c.explodes);
        if (c.ignites) {
            ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(wall->IgnitionEffect()); }, 2));
            EXPECT_NEAR(Clock::Time() - struck, RockWallGimmickObject::IGNITION_WAIT, 0.1);
            EXPECT_TRUE(wall->GetSceneObject()->IsActiveSelf());
        } else {
            RunFrames(2);
            EXPECT_FALSE(wall->IgnitionEffect());
        }

        // The volume goes first, because the next case raises its wall at the same place and a
        // leftover volume could strike it.
        AttackCollision::RemoveSphere(volume, nullptr);
        // A wall that exploded is inactive and already back in the pool, so just a wall still
        // standing is returned here.
        if (wall->GetSceneObject()->IsActiveSelf())
            map->GetDynamicGimmickController()->Return(wall);
        RunFrames(1);
    }
}

} // namespace
} // namespace Velk
