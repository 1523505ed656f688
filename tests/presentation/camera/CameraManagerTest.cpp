/*
 * Builds small scenes around a camera manager and checks which follow setting, behaviour and
 * camera pose result. Fixtures build on each other: one sets up a manager and main camera from an
 * inline resource, a second adds a character and the follow behaviour, and a third loads the
 * shipped prefab and test field. Each test requests a setting, blend or behaviour, runs frames so
 * the manager can act, then reads the main camera, the behaviour's own record or a shader global.
 * Values set through the manager mostly show only after a frame or an immediate move, so the order
 * of request, step and check matters.
 */
#include "presentation/camera/CameraManager.h"

#include <array>
#include <bit>

#include "actors/character/Character.h"
#include "engine/content/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/Shader.h"
#include "engine/scene/Instantiate.h"
#include "presentation/camera/AnimationCamera.h"
#include "presentation/camera/CameraSettings.h"
#include "presentation/camera/CameraShaker.h"
#include "presentation/camera/FollowCamera.h"
#include "presentation/camera/RailCamera.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"

namespace Velk {
namespace {

using namespace Testing;

// Makes a new object on each call, with everything but the priority left at its defaults, so two
// settings of equal priority can still be told apart by pointer.
Ptr<FollowCameraParameterSetting> Setting(int priority) {
    const auto setting = Make<FollowCameraParameterSetting>();
    setting->Priority = priority;
    return setting;
}

/// A camera manager over a main camera, with a new default follow setting.
struct CameraRig {
    // The resource is registered with its extension and loaded without it, and "#Main" refers to
    // the child declared as "/Main". The manager is looked up only after Instantiate, because it
    // comes into being with the scene object.
    CameraRig() {
        Resources::Add("Test/CameraRig.json", R"({
            "CameraManager": {"m_MainCamera": "#Main"},
            "/Main": {"Camera": {"isMain": true, "fieldOfView": 60}}
        })");
        root = Instantiate(Resources::Load<SceneObject>("Test/CameraRig"));
        manager = CameraManager::I();
    }
    /// Cuts the operated camera to the origin, facing ahead with a view of 40 degrees, and lets a frame show it.
    void CutToTheOrigin() const {
        // The blend time of -1 places the camera without a blend, so a blend started afterwards
        // has a known beginning: x 0, yaw 0, view 40.
        manager->ChangeFixedCamera({0, 0, 0}, Quaternion::Identity(), 40, -1, nullptr, true);
        RunFrames();
    }
    // Kept so that a test can destroy the manager and its camera together; the manager handle must
    // not be used after that.
    Handle<SceneObject> root;
    Handle<CameraManager> manager;
};

// Walks the choice through pushes and removals. At equal priority the later push wins, and when
// the setting in use is removed the best of the remaining ones takes over, down to the default.
TEST(CameraManagerTest, PicksTheNewestOfTheHighestPriority) {
    CameraRig rig;
    CameraManager& manager = *rig.manager;
    const auto first5 = Setting(5), second5 = Setting(5), three = Setting(3);
    manager.AddParameterSetting(first5);
    manager.AddParameterSetting(second5);
    manager.AddParameterSetting(three);
    EXPECT_EQ(manager.FollowSetting(), second5);
    manager.RemoveParameterSetting(three);
    EXPECT_EQ(manager.FollowSetting(), second5) << "removing another changes nothing but the list";
    manager.RemoveParameterSetting(second5);
    EXPECT_EQ(manager.FollowSetting(), first5);
    // Priority 3 does not displace the 5 in use; it waits in the list and is chosen once first5
    // goes.
    manager.AddParameterSetting(three);
    manager.RemoveParameterSetting(first5);
    EXPECT_EQ(manager.FollowSetting(), three);
    manager.RemoveParameterSetting(three);
    EXPECT_EQ(manager.FollowSetting(), manager.DefaultFollowSetting());
    // A null push is ignored: all three pushed settings are gone by now, and the list still counts
    // the single entry that remained.
    manager.AddParameterSetting(nullptr);
    EXPECT_EQ(manager.ParameterSettings().size(), 1U);
}

// The setting in use before the lock-on is removed while the lock-on's own setting is forced.
// Releasing the target must therefore not bring back a remembered pointer to it, but end at the
// default.
TEST(CameraManagerTest, ASettingRemovedDuringALockOnDoesNotComeBack) {
    CameraRig rig;
    CameraManager& manager = *rig.manager;
    const Handle<Transform> boss = SceneObject::Create("Boss")->GetTransform();
    const auto lockOn = Setting(100);
    const auto pushed = Setting(7);
    manager.AddParameterSetting(pushed);
    manager.AddLockonCameraSetting(boss, lockOn);
    manager.ChangeLockOnTarget(boss);
    EXPECT_EQ(manager.FollowSetting(), lockOn);
    manager.RemoveParameterSetting(pushed);
    manager.ChangeLockOnTarget(nullptr);
    EXPECT_EQ(manager.FollowSetting(), manager.DefaultFollowSetting());
}

// A push is weighed against whatever setting is in use at that moment, even a forced one.
// Releasing the lock-on does not weigh the pushed setting again, so 10 stays unused after the 20
// is gone, while a later push of 30 wins.
TEST(CameraManagerTest, WhileALockOnSettingIsForcedAPushComparesWithItsPriority) {
    CameraRig rig;
    CameraManager& manager = *rig.manager;
    const Handle<Transform> boss = SceneObject::Create("Boss")->GetTransform();
    manager.AddLockonCameraSetting(boss, Setting(20));
    manager.ChangeLockOnTarget(boss);
    const auto low = Setting(10);
    manager.AddParameterSetting(low);
    manager.ChangeLockOnTarget(nullptr);
    EXPECT_EQ(manager.FollowSetting(), manager.DefaultFollowSetting()) << "priority 10 lost to the forced 20";
    const auto high = Setting(30);
    manager.AddParameterSetting(high);
    EXPECT_EQ(manager.FollowSetting(), high);
}

TEST(CameraManagerTest, RefusesSettingNamesThatLeaveTheFolder) {
    CameraRig rig;
    for (const char* name : {"../Secret", "BossCamera\\Battle_DefaultBoss", "/etc/passwd", ""}) {
        // Must be announced before each call, since each refused name reports its own error.
        ExpectError("A follow camera setting must lie in its folder");
        EXPECT_FALSE(rig.manager->AddParameterSettingByName(name)) << name;
    }
    // The refused names left no entry behind; the count is the one a new rig starts with.
    EXPECT_EQ(rig.manager->ParameterSettings().size(), 1U);
    // Names are resolved below this folder and without the extension, so "Test/Near" finds this
    // resource.
    Resources::Add("CameraSettings/FollowCameraSettings/Test/Near.json",
                   R"({"type": "FollowCameraParameterSetting", "Priority": 3, "DefaultDistance": 4})");
    const auto loaded = rig.manager->AddParameterSettingByName("Test/Near");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(rig.manager->FollowSetting(), loaded);
    EXPECT_NE(loaded, Resources::Load<FollowCameraParameterSetting>("CameraSettings/FollowCameraSettings/Test/Near"))
        << "a copy is pushed, not the asset";
}

// With a yaw of 90 degrees the camera looks along +x and its right side points along -z. The 30
// degrees of pitch must not leak into the result, as directions are taken on the ground plane.
TEST(CameraManagerTest, ConvertsDirectionsBetweenTheScreenAndTheGround) {
    CameraRig rig;
    const Handle<Camera> camera = rig.manager->MainCamera();
    camera->GetTransform()->SetRotation(Quaternion::Euler(30, 90, 0));
    const CameraManager& manager = *rig.manager;
    EXPECT_TRUE(IsNear(manager.ScreenToWorldDirection({0, 1}), Vector3{1, 0, 0}));
    EXPECT_TRUE(IsNear(manager.ScreenToWorldDirection({1, 0}), Vector3{0, 0, -1}));
    EXPECT_TRUE(IsNear(manager.WorldToScreenDirection({1, 0, 0}), Vector2{0, 1}));
    // The height of 5 is dropped and the remaining (0, -2) on the ground is normalised, giving
    // plain screen right with length 1 instead of 2.
    EXPECT_TRUE(IsNear(manager.WorldToScreenDirection({0, 5, -2}), Vector2{1, 0}));
}

// Position, field of view and rotation share one rate. Halfway through one second on a linear
// curve, x is 5 of 10, the view is 60 between 40 and 80, and the yaw is 45 of 90.
TEST(CameraManagerTest, ABlendOfTheOperatedCameraPassesItsMidpoint) {
    CameraRig rig;
    CameraManager& manager = *rig.manager;
    rig.CutToTheOrigin();
    const Curve linear = Curve::Linear(0, 0, 1, 1);
    manager.ChangeFixedCamera({10, 0, 0}, Quaternion::Euler(0, 90, 0), 80, 1, &linear);
    RunSeconds(0.5);
    const Handle<Camera> camera = manager.MainCamera();
    EXPECT_NEAR(camera->GetTransform()->Position().x, 5, 0.3f);
    EXPECT_NEAR(camera->fieldOfView, 60, 1.5f);
    EXPECT_NEAR(camera->GetTransform()->Rotation().EulerAngles().y, 45, 2);
    EXPECT_NEAR(manager.BlendingRate(), 0.5f, 0.05f);
    // Brings the total to 1.1 seconds, past the blend's end. A rate of -1 means that no blend is
    // running, and the target values are then held exactly.
    RunSeconds(0.6);
    EXPECT_EQ(manager.BlendingRate(), -1);
    EXPECT_TRUE(IsNear(camera->GetTransform()->Position(), Vector3{10, 0, 0}));
    EXPECT_EQ(camera->fieldOfView, 80);
}

TEST(CameraManagerTest, ABlendEndedAtOnceStandsWhereItWasHeadingAndStaysThere) {
    CameraRig rig;
    CameraManager& manager = *rig.manager;
    rig.CutToTheOrigin();
    manager.ChangeFixedCamera({10, 0, 0}, Quaternion::Euler(0, 90, 0), 80, 2);
    RunSeconds(0.5);
    const Handle<Camera> camera = manager.MainCamera();
    // Guards the test itself: had the camera already arrived, ending the blend early would prove
    // nothing.
    ASSERT_LT(camera->GetTransform()->Position().x, 9) << "under way";
    manager.ReflectPropertyImmediate();
    EXPECT_EQ(manager.BlendingRate(), -1);
    EXPECT_TRUE(IsNear(camera->GetTransform()->Position(), Vector3{10, 0, 0}));
    EXPECT_EQ(camera->fieldOfView, 80);
    // Only one of the blend's two seconds has passed after this, so a blend that was still alive
    // would pull the camera back onto its way.
    RunSeconds(0.5);
    EXPECT_TRUE(IsNear(camera->GetTransform()->Position(), Vector3{10, 0, 0})) << "and stays";
    // Compares where the camera looks rather than its angles: a yaw of 90 degrees turns +z into
    // +x.
    EXPECT_TRUE(IsNear(camera->GetTransform()->Rotation() * Vector3(0, 0, 1), Vector3{1, 0, 0}));
}

TEST(CameraManagerTest, TheOperatedCameraPlacedAgainAtOnceLeavesTheBlendOfItsLastPlacement) {
    CameraRig rig;
    CameraManager& manager = *rig.manager;
    rig.CutToTheOrigin();
    manager.ChangeFixedCamera({10, 0, 0}, Quaternion::Identity(), 40, 2);
    RunSeconds(0.5);
    // Replaces a two-second blend after half a second. The new placement has no blend time, so it
    // must also cancel the running one, not just move the camera.
    manager.ChangeFixedCamera({0, 5, 0}, Quaternion::Identity(), 60, -1, nullptr, false);
    EXPECT_EQ(manager.BlendingRate(), -1);
    RunFrames(2);
    const Handle<Camera> camera = manager.MainCamera();
    EXPECT_TRUE(IsNear(camera->GetTransform()->Position(), Vector3{0, 5, 0}));
    // Runs beyond the moment the first blend would have ended, so a surviving one would show as a
    // camera at x 10.
    RunSeconds(2);
    EXPECT_TRUE(IsNear(camera->GetTransform()->Position(), Vector3{0, 5, 0})) << "the old blend does not come back";
    EXPECT_EQ(camera->fieldOfView, 60);
}

// The camera is first cut to a fixed pose, so that after the stop its position can be compared
// exactly: the shake must leave no remainder behind.
TEST(CameraManagerTest, ShakesThroughTheShakerAndStopsAtOnce) {
    CameraRig rig;
    CameraManager& manager = *rig.manager;
    ASSERT_TRUE(manager.Shaker());
    manager.ChangeFixedCamera({1, 2, 3}, Quaternion::Identity(), 60, -1, nullptr, true);
    manager.Shake(CameraShakeParameter{.duration = 1});
    RunFrames(3);
    EXPECT_TRUE(manager.Shaker()->IsShaking());
    manager.ShakeStop();
    EXPECT_FALSE(manager.Shaker()->IsShaking());
    RunFrames();
    EXPECT_EQ(manager.MainCamera()->GetTransform()->Position(), (Vector3{1, 2, 3}));
    // A negative range means no limit. The other two points lie 1 and 6 away from the camera at
    // (1, 2, 3), so a range of 2 accepts the first and refuses the second.
    EXPECT_TRUE(manager.IsShakeDistance({0, 0, 0}, -1));
    EXPECT_TRUE(manager.IsShakeDistance({1, 2, 4}, 2));
    EXPECT_FALSE(manager.IsShakeDistance({1, 2, 9}, 2));
}

TEST(CameraManagerTest, PlayerOptionsSetTheDefaultDistanceAndHeight) {
    CameraRig rig;
    const Ptr<FollowCameraParameterSetting>& setting = rig.manager->DefaultFollowSetting();
    // Worked out: 5.5 + 0.75 * (10 - 5.5) = 8.875.
    EXPECT_FLOAT_EQ(setting->DefaultDistance, 8.875f) << "the unsaved option is 0.75 of 5.5 to 10";
    // The angle to the identity has no sign, so this checks the size of the tilt but not its
    // direction.
    EXPECT_NEAR(Quaternion::Angle(setting->DefaultVerticalRot, Quaternion::Identity()), 10, 0.01f);
}

/// A follow camera over a bare character standing at the origin, looking along +z.
struct FollowRig : CameraRig {
    // The character is handed over before the behaviour is switched, so the follow camera has its
    // target from its first step.
    FollowRig() {
        character = SceneObject::Create("Player")->AddComponent<Character>();
        manager->ChangeTargetCharacter(character);
        manager->ChangeFollowCamera();
    }
    // Reads the follow behaviour's own record, where distance and pitch are held apart, while the
    // main camera shows only the pose they add up to. The record changes with each step, so a
    // value to be compared later has to be copied out.
    const CameraTransform& Current() const {
        return manager->Behaviour(CameraBehaviourType::Follow).Cast<FollowCamera>()->CurrentTransform();
    }
    Handle<Character> character;
};

// The character stands unturned at the origin, so the setting's two offsets can be added up and
// used directly as the focus in world space. LookForward comes first because MoveImmediate places
// the camera by the direction requested until then.
TEST(FollowCameraTest, MovedImmediatelyItStandsBehindTheFocusAtTheDistance) {
    FollowRig rig;
    const Ptr<FollowCameraParameterSetting> setting = rig.manager->DefaultFollowSetting();
    rig.manager->LookForward(true);
    rig.manager->MoveImmediate();
    const Handle<Transform> camera = rig.manager->MainCamera()->GetTransform();
    const Vector3 focus = setting->DefaultPlayerTopOffset + setting->DefaultFocusOffsetFromTop;
    EXPECT_NEAR(Vector3::Distance(camera->Position(), focus), setting->DefaultDistance, 0.01f);
    EXPECT_LT(camera->Position().z, 0) << "behind a character that faces +z";
    EXPECT_GT(camera->Position().y, focus.y) << "above its focus";
    EXPECT_TRUE(IsNear(camera->Forward(), (focus - camera->Position()).Normalized(), 1e-3f));
}

// Both limits are measured about the right axis. 30 degrees is cut to 20, and 50 about the left
// axis, which is -50 about the right, is cut to -40. The second setting takes over by its higher
// priority, without the first being removed.
TEST(FollowCameraTest, ClampsThePitchTo20BelowAnd40Above) {
    FollowRig rig;
    const auto below = Setting(1);
    below->DefaultVerticalRot = Quaternion::AngleAxis(30, Vector3::Right());
    rig.manager->AddParameterSetting(below);
    rig.manager->MoveImmediate();
    EXPECT_NEAR(Quaternion::Angle(rig.Current().verticalRot, Quaternion::AngleAxis(20, Vector3::Right())), 0, 0.1f);
    const auto above = Setting(2);
    above->DefaultVerticalRot = Quaternion::AngleAxis(50, Vector3::Left());
    rig.manager->AddParameterSetting(above);
    rig.manager->MoveImmediate();
    EXPECT_NEAR(Quaternion::Angle(rig.Current().verticalRot, Quaternion::AngleAxis(-40, Vector3::Right())), 0, 0.1f);
}

// A setting's pitch edited in place is followed at the next step, normalised as it is read.
TEST(FollowCameraTest, APitchEditedInItsSettingIsFollowedAtTheNextStep) {
    FollowRig rig;
    const auto setting = Setting(1);
    setting->DefaultVerticalRot = Quaternion::AngleAxis(10, Vector3::Right());
    rig.manager->AddParameterSetting(setting);
    rig.manager->MoveImmediate();
    EXPECT_NEAR(Quaternion::Angle(rig.Current().verticalRot, setting->DefaultVerticalRot), 0, 0.1f);
    const Quaternion turn = Quaternion::AngleAxis(5, Vector3::Left());
    // Doubling all four components keeps the rotation but gives the quaternion a length of 2. The
    // follow camera has to normalise it on reading, since the caller edits the field directly.
    setting->DefaultVerticalRot = Quaternion(turn.x * 2, turn.y * 2, turn.z * 2, turn.w * 2);
    rig.manager->MoveImmediate();
    const Quaternion pitch = rig.Current().verticalRot;
    EXPECT_NEAR(Quaternion::Angle(pitch, turn), 0, 0.1f);
    // The squared length must be 1; the edited value taken over as it is would give 4.
    EXPECT_NEAR(pitch.x * pitch.x + pitch.y * pitch.y + pitch.z * pitch.z + pitch.w * pitch.w, 1, 1e-5f);
}

// With no pitch and the focus at height 1, the line from focus to camera runs level along -z, so
// the expected distances can be read straight from the wall's position.
TEST(FollowCameraTest, AWallCutsTheDistanceAndAThroughObstacleEasesIt) {
    FollowRig rig;
    const auto flat = Setting(1);
    flat->DefaultDistance = 10;
    flat->DefaultVerticalRot = Quaternion::Identity();
    flat->DefaultPlayerTopOffset = {0, 1, 0};
    flat->DefaultFocusOffsetFromTop = Vector3::Zero();
    rig.manager->AddParameterSetting(flat);
    rig.manager->LookForward(true);
    rig.manager->MoveImmediate();
    EXPECT_NEAR(rig.Current().distance, 10, 0.01f);

    const Handle<SceneObject> wall = SceneObject::Create("Wall");
    wall->SetLayer(11);
    wall->GetTransform()->SetPosition({0, 1, -5});
    wall->AddComponent<BoxCollider>()->SetSize({10, 10, 1});
    // Hands the wall's new position to the physics scene, so that the camera's probe meets it in
    // the next frame.
    Physics::SyncTransforms();
    RunFrames();
    // The wall is 1 thick around z -5, so its near face lies 4.5 from the focus; the remaining 0.3
    // is the probe's radius.
    EXPECT_NEAR(rig.Current().distance, 4.2f, 0.05f) << "cut at once in front of the wall, less the probe's radius";

    // The same box on layer 24 counts as a see-through obstacle. It is approached gradually and
    // with a further margin of 1, so the goal moves from 4.2 to 3.2.
    wall->SetLayer(24);
    Physics::SyncTransforms();
    RunFrames();
    // Taken after a single frame and copied, to catch the distance strictly between its old and
    // new values; a jump to either end would fail.
    const float eased = rig.Current().distance;
    EXPECT_LT(eased, 4.2f - 0.05f) << "eases toward the hit less the margin, over the overtake time";
    EXPECT_GT(eased, 3.2f + 0.05f);
    RunSeconds(2);
    EXPECT_NEAR(rig.Current().distance, 3.2f, 0.05f);
}

// Feeds in the values that tempt the maths into dividing by zero: smoothing times of zero and
// below, an overtake time of zero and a quaternion without length. Such times must mean an instant
// change.
TEST(FollowCameraTest, ZeroSmoothingTimesGiveNoNaN) {
    FollowRig rig;
    const auto instant = Setting(1);
    instant->SmoothTimeD = instant->SmoothTimeV = instant->SmoothTimeH = 0;
    instant->SmoothTimeOffset = instant->SmoothTimeLookAt = -1;
    instant->DefaultVerticalRot = Quaternion(0, 0, 0, 0);
    rig.manager->AddParameterSetting(instant);
    rig.manager->Parameter()->FollowCommonSetting->OvertakeTimeD = 0;
    // Several frames, because each step starts from the previous result and a NaN would be carried
    // along.
    RunFrames(5);
    const Vector3 position = rig.manager->MainCamera()->GetTransform()->Position();
    EXPECT_FALSE(std::isnan(position.x) || std::isnan(position.y) || std::isnan(position.z));
    EXPECT_NEAR(rig.Current().distance, instant->DefaultDistance, 0.01f);
}

// The curves in the shared parameter are outputs that the follow camera writes as it steps, hence
// a frame before each check. Four different constants, 0.25, 0.5, 0.75 and 1, show which source
// each curve came from.
TEST(FollowCameraTest, TheRotationRangeCurvesComeFromTheSettingThatOverridesThemOrElseFromTheCommonOne) {
    FollowRig rig;
    const Ptr<CameraParameter> parameter = rig.manager->Parameter();
    const auto common = parameter->FollowCommonSetting;
    common->MoveRotRangeCurve = Curve::Constant(0, 1, 0.25f);
    common->ShortAttackRotRangeCurve = Curve::Constant(0, 1, 0.5f);
    RunFrames();
    EXPECT_EQ(parameter->MoveRotRangeCurve, common->MoveRotRangeCurve);
    EXPECT_EQ(parameter->AttackRotRangeCurve, common->ShortAttackRotRangeCurve);

    const auto own = Setting(1);
    own->IsOverrideRangeCurve = true;
    own->MoveRotRangeCurve = Curve::Constant(0, 1, 0.75f);
    own->ShortAttackRotRangeCurve = Curve::Constant(0, 1, 1);
    rig.manager->AddParameterSetting(own);
    RunFrames();
    EXPECT_EQ(parameter->MoveRotRangeCurve, own->MoveRotRangeCurve);
    EXPECT_EQ(parameter->AttackRotRangeCurve, own->ShortAttackRotRangeCurve);

    // The override must not stick: with its setting gone, the next step has to write the common
    // curves again.
    rig.manager->RemoveParameterSetting(own);
    RunFrames();
    EXPECT_EQ(parameter->MoveRotRangeCurve, common->MoveRotRangeCurve) << "back to the common curves";
    EXPECT_EQ(parameter->AttackRotRangeCurve, common->ShortAttackRotRangeCurve);
}

// The fade values are mixed from the default and the battle set by the distance at which the
// camera is placed. With the default set at zero, the result is simply the battle set times the
// mixing rate.
TEST(FollowCameraTest, FadeValuesFollowThePlacedDistance) {
    FollowRig rig;
    const auto common = rig.manager->Parameter()->FollowCommonSetting;
    common->DefaultCharacterFadeParam = {0, 0, 0, 0};
    common->BattleCharacterFadeParam = {1, 2, 3, 4};
    const auto farthest = Setting(1);
    farthest->DefaultDistance = 10;
    rig.manager->AddParameterSetting(farthest);
    rig.manager->MoveImmediate();
    EXPECT_EQ(rig.manager->GetCharacterFadeParam(), (Vector4{1, 2, 3, 4})) << "the tuning maximum gives the battle end";
    farthest->DefaultDistance = 6;
    // This is a copy, so the override takes effect only once it is handed back through
    // UpdateCameraTransform.
    CameraTransform record = rig.manager->GetCurrentCameraTransform();
    record.overrideDistance = 8;
    rig.manager->UpdateCameraTransform(record);
    rig.manager->MoveImmediate();
    // The override puts the camera at 8, halfway from 6 to 10: (8 - 6) / (10 - 6) = 0.5, so each
    // battle value is halved.
    EXPECT_TRUE(IsNear(rig.manager->GetCharacterFadeParam(), Vector4{0.5f, 1, 1.5f, 2}, 1e-3f));
    rig.manager->ChangeOperatingCamera();
    EXPECT_EQ(rig.manager->GetCharacterFadeParam(), Vector4::Zero());
}

/// Every bit of the camera's pose, frame after frame, folded into one number.
struct PoseTrace {
    // Mixes in the raw bytes one at a time, in the manner of FNV-1a. Each multiplication spreads
    // the earlier bytes, so the order of the Add calls counts as much as their values, and even 0
    // and -0 give different results.
    void Add(float value) {
        for (const std::uint8_t byte : std::bit_cast<std::array<std::uint8_t, sizeof value>>(value))
            hash = (hash ^ byte) * 0x100000001b3ull;
    }
    void Add(Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(Quaternion q) {
        Add(q.x);
        Add(q.y);
        Add(q.z);
        Add(q.w);
    }
    std::uint64_t hash = 0xcbf29ce484222325ull;
};

// A walk on a field ringed by walls, past a see-through hedge, turning, running, looking about and stopping: the
// camera's poses are the ones this code has always given, to the last bit. A faster step must give the same.
TEST(FollowCameraTest, ACourseOfTurnsWallsAndTheSeeThroughHedgeGivesTheSamePosesBitForBit) {
    FollowRig rig;
    // Sizes are full extents around the centre: the ground is 1 thick around y -0.5, so its top
    // lies at 0, where the player walks.
    const auto box = [](const char* name, int layer, Vector3 position, Vector3 size) {
        const Handle<SceneObject> object = SceneObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform()->SetPosition(position);
        object->AddComponent<BoxCollider>()->SetSize(size);
        return object;
    };
    box("Ground", 10, {0, -0.5f, 0}, {200, 1, 200});
    box("Terrace", 10, {52, 0, 0}, {100, 1, 200});
    box("Mound", 10, {0, 0.2f, 9}, {6, 1.4f, 4});
    // One box every 15 degrees on a circle of radius 8, each standing from y 0 to 4. The boxes are
    // not turned toward the centre.
    for (int i = 0; i < 24; ++i) {
        const float angle = static_cast<float>(i) * 6.2831853f / 24;
        box("Wall", 11, {8 * std::sin(angle), 2, 8 * std::cos(angle)}, {2, 4, 2});
    }
    box("Hedge", 24, {0, 1, -4}, {6, 3, 1});
    Physics::SyncTransforms();
    rig.manager->LookForward(true);
    rig.manager->MoveImmediate();
    const Handle<Transform> player = rig.character->GetTransform();
    const Handle<Transform> camera = rig.manager->MainCamera()->GetTransform();
    CameraParameter& parameter = *rig.manager->Parameter();
    parameter.FollowCommonSetting->InclinationTargetDist = 3;
    PoseTrace trace;
    float nearest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 240; ++frame) {
        // The course is computed from the frame number, not from a clock, so each run feeds in
        // exactly the same input. 240 frames cover eight seconds of it.
        const float t = static_cast<float>(frame) / 30;
        player->SetPosition({3 * std::sin(t * 0.7f), 0, 3 * std::cos(t * 0.5f) - 1});
        player->SetRotation(Quaternion::AngleAxis(t * 50, Vector3::Up()));
        // The phases do not overlap: forced movement in frames 40 to 159, one look request at 170,
        // free view in 200 to 219. All of it is set before RunFrames, so the frame traced below
        // already uses it.
        parameter.isForceMoveMode = frame >= 40 && frame < 160;
        if (frame == 170)
            rig.manager->LookDirection({1, 0, 0.5f}, false);
        parameter.isFreeViewRequest = frame >= 200 && frame < 220;
        parameter.freeViewDirection = parameter.isFreeViewRequest ? Vector2{0.6f, 0} : Vector2{};
        RunFrames();
        const CameraTransform& current = rig.Current();
        trace.Add(camera->Position());
        trace.Add(camera->Rotation());
        trace.Add(current.distance);
        trace.Add(current.fov);
        trace.Add(rig.manager->GetCharacterFadeParam().x);
        nearest = std::min(nearest, current.distance);
    }
    // Makes sure the course does what it is for. Without an obstacle shortening the distance, the
    // hash would pin down only the unhindered camera.
    EXPECT_LT(nearest, rig.manager->DefaultFollowSetting()->DefaultDistance - 0.5f)
        << "a wall or the hedge came between";
    // The number depends on the exact float arithmetic, so merely reordering a calculation can
    // change it although the picture looks the same. A mismatch does not tell which frame differed
    // first.
    EXPECT_EQ(trace.hash, 0x5b0076d7c7ab52b0ull) << std::hex << trace.hash;
}

// The character shader dithers characters away within the follow camera's fade distances, as (start, 1 / length),
// and nowhere while another behaviour or no manager drives the camera.
TEST(FollowCameraTest, TheCharacterShaderFadesOnlyWithinTheFollowCamerasDistances) {
    // Reads the global anew at each call, so it shows what the latest frame wrote.
    const auto written = [] { return Shader::Globals().GetVector("_CharacterCameraFade"); };
    FollowRig rig;
    const auto common = rig.manager->Parameter()->FollowCommonSetting;
    // Both sets get the same values, here and below, so the camera's distance has no influence on
    // the mix. Start and end coincide at 1, and the length of 0 must give no fade instead of a
    // division by zero.
    common->DefaultCharacterFadeParam = common->BattleCharacterFadeParam = {1, 1, 0, 0};
    RunFrames();
    EXPECT_EQ(written(), Vector4::Zero()) << "no length, no fade";
    common->DefaultCharacterFadeParam = common->BattleCharacterFadeParam = {0.5f, 2.5f, 0, 0};
    RunFrames();
    // From 0.5 to 2.5 the length is 2, so the shader gets the start 0.5 and the factor 1 / 2.
    EXPECT_TRUE(IsNear(written(), Vector4{0.5f, 0.5f, 0, 0}, 1e-5f));
    rig.manager->ChangeOperatingCamera();
    RunFrames();
    EXPECT_EQ(written(), Vector4::Zero());
    rig.manager->ChangeFollowCamera();
    RunFrames();
    EXPECT_TRUE(IsNear(written(), Vector4{0.5f, 0.5f, 0, 0}, 1e-5f));
    // The global outlives the scene, so it has to be cleared when the manager goes; the frame
    // after this lets that happen.
    Destroy(rig.root);
    RunFrames();
    EXPECT_EQ(written(), Vector4::Zero()) << "nothing is left over for the next scene's camera";
}

TEST(RailCameraTest, TakesTheNearestPointOfTheRailWithItsOffsets) {
    const Handle<SceneObject> rail = SceneObject::Create("Rail");
    const auto path = rail->AddComponent<CameraRailLinePath>();
    // The rail forms a right angle: ten along x, then ten along z. The height offset is 2 on the
    // first leg and rises to 4 on the second.
    path->PathPoints = {
        {{0, 0, 0}, {0, 2, -3}, {0, 1, 0}}, {{10, 0, 0}, {0, 2, -3}, {0, 1, 0}}, {{10, 0, 10}, {0, 4, -3}, {0, 1, 0}}};
    const Handle<Transform> target = SceneObject::Create("Target")->GetTransform();
    target->SetPosition({4, 0, 3});
    auto point = path->ComputeCurrentPathPoint(target);
    ASSERT_TRUE(point);
    // The first leg is 3 away from the target and the second 6, so the first one wins.
    EXPECT_TRUE(IsNear(point->Position, Vector3{4, 0, 0}));
    target->SetPosition({20, 0, 5});
    point = path->ComputeCurrentPathPoint(target);
    EXPECT_TRUE(IsNear(point->Position, Vector3{10, 0, 5}));
    // Halfway along the second leg the offset is interpolated as well: the height is 3 between 2
    // and 4.
    EXPECT_TRUE(IsNear(point->PositionOffset, Vector3{0, 3, -3}));
    target->SetPosition({30, 0, 30});
    EXPECT_TRUE(IsNear(path->ComputeCurrentPathPoint(target)->Position, Vector3{10, 0, 10})) << "past the end";

    // One point makes no segment to project onto, so the path reports an error and returns
    // nothing.
    path->PathPoints.resize(1);
    ExpectError("Pathが設定されていないレールポイントです。Rail");
    EXPECT_FALSE(path->ComputeCurrentPathPoint(target, true));
}

TEST(AnimationCameraTest, PlaysRelativeToItsTargetAndEndsOnce) {
    CameraRig rig;
    const auto clip = Make<AnimationClip>();
    clip->length = 2;
    const Handle<Transform> target = SceneObject::Create("Target")->GetTransform();
    target->SetPosition({5, 0, 0});
    target->SetRotation(Quaternion::Euler(0, 90, 0));
    // A counter rather than a flag, so that a second call of the end callback would be noticed.
    int ended = 0;
    const auto handler = rig.manager->ChangeAnimationCamera(clip, target, [&] { ++ended; }, -1, nullptr, true);
    ASSERT_TRUE(handler);
    RunFrames();
    // The clip has a length but no motion, so the camera stands exactly on its target.
    EXPECT_TRUE(IsNear(rig.manager->MainCamera()->GetTransform()->Position(), Vector3{5, 0, 0}));
    // Ends the clip well before its two seconds and calls back at once; the frames that follow
    // must not report the end again.
    handler->ImmediateEnd();
    EXPECT_EQ(ended, 1);
    RunFrames(2);
    EXPECT_EQ(ended, 1);
}

TEST(FarmFollowCameraTest, ViewsFromItsNodeUnderTheFollowedCharacterAndTakesTheNodeAwayAtItsExit) {
    CameraRig rig;
    const auto farm = rig.manager->Behaviour(CameraBehaviourType::FarmFollow).Cast<FarmFollowCamera>();
    const Vector3 before = farm->Property()->position;
    // Called directly, before any switch to this behaviour, to show that a step without a node
    // leaves the property untouched.
    farm->OnExecute();
    EXPECT_EQ(farm->Property()->position, before) << "nothing before its node is set";

    const Handle<Transform> buddy = SceneObject::Create("Buddy")->GetTransform();
    buddy->SetPosition({10, 0, 0});
    buddy->SetRotation(Quaternion::Euler(0, 90, 0));
    // The offset is in the buddy's own space. The buddy faces +x, so four behind means x 10 - 4 =
    // 6, at height 2.
    rig.manager->ChangeFarmFollowCamera(buddy, {0, 2, -4}, {15, 0, 0});
    RunFrames(2);
    const Handle<Transform> node = farm->CameraNode();
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetSceneObject()->Name(), "cameraNode");
    EXPECT_EQ(node->Parent(), buddy);
    EXPECT_TRUE(IsNear(farm->Property()->position, Vector3{6, 2, 0})) << "four behind the turned buddy";
    EXPECT_TRUE(
        IsNear(farm->Property()->rotation * Vector3::Forward(), Quaternion::Euler(15, 90, 0) * Vector3::Forward()));
    EXPECT_EQ(farm->Property()->fov, FarmFollowCamera::FIELD_OF_VIEW);

