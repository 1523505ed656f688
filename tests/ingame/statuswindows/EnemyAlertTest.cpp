/*
 * Runs the alert widget over real characters, targeting components and a bullet, and checks which
 * pointers it attaches, shows, colours and frees. The fixture registers a player and loads the
 * widget from its layout; a test then spawns enemies through Enemy, aims them with Target and
 * reads the result back through AlertOf, Shown and MaterialColor. Attaching and freeing happen
 * within the call that changes the target, so they are checked straight after it. Whether an
 * attached pointer is visible is settled by the widget's update, so those checks come after
 * RunFrames.
 */
#include "ingame/statuswindows/UIEnemyAlert.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/Targeting.h"
#include "combat/bullets/BulletObject.h"
#include "engine/content/Resources.h"
#include "engine/math/Math.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraParameter.h"
#include "presentation/sequences/SequenceData.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/RegisteredCharacters.h"

namespace Velk {
namespace {

using namespace Testing;
using Kind = UIEnemyAlert::AlertColorType;

/// The HUD's alert layout over a player at the origin; with no camera manager the camera faces +z.
struct EnemyAlertTest : testing::Test {
    void SetUp() override {
        registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        // The player is registered and in the unit set before the widget is loaded, so the widget
        // comes up in a scene that already has its subject.
        player = RegisteredCharacter(*registry, "Player", {0, 0, 0}, Make<PlayerParameter>());
        registry->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        alert = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIEnemyAlert")))
                    ->GetComponent<UIEnemyAlert>();
        // This is why the setup is in SetUp and not in a constructor: ASSERT needs a function that
        // returns void. When it fails, googletest skips the test body, so the tests use alert
        // without checking it.
        ASSERT_TRUE(alert);
        alert->RegisterPlayer(player);
    }

    /// An enemy made as the pool makes them, which the alert follows from then on.
    Handle<Character> Enemy(Vector3 position) {
        const Handle<Character> enemy = RegisteredCharacter(*registry, "Enemy", position, Make<EnemyParameter>());
        // Raised by hand once the registry knows the enemy. A test calls Target only afterwards,
        // when the alert is already listening to this enemy.
        registry->onCreateEnemy(enemy);
        return enemy;
    }
    // An empty target is allowed and clears the enemy's target; the camera test uses that to let
    // go of its enemies between cases.
    void Target(const Handle<Character>& enemy, const Handle<Character>& target) const {
        enemy->GetTargeting()->SetTarget(Handle<ITargetable>(target));
    }

    // Alerts are looked up by the transform they follow, so the same lookup also serves bullets.
    // The result is null when no pointer is attached. The qualified call names Component's
    // GetTransform explicitly.
    Ptr<UIEnemyAlert::AttackAlert> AlertOf(const Handle<Character>& enemy) const {
        return alert->AlertOf(enemy->Component::GetTransform());
    }
    // False both for an enemy without a pointer and for one whose pointer is attached but hidden.
    // A test that must tell the two apart asks AlertOf as well.
    bool Shown(const Handle<Character>& enemy) const {
        const Ptr<UIEnemyAlert::AttackAlert> marker = AlertOf(enemy);
        return marker && marker->AttackAlertObj->IsActiveSelf();
    }
    // Dereferences the marker unchecked, so callers assert first that there is one.
    Color MaterialColor(const Ptr<UIEnemyAlert::AttackAlert>& marker) const {
        return marker->Renderer->GetMaterial()->MainColor();
    }

