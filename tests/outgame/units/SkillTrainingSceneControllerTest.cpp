/*
 * Checks how the training stage's controller turns a requested lens shift into camera settings,
 * animates from one shift to another, and follows the training progress. The fixture builds a
 * stage template, sets the controller's fields by reflection and works on an instantiated copy.
 * Shifts are requested for a 16:9 picture, and the controller adapts them to the camera's
 * viewport. The timed tests run frames for a known share of the one-second duration and compare
 * the shift reached with a linear course.
 */
#include "outgame/units/trainingstage/SkillTrainingSceneController.h"

#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "outgame/units/training/SkillTraining.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

constexpr float FOV = 30;

/// A stage whose camera sees 16:9 at a vertical field of view of 30 degrees; a lens shift takes one second, linearly.
struct SkillTrainingSceneControllerTest : ::testing::Test {
    SkillTrainingSceneControllerTest() {
        const Ptr<SceneObject> stage = SceneObject::CreateTemplate("stage");
        const Handle<SceneObject> eye = SceneObject::Create("camera", stage->GetTransform());
        eye->AddComponent<Camera>()->fieldOfView = FOV;
        const Handle<SkillTrainingSceneController> original = stage->AddComponent<SkillTrainingSceneController>();
        const TypeInfo& type = TypeOf<SkillTrainingSceneController>();
        // The fields are set on the template before it is copied, so the copy starts out with its
        // camera, duration and curve.
        type.FindField("m_Camera")->Set(*original, Value(eye->GetComponent<Camera>()));
        type.FindField("m_LensShiftDuration")->Set(*original, Value(1.0f));
        type.FindField("m_LensShiftCurve")->Set(*original, Value(Curve::Linear(0, 0, 1, 1)));
        controller = Instantiate(original);
        // Read from the copy, so the tests move and measure the camera that the copied controller
        // drives, not the template's.
        camera = controller->GetCamera();
    }

    // The screen itself is 16:9, so viewport fractions can carve out other shapes: 0.75 of the
    // width gives 960x720, which is 4:3, and 16/21 of the height gives about 1280x549, which is
    // 21:9.
    OffScreen screen{1280, 720};
    Handle<SkillTrainingSceneController> controller;
    Handle<Camera> camera;
};

TEST_F(SkillTrainingSceneControllerTest, TheLensShiftKeepsASixteenByNineFramingOnEveryScreen) {
    struct Case {
        const char* screen;
        Rect viewport;
        float fieldOfView;
        Vector2 factor;
    };
    const Vector2 shift{0.3f, -0.2f};
    // Narrower than 16:9, the field of view grows to keep the width: 30 * (16/9) / (4/3) = 40
    // degrees, and the vertical factor is 4/3. Wider than 16:9, the field of view stays at 30 and
    // the horizontal factor shrinks to 16/21.
    for (const Case& c : {
             Case{"16:9", {0, 0, 1, 1}, FOV, {1, 1}},
             Case{"4:3", {0, 0, 0.75f, 1}, FOV * (16.0f / 9) / (4.0f / 3), {1, (16.0f / 9) / (4.0f / 3)}},
             Case{"21:9", {0, 0, 1, 16.0f / 21}, FOV, {(16.0f / 9) / (21.0f / 9), 1}},
         }) {
        camera->viewport = c.viewport;
        // The viewport has to be in place first, since the call derives both the field of view and
        // the lens shift from the camera's shape.
        controller->SetCameraFocusPosition(shift);
        EXPECT_NEAR(camera->fieldOfView, c.fieldOfView, 0.05f) << c.screen;
        // The requested shift counts half a picture as 1, the camera a whole one, hence the
        // division by 2. At 16:9 a request of 0.3 becomes 0.15, and at 21:9 it becomes 0.3 * 16/21
        // / 2, about 0.114.
        EXPECT_NEAR(camera->lensShift.x, shift.x * c.factor.x / 2, 1e-3f) << c.screen;
        EXPECT_NEAR(camera->lensShift.y, shift.y * c.factor.y / 2, 1e-3f) << c.screen;
        const Handle<Transform> eye = camera->GetTransform();
        // A point straight ahead would sit at 0.5 without a shift. At 16:9 it lands at 0.5 - 0.15
        // = 0.35.
        const Vector3 ahead = camera->WorldToViewportPoint(eye->Position() + eye->Forward() * 10);
        EXPECT_NEAR(ahead.x, 0.5f - camera->lensShift.x, 1e-4f) << c.screen << ": a point on the axis";
        EXPECT_LT(ahead.x, 0.5f) << c.screen << ": a positive shift moves what stands ahead to the left";
        EXPECT_GT(ahead.y, 0.5f) << c.screen;
        // The controller reports the shift as requested, not the value adapted to the screen.
        EXPECT_EQ(controller->CurrentLensShift(), shift);
    }
}

