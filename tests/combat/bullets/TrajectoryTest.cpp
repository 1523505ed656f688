/*
 * Fires bullets with straight, parabolic, homing and node-attached definitions and checks where
 * they fly, face and come to rest as simulated time passes. A test fills in a definition, shoots
 * it through the rig, lets frames or seconds run and then reads the bullet's transform or its
 * trajectory object. Forward is +z, so a shot with identity rotation flies along z and its height
 * is y. Launch values are read before time runs, while resting places and headings need the frames
 * first.
 */
#include "combat/bullets/Trajectories.h"

#include "BulletRig.h"
#include "engine/physics/PhysicsBody.h"
#include "support/engine/NearVectors.h"
#include "support/game/RegisteredCharacters.h"

namespace Velk {
namespace {

using namespace Testing;

struct TrajectoryTest : BulletRig {};

// The ramp covers 6 units in 1 s, so 0.5 s gives 3, with 0.25 of room for the frame step. The
// later reads come at 1.5 s and 2.5 s, both past the end, so they catch a bullet that overshoots
// or drifts on.
TEST_F(TrajectoryTest, AMoveAnimationCoversItsDistanceAndThenStops) {
    const auto data = Definition<LinearBulletData>();
    data->m_IsMoveAnimation = true;
    data->m_MoveAnimationDistance = 6;
    data->m_MoveAnimationTime = 1;
    const auto bullet = Shoot(data, {0, 1, 0});
    RunSeconds(0.5);
    EXPECT_NEAR(bullet->GetTransform()->Position().z, 3, 0.25f) << "half way along a straight ramp";
    RunSeconds(1);
    EXPECT_NEAR(bullet->GetTransform()->Position().z, 6, 1e-3f);
    RunSeconds(1);
    EXPECT_NEAR(bullet->GetTransform()->Position().z, 6, 1e-3f) << "it stays at the end of its distance";
    EXPECT_FLOAT_EQ(bullet->GetTransform()->Position().y, 1);
}

TEST_F(TrajectoryTest, AParabolicBulletWithoutATargetRisesAtItsAngleAndLandsWhereItsMarkerShows) {
    Ground();
    const auto data = Definition<ParabolicBulletData>(10, 5);
    data->m_IsGroundHitDelete = true;
    const auto bullet = Shoot(data, {0, 1, 0});
    // Read before a frame runs, so this is still the launch itself. A 10 m/s shot at 45 degrees
    // splits into about 7.07 up and 7.07 forward; 57.29578 turns the radians of atan2 into
    // degrees.
    const Vector3 launch = bullet->Trajectory().As<ParabolicTrajectory>()->LaunchVelocity();
    EXPECT_NEAR(std::atan2(launch.y, launch.z) * 57.29578f, 45, 1e-3f) << "the default launch angle";
    EXPECT_NEAR(launch.Magnitude(), 10, 1e-4f);
    const Vector3 marker = bullet->Trajectory().As<ParabolicTrajectory>()->LandingPoint().first;
    EXPECT_NEAR(marker.y, 0, 1e-4f);

    Vector3 end;
    BulletDestroyReason reason = BulletDestroyReason::None;
    // Position and reason are taken inside the callback. The reason also ends the wait below, and
    // the ASSERT there keeps a default position from being compared when no end was reported.
    bullet->onDestroy.Add([&](Handle<BulletObject> ended, BulletDestroyReason why) {
        end = ended->ProcessedHitInfo().currentBulletPosition;
        reason = why;
    });
    ASSERT_TRUE(RunUntil([&] { return reason != BulletDestroyReason::None; }, 5));
    EXPECT_EQ(reason, BulletDestroyReason::HitGround);
    EXPECT_NEAR(end.x, marker.x, 1e-3f);
    // At about 7.07 m/s forward, 0.35 m is some 0.05 s of flight. The x check is tighter because
    // the shot has no sideways speed.
    EXPECT_NEAR(end.z, marker.z, 0.35f) << "within a frame's flight of the marker";
    EXPECT_GT(end.z, 10) << "10 m/s at 45 degrees from 1 m up lands past 10 m";
}

TEST_F(TrajectoryTest, ABulletThatStopsOnTheGroundRestsAtItsDetectionRadius) {
    Ground();
    const auto data = Definition<ParabolicBulletData>(8, 10);
    data->m_IsStopOnGrounded = true;
    data->m_GroundCollisionDetectSetting.m_Radius = 0.5f;
    const auto bullet = Shoot(data, {0, 2, 0});
    ASSERT_TRUE(RunUntil([&] { return bullet->Trajectory().As<ParabolicTrajectory>()->IsGrounded(); }, 5));
    const Vector3 rest = bullet->GetTransform()->Position();
    // The ground lies at height 0, so a bullet held one detection radius above it rests at y =
    // 0.5.
    EXPECT_NEAR(rest.y, 0.5f, 1e-4f);
    RunSeconds(1);
    EXPECT_EQ(bullet->GetTransform()->Position(), rest) << "it no longer moves";
}

// A shot that leads a character reads the character's own movement and facing, so a point that stands in for it as a
// target without a node of its own still gets a predicted aim: at that point, raised for its distance rather than at
// the launch angle of a shot without a target.
TEST_F(TrajectoryTest, AShotLeadingACharacterAimsAtItsStandInByTheCharacterItself) {
    const Handle<Character> target = Shooter("Target", CharacterGroup::Enemy);
    target->RootTransform()->SetPosition({6, 0, 4});
    Testing::StandInWithoutNode(*target);
    const auto data = Definition<ParabolicBulletData>(20, 5);
    data->m_IsAutoTargetPrediction = true;
    const auto bullet = Shoot(data, {0, 1, -10}, Quaternion::Identity(), Handle<ITargetable>(target));
    // Normalized because asin below takes y as the sine of the elevation, which holds for length 1
    // only.
    const Vector3 launch = bullet->Trajectory().As<ParabolicTrajectory>()->LaunchVelocity().Normalized();
    const Vector3 toPoint = target->GetBulletTargetPosition() - Vector3(0, 1, -10);
    // Both vectors are flattened to x and z, since the launch is raised above the straight line to
    // the point and would differ from it in y.
    EXPECT_TRUE(IsNear(Vector3(launch.x, 0, launch.z).Normalized(), Vector3(toPoint.x, 0, toPoint.z).Normalized()))
        << "towards the point";
    const float elevation = std::asin(launch.y) * 57.29578f;
    EXPECT_GT(elevation, 0);
    EXPECT_LT(elevation, 30) << "not the 45 degrees of a shot without a target";
}

TEST_F(TrajectoryTest, AHomingBulletUnderHeightLockFliesLevelTowardItsTarget) {
    const auto data = Definition<HomingBulletData>(10, 5);
    data->m_HomingLimitAngle = 180;
    data->m_HomingHeightLock = true;
    const auto target = AimPoint::At({20, 6, 20});
    const auto bullet = Shoot(data, {0, 1, 0}, Quaternion::Identity(), target);
    for (int frame = 0; frame < 60; ++frame) {
        // Checking after each frame makes a brief climb toward the target's height of 6 fail where
        // it happens.
        RunFrames(1);
        ASSERT_NEAR(bullet->GetTransform()->Position().y, 1, 1e-4f) << "level from its first steering step on";
    }
    const Vector3 heading = bullet->GetTransform()->Forward();
    // The bearing uses the locked height 1 instead of the target's 6, so the angle measures the
    // horizontal turn alone.
    const Vector3 bearing = Vector3(20, 1, 20) - bullet->GetTransform()->Position();
    EXPECT_NEAR(Vector3::Angle(heading, bearing), 0, 1) << "turned to the target's bearing";
}

TEST_F(TrajectoryTest, AHomingBulletWhoseTurnRateHasFallenToZeroFliesStraight) {
    const auto data = Definition<HomingBulletData>(10, 5);
    data->m_HomingLimitAngle = 90;
    data->m_HomingLimitChangeAngle = 1000;
    const auto target = AimPoint::At({20, 0, 0});
    const auto bullet = Shoot(data, {}, Quaternion::Identity(), target);
    // This wait lets the turn limit of 90 run down under its change value of 1000. The target lies
    // 90 degrees to the side, so a bullet that could still turn would show another heading a
    // second later.
    RunSeconds(0.2);
    const Vector3 heading = bullet->GetTransform()->Forward();
    RunSeconds(1);
    EXPECT_NEAR(Vector3::Angle(heading, bullet->GetTransform()->Forward()), 0, 1e-3f);
}

TEST_F(TrajectoryTest, ANodeAttachedBulletFollowsItsNodeAndFacesItsLastShotForTheStopTime) {
    const auto child = Definition<LinearBulletData>(10, 0.1f);
    const auto data = Definition<NodeAttachBulletData>(0, 5);
    data->m_NodeOffset = {0, 0, 1};
    data->m_FixedTimeCreateBullet = child;
    data->m_FixedTimeBulletStartTime = 0.2f;
    // An interval of 10 leaves time for a single repeated shot here, so no second one disturbs the
    // facing.
    data->m_FixedTimeBulletIntervalTime = 10;
    data->m_FixedTimeBulletLookAtTargetType = FixedTimeBulletTargetType::Target;
    data->m_IsFixedTimeBulletLookTarget = true;
    data->m_FixedTimeBulletShotStopTime = 0.5f;
    const auto node = SceneObject::Create("Hand", shooter->GetTransform());
    node->GetTransform()->SetLocalPosition({0, 1.5f, 0});
    const auto status = Status(AimPoint::At({30, 10, 0}));
    status->SetAttachTransform(node->GetTransform());
    // Shot by hand, because the status needs its attach transform before the bullet starts.
    const auto bullet = manager->Get(data);
    bullet->Shot(status, data, node->GetTransform()->Position(), Quaternion::Identity());

    shooter->GetTransform()->SetPosition({5, 0, 5});
    RunFrames(1);
    EXPECT_NEAR(Vector3::Distance(bullet->GetTransform()->Position(), {5, 1.5f, 6}), 0, 1e-4f)
        << "the node's position plus the offset in the shooter's frame";
    EXPECT_NEAR(Vector3::Angle(bullet->GetTransform()->Forward(), Vector3::Forward()), 0, 1e-3f);

    ASSERT_TRUE(RunUntil([&] { return manager->LiveBulletCount() == 2; }, 1)) << "the repeated shot";
    RunFrames(1);
    const Vector3 facing = bullet->GetTransform()->Forward();
    EXPECT_NEAR(facing.y, 0, 1e-4f) << "level";
    // From (5, 1.5, 6) to the aim point (30, 10, 0) is (25, 8.5, -6); dropping the height leaves
    // (25, 0, -6).
    EXPECT_NEAR(Vector3::Angle(facing, {25, 0, -6}), 0, 0.5f) << "along the shot's heading";
    RunSeconds(0.6);
    EXPECT_NEAR(Vector3::Angle(bullet->GetTransform()->Forward(), Vector3::Forward()), 0, 1e-3f)
        << "back with the shooter once the stop time is over";
}

TEST_F(TrajectoryTest, ANodeAttachedBulletWhoseShooterIsGoneStaysWhereItIsUntilItsLifeEnds) {
    const Handle<Character> other = Shooter("Other", CharacterGroup::Player);
    const auto data = Definition<NodeAttachBulletData>(0, 0.5f);
    const auto status = Make<BulletStatus>(other, nullptr, IdList{}, nullptr);
    status->SetAttachTransform(other->GetTransform());
    const auto bullet = manager->Get(data);
    bullet->Shot(status, data, {1, 2, 3}, Quaternion::Identity());
    // One frame runs with the shooter alive, then two after its destruction, before the resting
    // place is sampled.
    RunFrames(1);
    Destroy(other->GetSceneObject());
    RunFrames(2);
    const Vector3 kept = bullet->GetTransform()->Position();
    RunFrames(5);
    EXPECT_EQ(bullet->GetTransform()->Position(), kept);
    RunSeconds(0.5);
    EXPECT_EQ(manager->LiveBulletCount(), 0u);
}

} // namespace
} // namespace Velk
