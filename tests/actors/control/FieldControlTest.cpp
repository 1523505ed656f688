/*
 * Drives the sample human with stick requests under the follow camera and compares where the
 * runner and the camera point. The camera is started first, the human is built and shown, and only
 * then does the camera take it as its target and move straight to its place behind it, so a test
 * begins from a settled view.
 */
#include "actors/character/Character.h"
#include "actors/control/PlayerController.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraSettings.h"
#include "support/engine/Frames.h"
#include "support/game/MainCamera.h"
#include "support/game/SampleHuman.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

// Drops the height and normalizes, so the dot product of two results is the cosine of the angle
// between them on the ground: 0.95 allows about 18 degrees, 0.8 about 37.
Vector3 Flat(Vector3 v) {
    return Vector3{v.x, 0, v.z}.Normalized();
}

/// The sample human on foot under the follow camera, driven by the pad and keyboard's requests.
struct FieldControl : testing::Test {
    // Set up here and not in a constructor, so that ASSERT can stop a test whose human or
    // controller is missing.
    void SetUp() override {
        camera = StartMainCamera();
        camera->FollowCommonSetting()->MoveRotRangeCurve = Curve::Constant(0, 1, 1);
        human = BuildSampleHuman(assets);
        ASSERT_TRUE(human);
        human->GetSceneObject()->SetActive(true);
        controller = human->GetPlayerController();
        ASSERT_TRUE(controller);
        PlayerController::InitDummyTouchInfo();
        camera->ChangeTargetCharacter(human);
        camera->ChangeFollowCamera();
        camera->LookForward(true);
        camera->MoveImmediate();
        RunFrames(2);
    }
    // Repeats the request before every frame, as a held stick does; 0.5 seconds make 30 requests
    // at 60 frames a second.
    void HoldStick(Vector2 direction, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            controller->RequestMove(direction);
            RunFrames();
        }
    }

    Handle<ResourceManager> assets = StartAssets();
    Handle<CameraManager> camera;
    Handle<Character> human;
    Handle<PlayerController> controller;
};

TEST_F(FieldControl, TheStickRunsWhereScreenUpPointsAndTheCameraSwingsInBehind) {
    const Vector3 start = human->GetPosition();
    const Vector3 screenUp = Flat(camera->MainCamera()->GetTransform()->Forward());
    HoldStick({0, 1}, 1);
    EXPECT_EQ(human->CurrentSequenceType(), MotionKey::Run);
    const Vector3 moved = human->GetPosition() - start;
    EXPECT_GT(Vector3::Dot(Flat(moved), screenUp), 0.95f) << "runs along the camera's forward on the ground";

    // Taken before the stick goes sideways, because the camera follows the turn and its right
    // would move along with the runner.
    const Vector3 right = Flat(camera->MainCamera()->GetTransform()->Right());
    HoldStick({1, 0}, 0.5);
    EXPECT_GT(Vector3::Dot(Flat(human->GetTransform()->Forward()), right), 0.8f) << "turns to screen right";
    HoldStick({0, 1}, 3);
    EXPECT_GT(
        Vector3::Dot(Flat(camera->MainCamera()->GetTransform()->Forward()), Flat(human->GetTransform()->Forward())),
        0.9f)
        << "the follow camera has swung in behind the runner";

    // The run stops on the next foot that lands, at most half a stride of 0.7 seconds on.
    controller->RequestMoveEnd();
    // Half a stride is 0.35 seconds, so 0.4 leaves a little room.
    EXPECT_TRUE(RunUntil([&] { return human->CurrentSequenceType() != MotionKey::Run; }, 0.4))
        << "the release ends the run";
}

} // namespace
} // namespace Velk
