/*
 * Checks how a bullet's flight ends and what the end brings about: the reason reported, the
 * follow-up bullet, the sound and the return to the pool. A test builds a definition, shoots it
 * through the rig or a launcher, hooks lambdas to the bullet's events, runs frames and reads what
 * the lambdas collected. Contacts come from real colliders in some tests and from direct calls to
 * ForceDestroy or BulletHitHandler::OnHit in others. Such a call only notes the contact and the
 * bullet ends in a later frame, so a listener may be added after it, but frames must run before
 * the result is read.
 */
#include "BulletRig.h"
#include "combat/attack/AttackCollider.h"
#include "combat/attack/AttackCollision.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/CharacterHitHandler.h"
#include "combat/bullets/BulletHitHandler.h"
#include "combat/bullets/BulletLauncher.h"
#include "combat/bullets/Trajectories.h"
#include "combat/damage/Dead.h"
#include "support/engine/ExpectedErrors.h"

namespace Velk {
namespace {

using namespace Testing;

/// How a bullet is made to end, and what its end must give.
struct EndCase {
    const char* name;
    std::optional<BulletDestroyReason> contact; // none: its life time runs out
    bool characterHitDelete = true;
    // True limits the follow-up to bullets that have a recorded hit, so a plain life time end
    // gives none; false allows it at that end as well.
    bool hitOnlyFollowUp = true;
    // Holds back the follow-up only. The hit sound still plays, as the AttackWithoutFollowUp row
    // expects.
    bool ignoreFollowUpOnAttack = false;
    bool contactInLastFrame = false;
    BulletDestroyReason reason;
    bool followUp;
    bool hitSound;
};

struct BulletEndTest : BulletRig, testing::WithParamInterface<EndCase> {};

TEST_P(BulletEndTest, TheReasonFollowUpAndSoundOfAnEnd) {
    const EndCase& c = GetParam();
    // The listeners below sit on the parent alone, so nothing the follow-up does at its own end,
    // 0.05 s later, enters the counts.
    const auto followUp = Definition<LinearBulletData>(0, 0.05f);
    // Speed 0 keeps the bullet in place, where this test puts no ground and no enemy, so the
    // forced contact or the life time of 1 s is what ends it.
    const auto data = Definition<LinearBulletData>(0, 1);
    data->m_IsCharacterHitDelete = c.characterHitDelete;
    data->m_IsGroundHitDelete = true;
    data->m_IsObjectHitDelete = true;
    data->m_IsHitDestroyCreateBullet = c.hitOnlyFollowUp;
    data->m_IgnoreCreateBulletOnHitAttack = c.ignoreFollowUpOnAttack;
    data->m_DestroyCreateBullet = followUp;
    data->m_DestroySoundId = 7;
    const auto bullet = Shoot(data, {0, 50, 0});
    std::vector<BulletDestroyReason> reasons;
    int sounds = 0, children = 0;
    bullet->onDestroy.Add([&](Handle<BulletObject>, BulletDestroyReason reason) { reasons.push_back(reason); });
    bullet->onPlaySE.Add([&](Ptr<Nivora::Sound::SoundPlayback>) { ++sounds; });
    bullet->onShotSubBullet.Add([&](Handle<BulletObject>) { ++children; });
    if (c.contact) {
        // 1 - 1/120 is about 0.992 s, half a 60 Hz frame short of the life time of 1 s, so the
        // next frame meets both the contact and the expiry.
        if (c.contactInLastFrame)
            RunSeconds(1.0 - 1.0 / 120);
        // With character deletion off, the bullet flies on after this call and ends by LifeTime,
        // yet the recorded hit still earns it the follow-up and the hit sound at that end.
        bullet->ForceDestroy(*c.contact);
    }
    // Outlasts the life time of 1 s even for a bullet that passed through its contact, so each row
    // has had its end by now.
    RunSeconds(1.1);
    // The size is asserted first because reasons[0] would read past an empty vector. It also shows
    // that an end is reported once, not once for the contact and again for the life time.
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_EQ(reasons[0], c.reason);
    EXPECT_EQ(children, c.followUp ? 1 : 0);
    EXPECT_EQ(sounds, c.hitSound ? 1 : 0);
}

// A forced LifeTime counts as no hit, so that row expects the same as the plain LifeTime row. The
// name of a row becomes the suffix of its test, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ends, BulletEndTest,
    testing::Values(
        EndCase{"LifeTime", {}, true, true, false, false, BulletDestroyReason::LifeTime, false, false},
        EndCase{
            "LifeTimeWithAnyEndFollowUp", {}, true, false, false, false, BulletDestroyReason::LifeTime, true, false},
        EndCase{"Character", BulletDestroyReason::HitCharacter, true, true, false, false,
                BulletDestroyReason::HitCharacter, true, true},
        EndCase{"CharacterPassedThrough", BulletDestroyReason::HitCharacter, false, true, false, false,
                BulletDestroyReason::LifeTime, true, true},
        EndCase{"Ground", BulletDestroyReason::HitGround, true, true, false, false, BulletDestroyReason::HitGround,
                true, true},
        EndCase{"Object", BulletDestroyReason::HitObject, true, true, false, false, BulletDestroyReason::HitObject,
                true, true},
        EndCase{"Attack", BulletDestroyReason::HitAttack, true, true, false, false, BulletDestroyReason::HitAttack,
                true, true},
        EndCase{"AttackWithoutFollowUp", BulletDestroyReason::HitAttack, true, true, true, false,
                BulletDestroyReason::HitAttack, false, true},
        EndCase{"ForcedLifeTime", BulletDestroyReason::LifeTime, true, true, false, false,
                BulletDestroyReason::LifeTime, false, false},
        // The life time wins the end test, so the hit flag stays down though the reason names the hit.
        EndCase{"CharacterInTheLastFrame", BulletDestroyReason::HitCharacter, true, true, false, true,
                BulletDestroyReason::HitCharacter, false, false}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

struct BulletLifeTest : BulletRig {};

TEST_F(BulletLifeTest, AReleaseFiresNoFollowUpAndReportsNoReason) {
    const auto data = Definition<LinearBulletData>(1, 5);
    data->m_DestroyCreateBullet = Definition<LinearBulletData>();
    // This setting lets the follow-up fire at a life time end too, and a life time sound is set
    // below, so it is the release itself that keeps both away.
    data->m_IsHitDestroyCreateBullet = false;
    data->m_LifeTimeDestroySoundId = 3;
    const auto bullet = Shoot(data);
    std::vector<BulletDestroyReason> reasons;
    bullet->onDestroy.Add([&](Handle<BulletObject>, BulletDestroyReason reason) { reasons.push_back(reason); });
    int sounds = 0;
    bullet->onPlaySE.Add([&](Ptr<Nivora::Sound::SoundPlayback>) { ++sounds; });
    RunFrames(2);
    // The event still fires once, with None as its reason, and the bullet goes back to its pool
    // instead of being destroyed.
    bullet->Release(true);
    EXPECT_EQ(reasons, std::vector<BulletDestroyReason>{BulletDestroyReason::None});
    EXPECT_EQ(sounds, 0);
    // A follow-up would itself be live and make this count 1.
    EXPECT_EQ(manager->LiveBulletCount(), 0u) << "no follow-up";
    EXPECT_EQ(manager->PooledCount(BulletTrajectoryKind::Linear), 1u);
}

TEST_F(BulletLifeTest, AShotWithoutStatusOrDefinitionVanishesAtOnce) {
    const auto data = Definition<LinearBulletData>();
    const auto bullet = manager->Get(data);
    // Get already counts the bullet as live, so a shot that cannot start has to hand it back;
    // otherwise the count below would stay at 1.
    bullet->Shot(nullptr, data, {}, Quaternion::Identity());
    EXPECT_EQ(manager->LiveBulletCount(), 0u);
    EXPECT_FALSE(bullet->GetSceneObject()->IsActiveSelf());
}

TEST_F(BulletLifeTest, FollowUpsAndRepeatedShotsCarryTheParentsStatus) {
    // Five seconds of life keep the children in flight while their status and heading are read
    // after 0.6 s.
    const auto repeated = Definition<LinearBulletData>(10, 5);
    // With a start of 0.1 s and an interval of 0.2 s, the repeat after 0.5 s would fall at 0.7 s,
    // past the life time of 0.55 s. The end adds the fourth child, and the run of 0.6 s covers it.
    const auto data = Definition<LinearBulletData>(1, 0.55f);
    data->m_FixedTimeCreateBullet = repeated;
    data->m_FixedTimeBulletStartTime = 0.1f;
    data->m_FixedTimeBulletIntervalTime = 0.2f;
    data->m_FixedTimeBulletRotate = {0, 90, 0};
    data->m_DestroyCreateBullet = repeated;
    data->m_IsHitDestroyCreateBullet = false;
    const auto bullet = Shoot(data);
    std::vector<Handle<BulletObject>> children;
    bullet->onShotSubBullet.Add([&](Handle<BulletObject> child) { children.push_back(child); });
    // Taken while the bullet is in flight, since its life is over by the time the children are
    // compared.
    const Ptr<BulletStatus> status = bullet->GetBulletStatus();
    RunSeconds(0.6);
    ASSERT_EQ(children.size(), 4u) << "at 0.1, 0.3 and 0.5 s, and the follow-up at the end";
    for (const Handle<BulletObject>& child : children)
        EXPECT_EQ(child->GetBulletStatus(), status) << "shared, not copied";
    // A turn of 90 degrees about y takes the parent's heading from +z to +x, which is Right.
    EXPECT_NEAR(Vector3::Angle(children[0]->GetTransform()->Forward(), Vector3::Right()), 0, 1e-3f)
        << "without a target: the bullet's rotation and the repeated shot's";
}

TEST_F(BulletLifeTest, ARepeatedShotOfAPlayersBulletWithNearSearchAimsAtNoEnemyWhenThereIsNone) {
    const auto data = Definition<LinearBulletData>(0, 0.5f);
    data->m_FixedTimeCreateBullet = Definition<LinearBulletData>(10, 1);
    data->m_FixedTimeBulletStartTime = 0.1f;
    // The search finds nobody here, so the shot falls back on the bullet's own rotation combined
    // with m_FixedTimeBulletRotate: -90 degrees about y takes +z to Left.
    data->m_FixedTimeBulletLookAtTargetType = FixedTimeBulletTargetType::NearSearch;
    data->m_FixedTimeBulletRotate = {0, -90, 0};
    const auto bullet = Shoot(data);
    Handle<BulletObject> child;
    bullet->onShotSubBullet.Add([&](Handle<BulletObject> shot) { child = shot; });
    RunSeconds(0.2);
    ASSERT_TRUE(child);
    EXPECT_NEAR(Vector3::Angle(child->GetTransform()->Forward(), Vector3::Left()), 0, 1e-3f);
}

/// An enemy of 1000 hit points with a body of radius 0.5 on the enemy layer.
Handle<Character> Enemy(Vector3 position) {
    const Handle<Character> enemy = BulletRig::Shooter("Enemy", CharacterGroup::Enemy);
    enemy->GetTransform()->SetPosition(position);
    enemy->AttachDead(Make<Dead>());
    // The collider sits on a child object, so a hit on it has to be traced up to the character
    // that owns the body.
    const auto body = SceneObject::Create("Body", enemy->GetTransform());
    body->SetLayer(LayerDefine::Enemy);
    body->AddComponent<SphereCollider>()->SetRadius(0.5f);
    return enemy;
}

TEST_F(BulletLifeTest, ABulletHitsAnEnemyByTheRoadOfEveryAttackAndEndsOnIt) {
    const Handle<Character> enemy = Enemy({0, 0, 5});
    // With radii of 0.1 and 0.5 the two spheres touch when the bullet is at z = 4.4, about 0.44 s
    // after the shot at speed 10, well inside the wait of 2 s and the life of 3 s.
    const auto data = Definition<LinearBulletData>(10, 3);
    int shooterHits = 0;
    shooter->CharacterHit()->onHit.Add([&](const HitProcessInfo&) { ++shooterHits; });
    BulletDestroyReason reason = BulletDestroyReason::None;
    const auto bullet = shooter->Bullet()->Shot(Status(), data, {}, Quaternion::Identity());
    ASSERT_TRUE(bullet);
    bullet->onDestroy.Add([&](Handle<BulletObject>, BulletDestroyReason why) { reason = why; });
    ASSERT_TRUE(RunUntil([&] { return reason != BulletDestroyReason::None; }, 2));
    EXPECT_EQ(reason, BulletDestroyReason::HitCharacter);
    // The damage travels as a command, so two more frames pass before the hit points are read.
    RunFrames(2);
    EXPECT_LT(enemy->Status()->Hp(), 1000) << "the damage command landed";
    EXPECT_EQ(shooterHits, 1) << "who listened to the shooter's hits hears the bullet's";
}

TEST_F(BulletLifeTest, APassingBulletHitsEachEnemyOnceAndARepeatingOneAtItsInterval) {
    const Handle<Character> first = Enemy({0, 0, 3});
    const Handle<Character> second = Enemy({0, 0, 6});
    // Speed 10 for 1 s covers 10 units, which carries the bullet through the enemies at z = 3 and
    // z = 6 once the first no longer stops it.
    const auto passing = Definition<LinearBulletData>(10, 1);
    passing->m_IsCharacterHitDelete = false;
    int hits = 0;
    shooter->CharacterHit()->onHit.Add([&](const HitProcessInfo&) { ++hits; });
    Shoot(passing);
    RunSeconds(1.1);
    EXPECT_EQ(hits, 2) << "each enemy once";

    hits = 0;
    // Standing still at z = 3 with radius 1, this bullet overlaps the first enemy throughout,
    // while the second, 3 units away, is beyond the combined reach of 1.5. A life of 2 s over 4
    // hits gives one hit each 0.5 s, and no fifth is added at the end.
    const auto repeating = Definition<LinearBulletData>(0, 2);
    repeating->m_IsCharacterHitDelete = false;
    repeating->m_HitIntervalCount = 4;
    repeating->m_SphereColliderData.m_Radius = 1;
    repeating->m_GroundCollisionDetectSetting.m_Radius = 1;
    const auto bullet = Shoot(repeating, {0, 0, 3});
    EXPECT_FLOAT_EQ(bullet->GetAttackData()->hitIntervalTime, 0.5f) << "the life time over the count";
    RunSeconds(2.1);
    EXPECT_EQ(hits, 4);
}

TEST_F(BulletLifeTest, ADummyLauncherShootsBulletsThatHitNothing) {
    const Handle<Character> enemy = Enemy({0, 0, 3});
    DummyBulletLauncher launcher;
    // The path of 10 units runs straight through the enemy at z = 3, so its full hit points show
    // that the hit was suppressed, not that the bullet missed.
    const auto bullet = launcher.Shot(Status(), Definition<LinearBulletData>(10, 1), {}, Quaternion::Identity());
    ASSERT_TRUE(bullet);
    EXPECT_TRUE(bullet->DontHit());
    RunSeconds(1.1);
    EXPECT_EQ(enemy->Status()->Hp(), 1000);
}

TEST_F(BulletLifeTest, AGroundContactInTheFirstFrameIsIgnored) {
    Ground();
    const auto data = Definition<LinearBulletData>(0, 0.5f);
    data->m_IsGroundHitDelete = true;
    BulletDestroyReason reason = BulletDestroyReason::None;
    // With its centre 0.05 above the ground and a radius of 0.1, the sphere reaches 0.05 below the
    // surface from the start. At speed 0 it does not leave and enter again, so no later contact
    // follows the ignored one.
    const auto bullet = Shoot(data, {0, 0.05f, 0});
    bullet->onDestroy.Add([&](Handle<BulletObject>, BulletDestroyReason why) { reason = why; });
    RunSeconds(0.6);
    EXPECT_EQ(reason, BulletDestroyReason::LifeTime) << "it entered the ground only in its first frame";
}

TEST_F(BulletLifeTest, AScalingSphereUsesItsOwnGroundDetectorAndLeavesNothingSubscribedOnIt) {
    const auto data = Definition<LinearBulletData>(0, 0.3f);
    data->m_IsGroundHitDelete = true;
    // The attack sphere grows from 0.1 to 2 within 0.2 s. The ground check has a collider of its
    // own, so it need not grow along.
    data->m_ScalingTime = 0.2f;
    data->m_ScalingRadius = 2;
    const auto bullet = Shoot(data);
    const Handle<AttackCollider> detector = bullet->GroundDetector();
    ASSERT_TRUE(detector);
    EXPECT_NE(detector, bullet->AttackVolume());
    RunSeconds(0.25);
    EXPECT_NEAR(bullet->AttackVolume()->GetCollider<SphereCollider>()->Radius(), 2, 1e-4f);
    // 0.25 + 0.1 = 0.35 s passes the life time of 0.3 s, so the detector has been given back by
    // now. A listener left on it would still answer for the ended bullet if the collider were used
    // again.
    RunSeconds(0.1);
    EXPECT_FALSE(detector->onEnter) << "returned clean";
    EXPECT_FALSE(detector->GetSceneObject()->IsActiveSelf());
}

// Cancelling by attacks.

struct CancelCase {
    const char* name;
    // Decides whether attacks may cancel the bullet at all. ignorePhysical then exempts it from
    // physical attacks, while magical ones still cancel it.
    bool attackHitDelete;
    bool ignorePhysical;
    AttackType attackType;
    bool cancelled;
};

struct BulletCancelTest : BulletRig, testing::WithParamInterface<CancelCase> {};

TEST_P(BulletCancelTest, AnOpposingAttackCancelsABulletByItsFlags) {
    const CancelCase& c = GetParam();
    const Handle<Character> enemy = Enemy({0, 0, 30});
    const auto data = Definition<LinearBulletData>(0, 1);
    data->m_IsAttackHitDelete = c.attackHitDelete;
    data->m_IgnoreHitDeleteFromPhysicalAttack = c.ignorePhysical;
    // Fired with the enemy's status, the bullet counts as an opponent's for a handler made for the
    // shooter; for a bullet of its own side the handler gives no valid hit info.
    const auto bullet = enemy->Bullet()->Shot(Make<BulletStatus>(enemy, nullptr, IdList{}, nullptr), data, {0, 0, 2},
                                              Quaternion::Identity());
    const auto handler = Make<BulletHitHandler>(shooter);
    const auto attack = Make<AttackData>(AttackData::DefaultAttackActionModel(), DamageReactionType::Damage, 0.0f, 0,
                                         HitType::None, nullptr, nullptr, nullptr, c.attackType);
    const auto volume =
        AttackCollision::AddSphere(attack, 1 << LayerDefine::EnemyAttack, nullptr, LayerDefine::PlayerAttack, nullptr);
    const HitInfo info = handler->CreateHitInfo(bullet->AttackVolume()->Collider);
    ASSERT_TRUE(info.IsValid());
    EXPECT_EQ(info.Key, bullet->GetBulletStatus()) << "bullets of one status count as one target";
    // Called by hand, so the two colliders need not overlap. If this ended the bullet on the spot,
    // the listener added below would come too late to see the reason.
    handler->OnHit(info, *volume);
    BulletDestroyReason reason = BulletDestroyReason::None;
    bullet->onDestroy.Add([&](Handle<BulletObject>, BulletDestroyReason why) { reason = why; });
    // Two frames are far less than the life of 1 s, so a bullet that is not cancelled leaves the
    // reason at None.
    RunFrames(2);
    EXPECT_EQ(reason == BulletDestroyReason::HitAttack, c.cancelled);
    // The test added this volume itself, outside any bullet, so it also has to remove it.
    AttackCollision::RemoveSphere(volume, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cancel, BulletCancelTest,
                         testing::Values(CancelCase{"Melee", true, false, AttackType::PhysicalAttack, true},
                                         CancelCase{"NotCancellable", false, false, AttackType::PhysicalAttack, false},
                                         CancelCase{"IgnoresPhysical", true, true, AttackType::PhysicalAttack, false},
                                         CancelCase{"IgnoresPhysicalNotMagical", true, true, AttackType::MagicalAttack,
                                                    true}),
                         [](const testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

TEST_F(BulletLifeTest, ABulletThatCancelsOthersCancelsOnlyThoseThatMayBeAndNeverByAFriend) {
    const Handle<Character> enemy = Enemy({0, 0, 30});
    const auto cancelling = Definition<LinearBulletData>(0, 1);
    // Cancelling takes a flag on both sides: this one on the bullet that strikes and
    // m_IsCheckVanishedOnHit on the one that is struck.
    cancelling->m_IsCheckVanishingOtherBullet = true;
    const auto mine = Shoot(cancelling, {0, 0, -10});
    const auto fragile = Definition<LinearBulletData>(0, 1);
    fragile->m_IsCheckVanishedOnHit = true;
    const auto sturdy = Definition<LinearBulletData>(0, 1);
    // Both enemy bullets share this status, so their hit infos carry the same key. Still only the
    // fragile one ends, because the flag is judged for the bullet that was hit and not for the
    // key.
    const auto enemyStatus = Make<BulletStatus>(enemy, nullptr, IdList{}, nullptr);
    const auto weak = enemy->Bullet()->Shot(enemyStatus, fragile, {0, 0, 2}, Quaternion::Identity());
    const auto strong = enemy->Bullet()->Shot(enemyStatus, sturdy, {0, 0, 4}, Quaternion::Identity());
    const auto friendly = Shoot(fragile, {0, 0, 6});
    // An entry appears only when a bullet ends. The survivors are checked with contains, since
    // operator[] would insert an entry for them.
    std::map<const BulletObject*, BulletDestroyReason> reasons;
    for (const auto& bullet : {weak, strong, friendly})
        bullet->onDestroy.Add([&](Handle<BulletObject> b, BulletDestroyReason why) { reasons[b.Get()] = why; });

    const auto handler = Make<BulletHitHandler>();
    // Binds the handler to the striking bullet and its shooter. The handler made from the shooter
    // alone, further down, plays the part of a character's own attack.
    handler->Initialize(mine, shooter);
    for (const auto& bullet : {weak, strong, friendly}) {
        const HitInfo info = handler->CreateHitInfo(bullet->AttackVolume()->Collider);
        if (info.IsValid())
            handler->OnHit(info, *mine->AttackVolume());
    }
    EXPECT_FALSE(handler->CreateHitInfo(friendly->AttackVolume()->Collider).IsValid()) << "not an opponent";
    RunFrames(2);
    EXPECT_EQ(reasons[weak.Get()], BulletDestroyReason::HitAttack);
    EXPECT_FALSE(reasons.contains(strong.Get()));
    EXPECT_FALSE(reasons.contains(friendly.Get()));

    const auto characterHandler = Make<BulletHitHandler>(shooter);
    const auto again = enemy->Bullet()->Shot(enemyStatus, fragile, {0, 0, 2}, Quaternion::Identity());
    // With a layer mask of 0 the sphere is meant to detect nothing by itself; the direct OnHit
    // below supplies the contact.
    const auto melee = AttackCollision::AddSphere(
        Make<AttackData>(AttackData::DefaultAttackActionModel(), DamageReactionType::Damage, 0.0f, 0, HitType::None,
                         nullptr, nullptr, nullptr, AttackType::PhysicalAttack),
        0, nullptr, LayerDefine::PlayerAttack, nullptr);
    characterHandler->OnHit(characterHandler->CreateHitInfo(again->AttackVolume()->Collider), *melee);
    RunFrames(2);
    // A bullet that still has its data has not been returned, whereas a cancelled one would be
    // gone after the two frames.
    EXPECT_TRUE(again->GetBulletData()) << "a character's own attack never cancels by that rule";
    AttackCollision::RemoveSphere(melee, nullptr);
}

} // namespace
} // namespace Velk
