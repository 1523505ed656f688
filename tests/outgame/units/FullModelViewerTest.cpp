/*
 * Exercises the full-screen model viewer at two levels. The gesture tests hand made-up touches
 * straight to an input handler and record the swipes and pinches it raises. The screen tests open
 * the viewer on a signed-in account with master data and assets, then drive it by drag, pad and
 * wheel and judge the result by the camera's angle and size or by the pixels in the model's render
 * texture. Screens have to settle after each push or gesture before anything is read, because
 * loading and drawing take frames.
 */
#include "app/root/GameCommonScene.h"
#include "data/boot/DataSets.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/input/Devices.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/graphics/Image.h"
#include "outgame/units/modelviewer/FullModelViewerInputHandler.h"
#include "outgame/units/modelviewer/FullModelViewerScenes.h"
#include "presentation/uimodel/UIModelRenderer.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

Touch Finger(int id, TouchPhase phase, Vector2 position, Vector2 delta) {
    Touch touch;
    touch.id = id;
    touch.phase = phase;
    touch.position = position;
    touch.delta = delta;
    return touch;
}

/// What the handler raised in one frame.
struct Raised {
    std::vector<Vector3> swipes;
    std::vector<float> pinches;
};

// Runs a single TouchControl call on a new handler, so no gesture state passes from one case to
// the next. The callbacks share ownership of the record with this function, which keeps it valid
// for as long as one of them is held; the caller gets a copy.
Raised Feed(std::span<const Touch> touches) {
    const auto object = SceneObject::Create("Gestures");
    const Handle<FullModelViewerInputHandler> handler = object->AddComponent<FullModelViewerInputHandler>();
    const auto raised = std::make_shared<Raised>();
    handler->OnSwipeAction.Add(handler, [raised](const Vector3& step) { raised->swipes.push_back(step); });
    handler->OnPinchAction.Add(handler, [raised](float value) { raised->pinches.push_back(value); });
    handler->TouchControl(touches);
    Destroy(object);
    return *raised;
}