    // Leaving the behaviour takes the node away. The node handle taken above turns false by
    // itself, which shows that the object is gone and not merely let go by the camera.
    rig.manager->ChangeFollowCamera();
    RunFrames();
    EXPECT_FALSE(farm->CameraNode());
    EXPECT_FALSE(node) << "the node is destroyed";
}

// A missing clip reports an error and switches to the follow camera, yet still returns a handler,
// so a caller may end it without telling the cases apart.
TEST(AnimationCameraTest, WithoutAClipFallsBackToTheFollowCamera) {
    CameraRig rig;
    ExpectError("カメラアニメーションの再生に失敗しました");
    const auto handler = rig.manager->ChangeAnimationCamera(nullptr, nullptr, {}, -1, nullptr, true);
    EXPECT_EQ(rig.manager->CurrentBehaviourType(), CameraBehaviourType::Follow);
    ASSERT_TRUE(handler);
    handler->ImmediateEnd();
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST(VictoryCameraTest, PicksTheClipOfTheMountTypeAndBodyShapeOrFallsBack) {
    CameraRig rig;
    const auto big = Make<AnimationClip>();
    big->length = 3;
    const auto middle = Make<AnimationClip>();
    middle->length = 3;
    const auto data = Make<VictoryPerformanceData>();
    data->cameraAnimations = Make<VictoryPerformanceDataCameraAnimations>();
    // Strike appears twice and Power has an empty set. The search stops at the first set of the
    // mount type: Small exists only in the second Strike set, so it is not found.
    data->cameraAnimations->cameraAnimationSetList = {
        {MountType::Power, {}},
        {MountType::Strike, {{CharacterBodyShape::Big, big}, {CharacterBodyShape::Middle, middle}}},
        {MountType::Strike, {{CharacterBodyShape::Small, big}}},
    };
    EXPECT_EQ(data->cameraAnimations->FindClip(MountType::Strike, CharacterBodyShape::Middle), middle);
    EXPECT_FALSE(data->cameraAnimations->FindClip(MountType::Strike, CharacterBodyShape::Small))
        << "only the first set of the mount type counts";
    EXPECT_FALSE(data->cameraAnimations->FindClip(MountType::Power, CharacterBodyShape::Middle));

    const Handle<Transform> player = SceneObject::Create("Player")->GetTransform();
    PlayVictoryCamera(*data, MountType::Strike, CharacterBodyShape::Big, player, {});
    EXPECT_EQ(rig.manager->CurrentBehaviourType(), CameraBehaviourType::Animation);
    ExpectError("カメラアニメーションの再生に失敗しました");
    // No set exists for Wide, so no clip is found and the play call takes the same way back to the
    // follow camera as an animation without a clip.
    const auto none = PlayVictoryCamera(*data, MountType::Wide, CharacterBodyShape::Big, player, {});
    EXPECT_EQ(rig.manager->CurrentBehaviourType(), CameraBehaviourType::Follow);
    ASSERT_TRUE(none);
    none->ImmediateEnd();
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

// Runs on the shipped prefab instead of the inline rig, so it checks the content's values: a focus
// 1.6 above the character, a distance of 8.875 and a view of 50.
TEST(CameraContentTest, ThePlayCameraFollowsFromItsOwnSettings) {
    Instantiate(Resources::Load<SceneObject>("Prefabs/CameraManager"));
    const Handle<CameraManager> manager = CameraManager::I();
    ASSERT_TRUE(manager && manager->MainCamera());
    const auto character = SceneObject::Create("Player")->AddComponent<Character>();
    character->GetTransform()->SetPosition({3, 0, 4});
    manager->ChangeTargetCharacter(character);
    manager->ChangeFollowCamera(-1);
    manager->LookForward(true);
    manager->MoveImmediate();
    RunFrames(3);
    const Handle<Transform> camera = manager->MainCamera()->GetTransform();
    const Vector3 position = camera->Position();
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
    EXPECT_NEAR(Vector3::Distance(position, {3, 1.6f, 4}), 8.875f, 0.5f);
    // A dot product above 0.99 allows about 8 degrees between the view and the line to the focus.
    EXPECT_GT(Vector3::Dot(camera->Forward(), (Vector3{3, 1.6f, 4} - position).Normalized()), 0.99f);
    EXPECT_TRUE(manager->MainCamera()->IsEnabled());
    EXPECT_NEAR(manager->MainCamera()->fieldOfView, 50, 0.5f);
}

/// The play camera on the test field, following a character that is set down further along +x at each stage.
struct TestFieldRig {
    // The manager has to exist before the field is made, because the field's town root hands its
    // default info to the manager's parameter. Physics is synchronised before the first placement,
    // so the camera already meets the field's colliders.
    TestFieldRig() {
        Instantiate(Resources::Load<SceneObject>("Prefabs/CameraManager"));
        manager = CameraManager::I();
        Instantiate(Resources::Load<SceneObject>("Stage/CameraTestField"));
        Physics::SyncTransforms();
        character = SceneObject::Create("Player")->AddComponent<Character>();
        manager->ChangeTargetCharacter(character);
        manager->EnableCameraCollision(true);
        manager->ChangeFollowCamera(-1);
        manager->LookForward(true);
        manager->MoveImmediate();
    }
    // Sets the character down without a walk, then gives the camera time to ease after it and pass
    // through the volumes on the way.
    void GoTo(float x) {
        character->GetTransform()->SetPosition({x, 0, 0});
        RunSeconds(1.5);
    }
    float FollowDistance() const {
        return manager->Behaviour(CameraBehaviourType::Follow).Cast<FollowCamera>()->CurrentTransform().distance;
    }
    Vector3 CameraPosition() const { return manager->MainCamera()->GetTransform()->Position(); }

    Handle<CameraManager> manager;
    Handle<Character> character;
};

// The stages build on one another and must keep their order: the town info is still empty at the
// start, the rail is entered at 60, followed at 70 and left at 90.
TEST(CameraContentTest, TheTestFieldsWallHedgeTownAndRailVolumesSteerTheCamera) {
    TestFieldRig rig;
    ASSERT_TRUE(rig.manager->Parameter()->townDefaultInfo);
    EXPECT_EQ(rig.manager->Parameter()->townDefaultInfo->Distance, 12) << "given by the town root when it was made";
    EXPECT_FALSE(rig.manager->Parameter()->townInfo);

    rig.GoTo(0);
    EXPECT_LT(rig.FollowDistance(), 6) << "cut in front of the wall";
    EXPECT_EQ(rig.manager->CurrentBehaviourType(), CameraBehaviourType::Follow);

    rig.GoTo(20);
    EXPECT_LT(rig.FollowDistance(), 3.4f) << "eased in front of the hedge, less its margin";
    EXPECT_GT(rig.FollowDistance(), 1.5f);

    rig.GoTo(40);
    ASSERT_TRUE(rig.manager->Parameter()->townInfo) << "the camera passed through the town-info volume";
    EXPECT_EQ(rig.manager->Parameter()->townInfo->FOV, 48);
    EXPECT_EQ(rig.manager->CurrentBehaviourType(), CameraBehaviourType::Follow) << "a town info switches nothing";

    rig.GoTo(60);
    EXPECT_EQ(rig.manager->CurrentBehaviourType(), CameraBehaviourType::Rail);
    EXPECT_TRUE(IsNear(rig.CameraPosition(), Vector3{60, 4, -9}, 0.05f)) << "on the rail's first point, one up";
    rig.GoTo(70);
    EXPECT_TRUE(IsNear(rig.CameraPosition(), Vector3{70, 4, -9}, 0.05f)) << "slid along the rail with the character";
    EXPECT_EQ(rig.manager->CurrentBehaviourType(), CameraBehaviourType::Rail);

    rig.GoTo(90);
    EXPECT_EQ(rig.manager->CurrentBehaviourType(), CameraBehaviourType::Follow)
        << "the rail's last point lies in its exit volume";
    // The rail's behaviour is over, so the camera is no longer held on the path and has come up to
    // the character at x 90.
    EXPECT_GT(rig.CameraPosition().x, 85) << "behind the character again";
}

TEST(CameraContentTest, TheTestFieldsClipPlaysRelativeToItsTargetWithItsFieldOfView) {
    TestFieldRig rig;
    const auto clip = Resources::Load<AnimationClip>("Stage/CameraTestField/Clip");
    ASSERT_TRUE(clip);
    const Handle<Transform> target = SceneObject::Create("Target")->GetTransform();
    target->SetPosition({10, 0, 0});
    target->SetRotation(Quaternion::Euler(0, 90, 0));
    int ended = 0;
    rig.manager->ChangeAnimationCamera(clip, target, [&] { ++ended; }, -1, nullptr, true);
    RunFrames();
    // The target faces +x, so three behind it means x 10 - 3 = 7.
    EXPECT_TRUE(IsNear(rig.CameraPosition(), Vector3{7, 2, 0}, 0.1f)) << "three behind the turned target, two up";
    EXPECT_NEAR(rig.manager->MainCamera()->fieldOfView, 40, 0.5f);
    // Runs past the clip's end: the callback has come once, and the camera keeps the clip's last
    // view of 30 degrees.
    RunSeconds(2.2);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(rig.manager->MainCamera()->fieldOfView, 30, 0.5f);
}

} // namespace
} // namespace Velk