TEST_F(SkillTrainingSceneControllerTest, ALensShiftGoesOnFromTheShiftThatTheOneBeforeReached) {
    int completed = 0;
    controller->OnCompleteLensShift.Add(controller, [&] { ++completed; });
    controller->StartLensShift({0.4f, 0});
    RunSeconds(0.5);
    EXPECT_NEAR(controller->CurrentLensShift().x, 0.2f, 0.02f);
    // Started at about (0.2, 0), halfway through the first shift. Half a second later the lens is
    // midway between that point and (0, 0.4), at (0.1, 0.2). A start from zero would give x = 0,
    // and one from the old target 0.2.
    controller->StartLensShift({0, 0.4f});
    RunSeconds(0.5);
    EXPECT_NEAR(controller->CurrentLensShift().x, 0.1f, 0.02f) << "halfway from where the first one stopped";
    EXPECT_NEAR(controller->CurrentLensShift().y, 0.2f, 0.02f);
    EXPECT_EQ(completed, 0) << "the stopped shift never completes";
    // Together with the half second before, this passes the one-second duration, so the end value
    // can be compared exactly.
    RunSeconds(0.6);
    EXPECT_EQ(controller->CurrentLensShift(), (Vector2{0, 0.4f})) << "the target exactly";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(controller->IsLensShifting());
}

TEST_F(SkillTrainingSceneControllerTest, ALensShiftWithDepthsMovesTheCameraAlongItsDepthOnly) {
    camera->GetTransform()->SetPosition({1, 2, 3});
    // The depths run from 3 to 13, so half a second gives 3 + 10 / 2 = 8. The camera's x and y
    // must stay at 1 and 2 throughout.
    controller->StartLensShift({0.2f, 0}, 3.0f, 13.0f);
    RunSeconds(0.5);
    EXPECT_NEAR(camera->GetTransform()->Position().z, 8, 0.2f);
    RunSeconds(0.6);
    EXPECT_EQ(camera->GetTransform()->Position(), (Vector3{1, 2, 13}));
}

TEST_F(SkillTrainingSceneControllerTest, TheTrainingProgressSlidesTheLensForTheRecommendationAndBack) {
    const TypeInfo& type = TypeOf<SkillTrainingSceneController>();
    type.FindField("m_DefaultLensShift")->Set(*controller, Value(Vector2{0.1f, 0}));
    type.FindField("m_AutoSkillTrainingLensShift")->Set(*controller, Value(Vector2{-0.3f, 0}));
    const auto progress = Make<SkillTrainingProgress>();
    const auto training = Make<SkillTraining>(nullptr, std::vector<Ptr<UserMountMonsterModel>>{},
                                              std::vector<Ptr<UserCharacterModel>>{}, nullptr, "");
    controller->Setup(training, progress);
    // Setup alone starts the slide to the default shift. Each wait of 1.1 seconds outlasts the
    // one-second duration.
    RunSeconds(1.1);
    EXPECT_EQ(controller->CurrentLensShift(), (Vector2{0.1f, 0}));
    progress->SetValue(SkillTrainingProgress::State::Recommendation);
    RunSeconds(1.1);
    EXPECT_EQ(controller->CurrentLensShift(), (Vector2{-0.3f, 0}));
    progress->SetValue(SkillTrainingProgress::State::Confirmation);
    EXPECT_FALSE(controller->IsLensShifting()) << "other states leave the lens";
    progress->SetValue(SkillTrainingProgress::State::CompleteRecommend);
    RunSeconds(1.1);
    EXPECT_EQ(controller->CurrentLensShift(), (Vector2{0.1f, 0}));
    EXPECT_FALSE(controller->Monster()) << "the stage without a monster stays empty";
}

} // namespace
} // namespace Velk