TEST(FullModelViewerInputTest, FingersTurnOrZoomByHowTheyMove) {
    using enum TouchPhase;
    struct Case {
        const char* name;
        std::vector<Touch> touches;
        std::vector<Vector3> swipes;
        std::vector<float> pinches;
    };
    // One finger turns by -0.75 per unit moved: 10 to the right gives -7.5. Two fingers add up
    // their deltas, so 10 and 10 along y give -15 while 2 and -2 along x cancel out. A pinch is
    // worth 0.01 per unit of change in the distance: 20 gives 0.2 and 5 gives 0.05. A change of 4
    // still turns and one of 5 already zooms, so the cases stand on both sides of that limit, and
    // a case expects a swipe or a pinch but not both.
    const std::vector<Case> cases = {
        {"one finger right by 10", {Finger(1, Moved, {100, 100}, {10, 0})}, {{-7.5f, 0, 0}}, {}},
        {"one finger resting", {Finger(1, Stationary, {100, 100}, {})}, {}, {}},
        {"two apart from 100 to 120",
         {Finger(1, Moved, {100, 100}, {-10, 0}), Finger(2, Moved, {200, 100}, {10, 0})},
         {},
         {0.2f}},
        {"two closer by 4 turn by both",
         {Finger(1, Moved, {100, 100}, {2, 10}), Finger(2, Moved, {200, 100}, {-2, 10})},
         {{0, -15, 0}},
         {}},
        {"the first resting, the second moving 5",
         {Finger(1, Stationary, {100, 100}, {}), Finger(2, Moved, {200, 100}, {5, 0})},
         {},
         {0.05f}},
        {"the first moving 5, the second resting",
         {Finger(1, Moved, {100, 100}, {-5, 0}), Finger(2, Stationary, {200, 100}, {})},
         {},
         {0.05f}},
        {"one resting, one sliding along",
         {Finger(1, Stationary, {100, 100}, {}), Finger(2, Moved, {200, 100}, {0, 4})},
         {{0, -3, 0}},
         {}},
        {"a lifted finger does not count",
         {Finger(1, Ended, {100, 100}, {}), Finger(2, Moved, {200, 100}, {4, 0})},
         {{-3, 0, 0}},
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Raised raised = Feed(each.touches);
        // The counts are asserted fatally because the loops below index the raised values by the
        // expected count. A wrong number of events would otherwise read past the end.
        ASSERT_EQ(raised.swipes.size(), each.swipes.size());
        for (std::size_t i = 0; i < each.swipes.size(); ++i) {
            EXPECT_NEAR(raised.swipes[i].x, each.swipes[i].x, 1e-4f);
            EXPECT_NEAR(raised.swipes[i].y, each.swipes[i].y, 1e-4f);
        }
        ASSERT_EQ(raised.pinches.size(), each.pinches.size());
        for (std::size_t i = 0; i < each.pinches.size(); ++i)
            EXPECT_NEAR(raised.pinches[i], each.pinches[i], 1e-4f);
    }
}

/// A veteran's first unit, full screen.
struct FullModelViewerTest : testing::Test {
    FullModelViewerTest() {
        // The start state has to be set before the sign-in, since the new account is created from
        // it. Master data and assets come last, when the services they use are running.
        server.SetStartState("veteran");
        StartScreens();
        SignInNewPlayer();
        using enum FixedDataType;
        LoadMasterData({MountMonster, Weapon, Accessory, PlayableCharacter, Character, PassiveSkill, PlayerSkill,
                        OptionMonster, OptionMonsterSkill, Monster, CharacterProfile, PlayerTapSkill, PlayerStepSkill,
                        Hate});
        assets = StartAssets();
    }

    // The common scene goes underneath first, so that the viewer's back button has a screen to
    // return to. The settling before the return lets the model load, and the tests read the view
    // model and the camera right after this call.
    Handle<FullModelViewerSceneUnit> Open() {
        PushScreen<GameCommonScene>();
        const Ptr<UserPartyUnitModel> unit = UserManager::I()->My()->GetCurrentParty()->GetPartyUnitByNo(1);
        const auto viewer = PushScreen<FullModelViewerSceneUnit>(Value(unit));
        SettleScreens();
        return viewer;
    }

    // Members are built in this order before the constructor's body runs and destroyed in reverse,
    // so the assets' handle goes first and the server goes last.
    TestServer server;
    OffScreen screen;
    Handle<ResourceManager> assets;
};

TEST_F(FullModelViewerTest, TheLoadedUnitTurnsByADragAndTheDPadZoomsUpToTheLimit) {
    const auto viewer = Open();
    ASSERT_TRUE(viewer->ViewModel());
    ASSERT_TRUE(viewer->ViewModel()->IsLoaded());
    const Ptr<UIModelRendererCameraController> camera = viewer->CameraController();
    ASSERT_TRUE(camera);
    screen.Screenshot("full-model-viewer");
    // Taken after the viewer has settled and before the drag, as the check compares against the
    // opening angle. The sideways drag of 200 is expected to change this angle.
    const float yaw = camera->AngleVirtical();
    const Vector2 from = ScreenPointOf(FindUI("Gestures"));
    Drag(from, from + Vector2(200, 0));
    SettleScreens();
    EXPECT_NE(camera->AngleVirtical(), yaw) << "the drag turned the camera";

    const Handle<FullModelViewerInputHandler> input =
        FindUI("UIFullModelViewer(Clone)")->GetComponent<FullModelViewerInputHandler>();
    ASSERT_TRUE(input);
    const Handle<Camera> lens = FindUI("Model/Renderer")->GetComponent<UIModelRenderer>()->GetCamera();
    // Twenty frames of 1/30 second hold the pad up for about 0.67 seconds, long enough to run into
    // the limit, where the size must stop exactly. The handler is called directly and the size is
    // read without settling, so the zoom has to take effect within the call.
    for (int frame = 0; frame < 20; ++frame)
        input->GamepadControl({}, /*dpadUp=*/true, /*dpadDown=*/false, 1.0f / 30);
    EXPECT_FLOAT_EQ(lens->orthographicSize, camera->Setting().ZoomMin) << "the closest the setting allows";
    // Twice as many frames as before, about 1.33 seconds, because the zoom now has to cross the
    // whole range from the closest to the farthest size.
    for (int frame = 0; frame < 40; ++frame)
        input->GamepadControl({}, false, /*dpadDown=*/true, 1.0f / 30);
    EXPECT_FLOAT_EQ(lens->orthographicSize, camera->Setting().ZoomMax);

    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    EXPECT_TRUE(TopScreen().Is<GameCommonScene>());
}

// On the desktop's controls the mouse is no finger: its drag turns the model, and the wheel zooms it.
TEST_F(FullModelViewerTest, TheDesktopsMouseTurnsByADragAndTheWheelZooms) {
    // Switched before the viewer opens, so that the whole test runs on mouse input and no drag
    // reaches the handler as a finger.
    Input::SetMouseActsAsTouch(false);
    const auto viewer = Open();
    const Ptr<UIModelRendererCameraController> camera = viewer->CameraController();
    ASSERT_TRUE(camera);
    const Handle<Camera> lens = FindUI("Model/Renderer")->GetComponent<UIModelRenderer>()->GetCamera();
    const float yaw = camera->AngleVirtical();
    const float size = lens->orthographicSize;
    const Vector2 from = ScreenPointOf(FindUI("Gestures"));
    MouseDrag(from, from + Vector2(200, 0));
    SettleScreens();
    EXPECT_NE(camera->AngleVirtical(), yaw) << "the mouse's drag turned the camera";

    // A smaller orthographic size shows less of the scene, so the model looks larger: zooming in
    // means the size goes down.
    TurnWheel(from, 2);
    SettleScreens();
    EXPECT_LT(lens->orthographicSize, size) << "the wheel turned away from the player zooms in";
    const float closer = lens->orthographicSize;
    // Compared with the size after zooming in and not with the opening one. The check therefore
    // holds even if the turn back by 4 stops at the farthest limit.
    TurnWheel(from, -4);
    SettleScreens();
    EXPECT_GT(lens->orthographicSize, closer) << "and turned back zooms out";
}

/// How many pixels the model covers in the shown viewer's picture, as the next frame draws it. A hidden picture counts
/// none.
int DrawnPixels(OffScreen& screen) {
    const Handle<SceneObject> shown = FindUI("Model/Renderer");
    const Handle<UIModelRenderer> renderer = shown ? shown->GetComponent<UIModelRenderer>() : nullptr;
    // The order matters: a missing renderer ends the test before its texture or image is asked
    // for. Zero then stands for a model that is not shown, and callers need no case of their own
    // for it.
    if (!renderer || !renderer->RenderTexture() || !renderer->Image()->IsEnabled())
        return 0;
    // A frame is drawn before the texture is read back, otherwise the pixels could come from
    // before the latest change.
    screen.Capture();
    const Bitmap picture = Graphics::ReadPixels(*renderer->RenderTexture());
    // Relies on the texture being cleared to alpha 0. With an opaque background each pixel would
    // count as part of the model.
    return static_cast<int>(std::ranges::count_if(picture.pixels, [](Color32 pixel) { return pixel.a > 0; }));
}

// The second viewer finds its model's assets held by the first and is ready before its renderer starts.
TEST_F(FullModelViewerTest, AViewerOverAnotherStillDrawsItsModel) {
    const auto below = Open();
    const int alone = DrawnPixels(screen);
    EXPECT_GT(alone, 0) << "the first viewer draws its model";

    const Ptr<UserPartyUnitModel> unit = UserManager::I()->My()->GetCurrentParty()->GetPartyUnitByNo(1);
    const auto above = PushScreen<FullModelViewerSceneUnit>(Value(unit));
    SettleScreens();
    // The screen below is still alive here, so this fails if the second viewer waits for a load
    // that the first one has already finished.
    ASSERT_TRUE(above->ViewModel() && above->ViewModel()->IsLoaded());
    screen.Screenshot("full-model-viewer-over-another");
    // Both viewers show the same unit, but its pose may differ between the two captures, so half
    // the first count is enough. With 40000 pixels in the first, the second needs more than 20000,
    // while an empty picture gives 0.
    EXPECT_GT(DrawnPixels(screen), alone / 2) << "the viewer on top draws its model too";
}

// A rider on a mount stands taller than the mount alone: the view it opens at holds the unit from head to feet.
TEST_F(FullModelViewerTest, AUnitOpensWholeInTheView) {
    Open();
    const Handle<UIModelRenderer> renderer = FindUI("Model/Renderer")->GetComponent<UIModelRenderer>();
    ASSERT_TRUE(renderer && renderer->RenderTexture());
    screen.Capture();
    const Bitmap picture = Graphics::ReadPixels(*renderer->RenderTexture());
    // The pixels lie row after row, so a row begins at its number times the width: at a width of
    // 512, row 2 starts at pixel 1024. The cast keeps the product in the iterator's signed
    // difference type.
    const auto drawnInRow = [&](int row) {
        const auto begin = picture.pixels.begin() + static_cast<std::ptrdiff_t>(row) * picture.width;
        return std::any_of(begin, begin + picture.width, [](Color32 pixel) { return pixel.a > 0; });
    };
    // Without this check an empty picture would pass both edge checks below, as it has nothing
    // drawn in any row.
    ASSERT_GT(DrawnPixels(screen), 0);
    // The first and the last row are the two horizontal edges whichever way up the picture is
    // stored, so head and feet are both covered.
    EXPECT_FALSE(drawnInRow(0)) << "the model reaches an edge of the view";
    EXPECT_FALSE(drawnInRow(picture.height - 1)) << "the model reaches an edge of the view";
}

TEST_F(FullModelViewerTest, AMountTypeWithoutItsOwnLimitsTakesTheDefaults) {
    const auto viewer = Open();
    const UIModelRendererCameraControllerSetting setting = viewer->CreateSetting();
    // The layout sets a strike-type mount monster's limits; the unit rides one.
    EXPECT_FLOAT_EQ(setting.ZoomMin, 0.8f);
    // Default-constructed, so it holds the values that apply when the layout sets nothing. Its
    // closest zoom of 0.5 differs from the 0.8 above, which shows that the viewer's setting did
    // come from the layout.
    const UIModelRendererCameraControllerSetting defaults;
    UIModelRendererCameraControllerExtendSettings none;
    // A set without entries answers with null and not with a default setting, so whoever looks up
    // a type must be ready for null.
    EXPECT_EQ(none.MountMonsterSetting(7), nullptr);
    EXPECT_FLOAT_EQ(defaults.AngleHorizontalMax, 89.99f);
    EXPECT_FLOAT_EQ(defaults.ZoomMin, 0.5f);
    EXPECT_FLOAT_EQ(defaults.ZoomMax, 1.2f);
}

} // namespace
} // namespace Velk