    Handle<CharacterManager> registry;
    Handle<Character> player;
    Handle<UIEnemyAlert> alert;
};

TEST_F(EnemyAlertTest, TheFacingIsTheCameraRecordsYawSoPointersWarnOfAttackersOutOfView) {
    // The record's yaw turns forward towards where the camera lies from the player: attackers on that side or
    // beside the player are out of view and get pointers, those straight ahead of the view are seen and get none.
    const Handle<CameraManager> cameras = SceneObject::Create("Cameras")->AddComponent<CameraManager>();
    struct Case {
        const char* name;
        Vector3 lies;
        Vector3 ahead;
        Vector3 beside;
    };
    // With the camera to the south the facing is -z: the enemy at (0, 0, 20) is 180 degrees off it
    // and gets no pointer, the one at (0, 0, -20) is 0 degrees off and the one at (20, 0, 0) is
    // 90. All stand 20 units away, well inside the distance limits, so only the angle decides.
    const Case cases[] = {{"camera south of the player", {0, 0, -1}, {0, 0, 1}, {1, 0, 0}},
                          {"camera east of the player", {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Starts from the current pose and replaces the yaw alone, leaving the rest of the
        // camera's transform as it was.
        CameraTransform pose = cameras->GetCurrentCameraTransform();
        pose.horizontalRot = Quaternion::LookRotation(test.lies);
        cameras->UpdateCameraTransform(pose);
        const Handle<Character> seen = Enemy(test.ahead * 20);
        const Handle<Character> between = Enemy(test.lies * 20);
        const Handle<Character> side = Enemy(test.beside * 20);
        for (const Handle<Character>& enemy : {seen, between, side})
            Target(enemy, player);
        RunFrames();
        EXPECT_FALSE(Shown(seen)) << "straight ahead of the view";
        EXPECT_TRUE(Shown(between)) << "between the player and the camera";
        EXPECT_TRUE(Shown(side)) << "beside the player";
        // These enemies stay in the scene, so their targets are cleared to keep their pointers out
        // of the next case.
        for (const Handle<Character>& enemy : {seen, between, side})
            Target(enemy, nullptr);
    }
}

TEST_F(EnemyAlertTest, APointerShowsBetween4And30UnitsOnTheGroundWithin120DegreesOfTheCameraFacing) {
    struct Case {
        const char* name;
        Vector3 position;
        bool shown;
    };
    const float d = 20;
    // Angles run from +z towards +x: at(90) is (20, 0, 0) and at(-121) is about (-17.1, 0, -10.3).
    const auto at = [d](float degrees) {
        const float radians = degrees * Math::DEG_TO_RAD;
        return Vector3{d * std::sin(radians), 0, d * std::cos(radians)};
    };
    // Both distance limits are inclusive, and distance is measured on the ground: the enemy at (0,
    // 50, 10) is about 51 units away in space but 10 on the ground, so it is shown. The angles sit
    // one degree to either side of the limit, where rounding cannot tip the result.
    const Case cases[] = {
        {"3 units ahead, too near", {0, 0, 3}, false},
        {"exactly 4 units", {0, 0, 4}, true},
        {"20 units ahead", {0, 0, 20}, true},
        {"exactly 30 units", {0, 0, 30}, true},
        {"31 units", {0, 0, 31}, false},
        {"10 units away and 50 above", {0, 50, 10}, true},
        {"beside, 90 degrees", at(90), true},
        {"119 degrees", at(119), true},
        {"121 degrees to the left", at(-121), false},
        {"behind the camera's facing", {0, 0, -20}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Handle<Character> enemy = Enemy(test.position);
        Target(enemy, player);
        RunFrames();
        // Without this check a hidden case would also pass for an enemy that never got a pointer.
        ASSERT_TRUE(AlertOf(enemy)) << "attached either way";
        EXPECT_EQ(Shown(enemy), test.shown);
        if (test.shown) {
            const Handle<Transform> pointer = AlertOf(enemy)->AttackAlertObj->GetTransform();
            EXPECT_TRUE(IsNear(pointer->Position(), {0, 0, 0})) << "at the player's feet";
            // The height is dropped before normalizing because the pointer turns only on the
            // ground: (0, 50, 10) becomes (0, 0, 1).
            Vector3 toward = test.position;
            toward.y = 0;
            EXPECT_TRUE(IsNear(pointer->Forward(), toward.Normalized(), 1e-4f)) << "turned to the attacker";
        }
        // The enemy is removed and frames are run before the next case, so each case has a single
        // attacker.
        Destroy(enemy->GetSceneObject());
        RunFrames();
    }
}

TEST_F(EnemyAlertTest, APointerFollowsOnlyEnemiesTargetingThePlayerAndGoesWithTheirTargetOrReset) {
    const Handle<Character> enemy = Enemy({0, 0, 10});
    // A player character by its parameter, but never passed to RegisterPlayer, so enemies that
    // target it are no concern of the alert.
    const Handle<Character> companion = RegisteredCharacter(*registry, "Companion", {2, 0, 0}, Make<PlayerParameter>());
    Target(enemy, companion);
    RunFrames();
    EXPECT_FALSE(AlertOf(enemy)) << "another target";
    Target(enemy, player);
    RunFrames();
    ASSERT_TRUE(Shown(enemy));
    // Kept beyond the release, because AlertOf no longer finds the marker then and its object must
    // still be checked for being hidden.
    const Ptr<UIEnemyAlert::AttackAlert> marker = AlertOf(enemy);
    EXPECT_EQ(MaterialColor(marker), alert->GetAlertColor(Kind::Target)) << "yellow while it only targets";
    Target(enemy, player);
    EXPECT_EQ(AlertOf(enemy), marker) << "one pointer per enemy";

    // No frame is run before the checks: the release has to happen in the change of target itself,
    // not in a later update.
    Target(enemy, companion);
    EXPECT_FALSE(AlertOf(enemy)) << "a switch to a companion frees it at once";
    EXPECT_FALSE(marker->AttackAlertObj->IsActiveSelf());

    Target(enemy, player);
    RunFrames();
    ASSERT_TRUE(Shown(enemy));
    enemy->Reset();
    EXPECT_FALSE(AlertOf(enemy)) << "a reset frees it";
    // Targets the player again after the reset, so that unsetting the target has a pointer to
    // free.
    Target(enemy, player);
    enemy->GetTargeting()->SetTarget(Handle<ITargetable>());
    EXPECT_FALSE(AlertOf(enemy)) << "and so does unsetting the target";
}

// Counts the pointers through a whole cycle: ten enemies and one bullet hold eleven, and every
// later follower has to reuse one that came free instead of making a twelfth.
TEST_F(EnemyAlertTest, PointersNeverRunOutAndADestroyedBulletFreesItsOwn) {
    EXPECT_EQ(alert->Alerts().size(), static_cast<std::size_t>(UIEnemyAlert::INSTANTIATE_NUM));
    std::vector<Handle<Character>> enemies;
    for (int i = 0; i < 10; ++i) {
        enemies.push_back(Enemy({static_cast<float>(i), 0, 10}));
        Target(enemies.back(), player);
    }
    const Handle<BulletObject> bullet = SceneObject::Create("Bullet")->AddComponent<BulletObject>();
    bullet->GetTransform()->SetPosition({0, 1, 8});
    alert->SetBullet(bullet);
    // The repeated call must find the pointer the bullet already has; a second one would bring the
    // count to twelve.
    alert->SetBullet(bullet);
    EXPECT_EQ(alert->Alerts().size(), 11u) << "an eleventh is made, once";
    const Ptr<UIEnemyAlert::AttackAlert> marker = alert->AlertOf(bullet->GetTransform());
    ASSERT_TRUE(marker);
    EXPECT_EQ(MaterialColor(marker), alert->GetAlertColor(Kind::Bullet)) << "magenta at once";
    RunFrames();
    EXPECT_TRUE(marker->AttackAlertObj->IsActiveSelf());

    // Only the event is raised and the bullet object stays alive, so the release checked here
    // comes from the notice and not from a vanished transform.
    bullet->onDestroy(bullet, BulletDestroyReason::HitCharacter);
    EXPECT_FALSE(marker->IsActive());
    EXPECT_FALSE(marker->AttackAlertObj->IsActiveSelf());
    // This enemy stands behind the facing, where its pointer would stay hidden. That does not
    // matter here, since attaching depends on the target and not on the position.
    const Handle<Character> next = Enemy({0, 0, -10});
    Target(next, player);
    EXPECT_EQ(AlertOf(next), marker) << "the freed pointer is taken first";
    EXPECT_EQ(alert->Alerts().size(), 11u);

    // All eleven pointers are taken at this point, ten by enemies and one by next. Destroying an
    // enemy that still targets the player leaves ten in real use, so another fits without growing
    // the list.
    Destroy(enemies.front()->GetSceneObject());
    RunFrames();
    const Handle<Character> another = Enemy({0, 0, 12});
    Target(another, player);
    EXPECT_EQ(alert->Alerts().size(), 11u) << "a pointer whose enemy is gone counts as free";
    // A kind without a colour of its own yields black.
    EXPECT_EQ(alert->GetAlertColor(static_cast<Kind>(7)), Color::Black());
}

/// Clips of a second for an idle and an attack, so that the enemy's sequence player can report an attack.
void GiveAttackMotion(Character& enemy) {
    const auto clips = Make<AnimationSetList>();
    for (const char* name : {"idle", "attack"}) {
        const auto set = Make<AnimationSet>(name, Make<AnimationClip>(ClipData{.loop = false, .length = 1}));
        set->SetId();
        clips->Add(set);
    }
    const auto sets = Make<SequenceSetList>();
    for (const auto& [name, clip] : {std::pair("idle_001", 0), {"attack_001", 1}}) {
        const auto set = Make<SequenceSet>();
        set->SetActionName(name);
        // The numbers are positions in the clip list: idle was added first and is 0, attack is 1.
        // Changing the order of the loop above means changing these too.
        set->AddSequence(MotionSequence::CreateRuntime(clip, clip));
        sets->AddSequence(set);
    }
    const Ptr<SequencePlayer>& player = enemy.GetSequencePlayer();
    player->Initialize(nullptr);
    player->SetAnimationPlayer(SceneObject::Create()->AddComponent<AnimationPlayer>(),
                               SceneObject::Create()->AddComponent<AnimationPlayer>());
    player->SetSequence(sets, clips, clips);
    // Reset comes last, once the animation players and the sequences are in place.
    player->Reset();
}

TEST_F(EnemyAlertTest, AnAttackFadesTheShownPointerToRedOrangeAndBackOverAboutFortyFrames) {
    const Handle<Character> enemy = Enemy({0, 0, 12});
    GiveAttackMotion(*enemy);
    Target(enemy, player);
    RunFrames();
    const Ptr<UIEnemyAlert::AttackAlert> marker = AlertOf(enemy);
    ASSERT_TRUE(marker && marker->AttackAlertObj->IsActiveSelf());

    ASSERT_TRUE(enemy->PlayAnimation(MotionKey::Attack, 1, 0, true, 0, {}, {}));
    // Makes sure that the sequence player really reports an attack, since the alert's change of
    // type depends on it.
    ASSERT_TRUE(enemy->GetSequencePlayer()->IsCurrentSequenceAttack());
    EXPECT_EQ(marker->CurrentAlertType, Kind::Attack);
    const Color attack = alert->GetAlertColor(Kind::Attack);
    const Color first = MaterialColor(marker);
    // Green goes from 0.94 for a targeting enemy to 0.25 for an attacking one, a gap of 0.69. The
    // first step covers the COLOR_CHANGE_SMOOTH share of that gap, and no frame has run since
    // PlayAnimation, so it is taken within that call.
    EXPECT_NEAR(first.g, 0.94f + (0.25f - 0.94f) * UIEnemyAlert::COLOR_CHANGE_SMOOTH, 1e-4f)
        << "the first step at once";
    int frames = 0;
    // The cap of 100 frames turns a fade that never ends into a failed check instead of a hang.
    while (marker->ColorChangeCoroutine.IsRunning() && frames < 100) {
        RunFrames();
        ++frames;
    }
    EXPECT_GE(frames, 35);
    EXPECT_LE(frames, 45);
    // The fade counts as finished once it is closer than COLOR_CHANGE_END, so the colour is
    // compared with that margin and not for equality.
    EXPECT_LT(std::abs(MaterialColor(marker).g - attack.g), UIEnemyAlert::COLOR_CHANGE_END);
    // The player stands at the origin, so the pointer's world position is the offset itself.
    EXPECT_TRUE(
        IsNear(AlertOf(enemy)->AttackAlertObj->GetTransform()->Position(), UIEnemyAlert::HEIGHT_OFFSET_ON_ATTACK_ALERT))
        << "raised above the others while it attacks";

    ASSERT_TRUE(enemy->PlayAnimation(MotionKey::Idle, 0, 0, true, 0, {}, {}));
    // The type changes at once while the colour follows through the coroutine, so the two are
    // checked separately.
    EXPECT_EQ(marker->CurrentAlertType, Kind::Target);
    EXPECT_TRUE(marker->ColorChangeCoroutine.IsRunning()) << "back to yellow, faded";
    // Sixty frames are well above the 45 allowed for the fade to the attack colour, so the fade
    // back has ended too.
    RunFrames(60);
    EXPECT_LT(std::abs(MaterialColor(marker).g - alert->GetAlertColor(Kind::Target).g), UIEnemyAlert::COLOR_CHANGE_END);
}

} // namespace
} // namespace Velk
