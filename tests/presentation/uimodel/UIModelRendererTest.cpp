/*
 * Checks how a UI model renderer sizes its texture, fits its camera, swaps the scene's map
 * setting, blurs, loads models and reports to view models through a bound layout. The tests range
 * from renderers holding box models, through fixtures with a graphics manager or loaded sample
 * content, to a page of four renderers drawn off screen. Fields such as the fit direction are set
 * before Setup runs, models arrive through Place or a load, and results are read back from the
 * camera, the image and the events. Loads finish in later frames, so those tests run frames until
 * then.
 */
#include "presentation/uimodel/UIModelRenderer.h"

#include "UIModelRendererRig.h"
#include "actors/character/Character.h"
#include "data/breeding/BreedingRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "engine/content/JsonSerializer.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/post/PostEffect.h"
#include "engine/render/post/PostProcessLayer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/window/Screen.h"
#include "framework/binding/binders/ContextBinder.h"
#include "ingame/LayerDefine.h"
#include "ingame/map/MapSetting.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/graphics/PostEffects.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"
#include "presentation/uimodel/UIModelRendererCameraController.h"
#include "presentation/uimodel/UIModelRendererController.h"
#include "presentation/uimodel/UIModelRendererSettings.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

// Absolute tolerance for fitted sizes, positions, angles and dot products, which pass through
// float trigonometry and divisions. Values that are merely copied or added are compared exactly
// instead.
constexpr float NEAR = 0.002f;

/// A model whose one skinned mesh is a box of that size standing on the model's origin.
Handle<SceneObject> BoxModel(Vector3 size) {
    const Handle<SceneObject> model = SceneObject::Create("Model");
    const Handle<SceneObject> body = SceneObject::Create("Body", model->GetTransform());
    // The cube is centred on its own origin, so it is raised by half its height to put its feet at
    // the model's origin. A height of 3 puts the body at 1.5 and the box spans 0 to 3. The fit
    // tests rely on this when they look for the feet at the bottom of the view.
    body->GetTransform()->SetLocalPosition({0, size.y / 2, 0});
    body->GetTransform()->SetLocalScale(size);
    body->AddComponent<SkinnedMeshRenderer>()->mesh = Mesh::Cube();
    return model;
}

// Hands over the skinned meshes found under the model, from which the camera is fitted, along with
// the model itself. It needs no load and no assets, so fitting, map setting and blur can be tested
// on their own.
void Place(UIModelRenderer& renderer, const Handle<SceneObject>& model) {
    renderer.SetupModelAndCamera(model->GetComponentsInChildren<SkinnedMeshRenderer>(), model);
}

TEST(UIModelRendererTest, TheTextureIsLargerThanItsElementOrTheScreen) {
    // The second case has an element of no size and falls back to the screen, so the resolution
    // has to be fixed before any renderer is set up.
    Screen::SetResolution(1280, 720);
    struct Case {
        Vector2 element;
        std::optional<float> rate;
        int width, height;
    };
    // Without an override the texture is 1.2 times its source: 500 x 300 gives 600 x 360, and an
    // empty element takes the screen, 1280 x 720, giving 1536 x 864. With the override on, the
    // rate replaces 1.2, so 2 gives 1000 x 600.
    const Case cases[] = {{{500, 300}, {}, 600, 360}, {{0, 0}, {}, 1536, 864}, {{500, 300}, 2, 1000, 600}};
    for (const Case& c : cases) {
        // The lambda runs inside MakeRenderer before Setup, which is when the texture's size is
        // settled. Setting the rate on the finished renderer would come too late for this check.
        const Handle<UIModelRenderer> renderer = MakeRenderer(c.element, [&](UIModelRenderer& r) {
            r.m_IsOverrideResolutionRate = c.rate.has_value();
            r.m_ResolutionRateOverride = c.rate.value_or(0);
        });
        // An assertion rather than an expectation, because the next lines dereference the texture.
        ASSERT_TRUE(renderer->RenderTexture());
        EXPECT_EQ(renderer->RenderTexture()->Width(), c.width) << c.element.x;
        EXPECT_EQ(renderer->RenderTexture()->Height(), c.height) << c.element.x;
        EXPECT_EQ(renderer->GetCamera()->targetTexture, renderer->RenderTexture());
        EXPECT_EQ(renderer->Image()->GetTexture(), renderer->RenderTexture());
        EXPECT_FALSE(renderer->Image()->IsEnabled()) << "hidden until a model is placed";
        DestroyImmediately(renderer->GetSceneObject());
    }
}

TEST(UIModelRendererTest, TheCameraIsRefittedOnlyToAModelThatOverflowsTheView) {
    // The view of a 600 x 360 texture at orthographic size 1 is 3.33 wide and 2 high.
    const float viewWidth = 2 * 600.0f / 360;
    struct Case {
        const char* what;
        UIModelRenderer::AdaptDirection direction;
        Vector2 span; // of the view, across and up
        float size;
    };
    using enum UIModelRenderer::AdaptDirection;
    // An overflowing model sets the size to half its extent in the direction that overflows:
    // across, 1.3 * 3.33 / 2 = 2.17; up, a box 3 high gives 1.5. A direction that is not fitted is
    // ignored however far the box overflows, and the size stays at the configured 1.
    const Case cases[] = {
        {"a model that fits", All, {0.8f, 0.8f}, 1},
        {"wider than the view", All, {1.3f, 0.9f}, 1.3f * viewWidth / 2},
        {"taller than the view", All, {0.5f, 1.5f}, 1.5f},
        {"only fitted across", Horizontal, {0.5f, 1.5f}, 1},
        {"only fitted up", Vertical, {1.5f, 0.5f}, 1},
        {"fitted up", Vertical, {0.5f, 1.5f}, 1.5f},
        {"not fitted", None, {3, 3}, 1},
    };
    for (const Case& c : cases) {
        const Handle<UIModelRenderer> renderer = MakeRenderer({500, 300}, [&](UIModelRenderer& r) {
            r.m_AdaptDirection = c.direction;
            r.m_OrthographicSize = 1;
        });
        // The spans are fractions of the view, turned into world units here: the view is 3.33 wide
        // and 2 high, so {0.5, 1.5} makes a box 1.67 wide and 3 high.
        const Handle<SceneObject> model = BoxModel({c.span.x * viewWidth, c.span.y * 2, 1});
        Place(*renderer, model);
        const Camera& camera = *renderer->GetCamera();
        EXPECT_NEAR(camera.orthographicSize, c.size, NEAR) << c.what;
        // The model stands at the same place whatever the fit does; it is the camera that moves
        // and resizes around it.
        EXPECT_EQ(model->GetTransform()->Position(), Vector3(0, -100, 0)) << c.what;
        // With None the camera is not placed by the fit, so the checks on its height, distance and
        // direction apply to the other directions alone.
        if (c.direction != None) {
            // Viewport point (0, 0) is the lower left corner, and the camera stands at z 11
            // looking back along z, so a depth of 11 reaches the plane z = 0 where the model
            // stands. Its height there has to equal the model's own, -100.
            EXPECT_NEAR(camera.ViewportToWorldPoint({0, 0, 11}).y, -100, NEAR) << c.what << ": the feet at the bottom";
            EXPECT_NEAR(camera.GetTransform()->Position().z, 11, NEAR) << c.what << ": depth 1 and distance 10";
            EXPECT_NEAR(Vector3::Dot(camera.GetTransform()->Forward(), Vector3::Back()), 1, NEAR) << c.what;
        }
        EXPECT_TRUE(renderer->Image()->IsEnabled()) << c.what;
        // The model becomes a child of the renderer, which is why destroying the renderer at the
        // end of each round takes the box with it.
        EXPECT_EQ(model->GetTransform()->Parent(), renderer->GetTransform()) << c.what;
        DestroyImmediately(renderer->GetSceneObject());
    }
}

// A model whose assets are already loaded is placed before its renderer starts; starting keeps it shown and fitted.
TEST(UIModelRendererTest, AModelPlacedBeforeTheRendererStartsStaysShownAndFitted) {
    const float viewWidth = 2 * 600.0f / 360;
    const Handle<UIModelRenderer> renderer = MakeUnstartedRenderer({500, 300}, [](UIModelRenderer& r) {
        r.m_AdaptDirection = UIModelRenderer::AdaptDirection::All;
        r.m_OrthographicSize = 1;
    });
    // At this point Setup has not run. The box is 1.67 wide and 3 high, so it fits across the 3.33
    // wide view but overflows its height of 2, and the size has to become 3 / 2 = 1.5.
    Place(*renderer, BoxModel({0.5f * viewWidth, 3, 1}));
    // Setup hides the image of a renderer that has no model yet and has a starting size of 1 to
    // apply. Neither may undo what was placed before it, while the texture still has to be
    // connected to both camera and image.
    renderer->Setup();
    const Camera& camera = *renderer->GetCamera();
    EXPECT_TRUE(renderer->Image()->IsEnabled());
    EXPECT_NEAR(camera.orthographicSize, 1.5f, NEAR) << "fitted to the texture's view, and kept";
    ASSERT_TRUE(renderer->RenderTexture());
    EXPECT_EQ(camera.targetTexture, renderer->RenderTexture());
    EXPECT_EQ(renderer->Image()->GetTexture(), renderer->RenderTexture());
    EXPECT_EQ(renderer->RenderTexture()->Width(), 600);

    const Handle<UIModelRenderer> egg = MakeUnstartedRenderer({500, 300});
    // Stands for a model that is shown by switching the image on directly, without
    // SetupModelAndCamera. Setup has to respect the image's state as well as a finished fit.
    egg->SetImageEnabled(true);
    egg->Setup();
    EXPECT_TRUE(egg->Image()->IsEnabled()) << "a model shown without a fit stays shown too";
    DestroyImmediately(renderer->GetSceneObject());
    DestroyImmediately(egg->GetSceneObject());
}

TEST(UIModelRendererTest, APerspectiveCameraWidensItsViewToTheModel) {
    const Handle<UIModelRenderer> renderer = MakeRenderer({500, 300}, [](UIModelRenderer& r) {
        r.Projection = UIModelCameraProjection::Perspective;
        r.m_PerspectiveFov = 10;
    });
    Place(*renderer, BoxModel({1, 4, 1}));
    // The box is 4 high and the camera 11 away from the model's origin, so half the view spans 2
    // over 11: 2 * atan(2 / 11) is about 20.6 degrees, wider than the configured 10. The factor
    // 57.29578 turns radians into degrees.
    EXPECT_NEAR(renderer->GetCamera()->fieldOfView, 2 * std::atan(2.0f / 11) * 57.29578f, 0.01f);
}

TEST(UIModelRendererTest, AManualCameraKeepsItsOffsetFromTheModelAndAModelWithoutMeshesKeepsTheCamera) {
    const Handle<UIModelRenderer> manual = MakeRenderer({500, 300}, [](UIModelRenderer& r) {
        r.m_IsManualCamera = true;
        r.m_IsRelativeCameraPosition = true;
        r.m_RelativeCameraPosition = {0, 1.5f, 4};
    });
    // A box of 9 would overflow the view by far, which shows that a manual camera skips the fit.
    // Its position is the model's plus the offset: (0, -100, 0) + (0, 1.5, 4) = (0, -98.5, 4), and
    // the size stays 1.
    Place(*manual, BoxModel({9, 9, 9}));
    EXPECT_EQ(manual->GetCamera()->GetTransform()->Position(), Vector3(0, -98.5f, 4));
    EXPECT_FLOAT_EQ(manual->GetCamera()->orthographicSize, 1);

    const Handle<UIModelRenderer> bare = MakeRenderer({500, 300});
    const Vector3 before = bare->GetCamera()->GetTransform()->Position();
    // An empty mesh list leaves nothing to measure, so the camera has to stay where it was, but
    // there is still a model and the image is switched on.
    bare->SetupModelAndCamera({}, SceneObject::Create("No meshes"));
    EXPECT_EQ(bare->GetCamera()->GetTransform()->Position(), before);
    EXPECT_TRUE(bare->Image()->IsEnabled()) << "the image shows all the same";

    const Handle<UIModelRenderer> empty = MakeRenderer({500, 300});
    // Without a model the call has no effect on show: the image stays hidden and no map setting is
    // applied, unlike the case above where just the meshes are absent.
    empty->SetupModelAndCamera({}, nullptr);
    EXPECT_FALSE(empty->Image()->IsEnabled());
    EXPECT_FALSE(empty->IsMapSettingApplied());
}

TEST(UIModelRendererTest, TheLayerOfTheModelAndTheRendererIsTheUIModelLayer) {
    const Handle<UIModelRenderer> renderer = MakeRenderer({500, 300});
    const Handle<SceneObject> model = BoxModel({1, 1, 1});
    renderer->SetupLayer(model);
    // The layer is read from the child and not from the root, so the check fails if SetupLayer
    // stops at the object it is given.
    EXPECT_EQ(model->Find("Body")->Layer(), LayerDefine::UI3D);
    EXPECT_EQ(renderer->GetCamera()->GetSceneObject()->Layer(), LayerDefine::UI3D);
}

TEST(UIModelRendererTest, TheCanvasCorrectionIsTheReferenceHeightOverTheCanvasHeight) {
    const Handle<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    const Handle<CanvasScaler> scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1280, 720});
    RectTransform::Of(*canvas)->SetSizeDelta({1920, 1440});
    const Handle<UIModelRenderer> renderer = MakeRenderer({500, 300});
    EXPECT_FLOAT_EQ(renderer->GetCanvasCorrectionScale(), 1) << "without a canvas scaler";
    renderer->GetTransform()->SetParent(canvas->GetTransform());
    // The canvas size is given again once the renderer hangs below it, so the height read next is
    // 1440: 720 / 1440 = 0.5. Before that the renderer had no scaler above it and the scale was 1.
    RectTransform::Of(*canvas)->SetSizeDelta({1920, 1440});
    EXPECT_FLOAT_EQ(renderer->GetCanvasCorrectionScale(), 0.5f);
}

// Supplies a graphics manager and a current map setting, the one a shown model has to pause and
// later give back. The tests watch whether `map` is enabled to see if pushes and pops balance.
struct UIModelRendererGraphics : testing::Test {
    void SetUp() override {
        graphics =
            Instantiate(Resources::Load<SceneObject>("Graphics/GraphicsManager"))->GetComponent<GraphicsManager>();
        map = SceneObject::Create("Map")->AddComponent<MapSetting>();
        graphics->SetCurrentMapSetting(map);
    }

    /// A renderer with a map setting of its own, whose default look has `profile`.
    Handle<UIModelRenderer> WithMapSetting() {
        // The setting exists before the renderer so that the configure step can hand it over ahead
        // of Setup, which switches it off.
        const Handle<MapSetting> setting = SceneObject::Create("Model light")->AddComponent<MapSetting>();
        ReadJson(Json(Json::Members{{"isOutGame", true}}), *setting);
        const Handle<UIModelRenderer> renderer =
            MakeRenderer({500, 300}, [&](UIModelRenderer& r) { r.m_DefaultMapSetting = setting; });
        // Parented to the renderer, so the setting is destroyed along with it. The test that
        // counts live objects depends on this.
        setting->GetSceneObject()->SetParent(renderer->GetSceneObject());
        return renderer;
    }

    // Looks at the volume below the graphics manager's "Current" object, which carries the look in
    // force, not at the renderer's own setting. A volume without a profile counts as having no
    // blur.
    static bool CurrentHasBlur() {
        const auto volume = GraphicsManager::I()->GetTransform()->Find("Current")->GetComponent<PostProcessVolume>();
        return volume->profile && volume->profile->GetSetting<VelkBlur>();
    }

    Handle<GraphicsManager> graphics;
    Handle<MapSetting> map;
};

TEST_F(UIModelRendererGraphics, AShownModelPausesTheMapSettingUntilTheRendererGoes) {
    const Handle<UIModelRenderer> renderer = WithMapSetting();
    EXPECT_FALSE(renderer->DefaultMapSetting()->IsEnabled()) << "off until a model is shown";
    Place(*renderer, BoxModel({1, 1, 1}));
    EXPECT_TRUE(renderer->IsMapSettingApplied());
    EXPECT_TRUE(renderer->DefaultMapSetting()->IsEnabled());
    EXPECT_FALSE(map->IsEnabled());
    // A second model while the setting is already applied must not push it again. If it did, the
    // single pop on destruction would leave the map disabled.
    Place(*renderer, BoxModel({1, 1, 1}));
    DestroyImmediately(renderer->GetSceneObject());
    EXPECT_TRUE(map->IsEnabled()) << "pushed once and popped once";

    // The opposite mistake: a renderer destroyed before it showed a model must not pop, as that
    // would take away a setting it did not push.
    const Handle<UIModelRenderer> unused = WithMapSetting();
    DestroyImmediately(unused->GetSceneObject());
    EXPECT_TRUE(map->IsEnabled()) << "a renderer that showed nothing pops nothing";
}

TEST_F(UIModelRendererGraphics, FiftyScreensWithModelsLeaveTheMapAndTheObjectsAsTheyWere) {
    // One round covers a screen's whole life: map setting pushed, model placed, blur built, one
    // frame run, then everything destroyed. The frame after the destruction lets work left for
    // later finish before objects are counted.
    const auto openAndClose = [&] {
        const Handle<UIModelRenderer> renderer = WithMapSetting();
        Place(*renderer, BoxModel({1, 1, 1}));
        renderer->EnableBlur();
        RunFrames(1);
        DestroyImmediately(renderer->GetSceneObject());
        RunFrames(1);
    };
    // The first rounds may create objects that are kept for reuse, such as pooled textures.
    // Counting starts after them, so growth over the next fifty rounds means a leak.
    for (int warm = 0; warm < 3; ++warm)
        openAndClose();
    const std::size_t objects = LiveObjectCount();
    for (int screen = 0; screen < 50; ++screen)
        openAndClose();
    EXPECT_EQ(LiveObjectCount(), objects) << "the texture goes back to the pool and is taken again";
    EXPECT_TRUE(map->IsEnabled());
}

TEST_F(UIModelRendererGraphics, TheBlurDarkensTheImageAndBlursTheModelsLook) {
    const Handle<UIModelRenderer> renderer = WithMapSetting();
    Place(*renderer, BoxModel({1, 1, 1}));
    renderer->EnableBlur();
    // The colour is set while the blur is on and still comes out darkened: white times 0.8 gives
    // 0.8 in each colour channel, with alpha left at 1. A colour change must not slip past the
    // blur.
    renderer->SetImageColor(Color::White());
    EXPECT_EQ(renderer->Image()->GetColor(), Color(0.8f, 0.8f, 0.8f, 1));
    EXPECT_TRUE(CurrentHasBlur());
    // Switching the object off and on must neither darken the image a second time, to 0.64, nor
    // lose the request for a blur.
    renderer->SetActive(false);
    EXPECT_EQ(renderer->Image()->GetColor(), Color(0.8f, 0.8f, 0.8f, 1)) << "switching off changes nothing";
    EXPECT_TRUE(renderer->IsBlurEnabled());
    renderer->SetActive(true);
    EXPECT_TRUE(renderer->IsBlurEnabled()) << "switching on builds the blur again";
    EXPECT_TRUE(CurrentHasBlur());
    renderer->DisableBlur();
    // Pure white returns, so the renderer keeps the colour it was given apart from the darkened
    // one on the image.
    EXPECT_EQ(renderer->Image()->GetColor(), Color::White());
    EXPECT_FALSE(CurrentHasBlur());
}

TEST_F(UIModelRendererGraphics, ABlurAskedForBeforeAnyModelWaitsForTheMapSetting) {
    // The blur binder can ask before the model has loaded, when there is no profile to blur yet.
    const Handle<UIModelRenderer> renderer = WithMapSetting();
    // The request is remembered and the image darkened at once, although the profile to blur
    // arrives with the first Place.
    renderer->EnableBlur();
    EXPECT_TRUE(renderer->IsBlurEnabled());
    EXPECT_EQ(renderer->Image()->GetColor(), Color(0.8f, 0.8f, 0.8f, 1));
    Place(*renderer, BoxModel({1, 1, 1}));
    EXPECT_TRUE(CurrentHasBlur()) << "built when the map setting is applied";

    // With no map setting there is no profile to add a blur to, even after a model is placed. The
    // request and the darkening hold all the same.
    const Handle<UIModelRenderer> withoutSetting = MakeRenderer({500, 300});
    withoutSetting->EnableBlur();
    Place(*withoutSetting, BoxModel({1, 1, 1}));
    EXPECT_TRUE(withoutSetting->IsBlurEnabled());
    EXPECT_EQ(withoutSetting->Image()->GetColor(), Color(0.8f, 0.8f, 0.8f, 1));
}

// Separates two kinds of event: a state event fires when the state differs from the last one,
// while a model change or a completed load is announced on every call, even with the same record
// or a null result.
TEST(UIModelRenderDataTest, StateEventsOnlyOnChangeAndCompletionsAlways) {
    const auto data = Make<UIModelRenderData>();
    std::vector<UIModelRenderData::State> states;
    int changes = 0;
    int characters = 0;
    int objects = 0;
    data->OnStateChange.Add([&](UIModelRenderData::State state) { states.push_back(state); });
    data->OnModelChange.Add([&](const Ptr<UIModelRenderData>&) { ++changes; });
    data->OnLoadCompleteCharacter.Add([&](const Handle<Character>&) { ++characters; });
    data->OnLoadCompleteSceneObject.Add([&](const Handle<SceneObject>&) { ++objects; });
    const auto record = Make<CharacterModel>();
    data->SetRenderData(record);
    data->SetRenderData(record);
    EXPECT_EQ(changes, 2) << "the same record twice";
    EXPECT_TRUE(data->CanLoad());
    // The typed empty handle picks the overload for characters and so its event. The load of a
    // scene object, completed further down, has an overload and an event of its own.
    data->OnLoadComplete(Handle<Character>());
    EXPECT_TRUE(states.empty()) << "completing while idling changes no state";
    EXPECT_EQ(characters, 1);
    data->OnLoadStart();
    data->OnLoadStart();
    EXPECT_FALSE(data->CanLoad());
    data->OnLoadComplete(Handle<SceneObject>());
    // Two starts and one completion that follow give just two entries, Loading and Idling: the
    // repeated start is silent, and so was the completion before it.
    EXPECT_EQ(states, (std::vector{UIModelRenderData::State::Loading, UIModelRenderData::State::Idling}));
    EXPECT_EQ(objects, 1);
}

TEST(UIModelRendererSettingsTest, OffsetsByBodyShapeAndByType) {
    UIModelCommonData common;
    common.characterOffsetSizeBigFromMiddle = {0, -0.5f, 0};
    common.characterOffsetSizeSmallFromMiddle = {0, 0.25f, 0};
    const Vector3 at(1, 2, 3);
    EXPECT_EQ(common.CalcPositionWithBodyShape(at, CharacterBodyShape::Middle), at);
    EXPECT_EQ(common.CalcPositionWithBodyShape(at, CharacterBodyShape::Big), Vector3(1, 1.5f, 3));
    EXPECT_EQ(common.CalcPositionWithBodyShape(at, CharacterBodyShape::Small), Vector3(1, 2.25f, 3));

    UIModelRendererExtendSettings settings;
    // The offsets are indexed by the weapon type's value. Two entries cover 0 and 1, so Sword,
    // which is 1, finds the second, while Bow, which is 5, lies past the end and gets a warning
    // and no offset.
    settings.WeaponTypeVectorOffset.resize(2);
    settings.WeaponTypeVectorOffset[1].Position = {0, 1, 0};
    ASSERT_TRUE(settings.GetWeaponOffset(WeaponType::Sword));
    EXPECT_EQ(settings.GetWeaponOffset(WeaponType::Sword)->Position, Vector3(0, 1, 0));
    ExpectWarning("no weapon offset for type 5");
    EXPECT_FALSE(settings.GetWeaponOffset(WeaponType::Bow)) << "a short array gives no offset";
    ExpectWarning("no mount offset for type 1");
    EXPECT_FALSE(settings.GetMountMonsterTransformOffSet(MountType::Strike));
}

TEST(UIModelRendererCameraControllerTest, TurnsAndZoomsWithinTheDefaultLimits) {
    struct Case {
        Vector3 startEuler;
        Vector2 add; // yaw, pitch
        float yaw, pitch;
    };
    // Pitch is limited to between 0 and 89.99: 10 + 100 stops at 89.99 and 10 - 30 stops at 0. Yaw
    // has no such stop but wraps after a full turn: 400 becomes 40, while 10 - 30 stays -20.
    const Case cases[] = {
        {{10, 0, 0}, {0, 100}, 0, 89.99f},
        {{10, 0, 0}, {0, -30}, 0, 0},
        {{0, 0, 0}, {400, 0}, 40, 0},
        {{0, 10, 0}, {-30, 0}, -20, 0},
    };
    for (const Case& c : cases) {
        const Handle<UIModelRenderer> renderer = MakeRenderer({500, 300});
        const Handle<SceneObject> model = BoxModel({1, 1, 1});
        Place(*renderer, model);
        // The turn has to come before the controller is built, since the controller takes its
        // starting angles from the camera. The null settings make it use its default limits.
        renderer->GetCamera()->GetTransform()->SetRotation(Quaternion::Euler(c.startEuler));
        UIModelRendererCameraController controller(renderer, model, nullptr);
        EXPECT_NEAR(renderer->GetCamera()->orthographicSize, 1.19f, NEAR);
        const Vector3 target = controller.GetTargetPosition();
        const float distance = Vector3::Distance(renderer->GetCamera()->GetTransform()->Position(), target);
        controller.RotateAround(c.add.x, c.add.y);
        // Mind the names: AngleVirtical holds the yaw, the turn about the upright axis, and
        // AngleHorizontal holds the pitch.
        EXPECT_NEAR(controller.AngleVirtical(), c.yaw, NEAR) << c.add.x << " " << c.add.y;
        EXPECT_NEAR(controller.AngleHorizontal(), c.pitch, NEAR) << c.add.x << " " << c.add.y;
        const Handle<Transform> camera = renderer->GetCamera()->GetTransform();
        EXPECT_NEAR(Vector3::Distance(camera->Position(), target), distance, 0.01f) << "it keeps its distance";
        // The dot product of two unit vectors is 1 when they point the same way, so after the turn
        // the camera still looks straight at its target.
        EXPECT_NEAR(Vector3::Dot(camera->Forward(), (target - camera->Position()).Normalized()), 1, NEAR);
        DestroyImmediately(renderer->GetSceneObject());
    }

    const Handle<UIModelRenderer> renderer = MakeRenderer({500, 300});
    const Handle<SceneObject> model = BoxModel({1, 1, 1});
    Place(*renderer, model);
    UIModelRendererCameraController controller(renderer, model, nullptr);
    // A positive zoom shrinks the orthographic size, which brings the model closer. Both steps are
    // large enough to run into a limit, 0.5 when nearing and 1.2 when drawing back.
    controller.Zoom(1);
    EXPECT_FLOAT_EQ(renderer->GetCamera()->orthographicSize, 0.5f);
    controller.Zoom(-1);
    EXPECT_FLOAT_EQ(renderer->GetCamera()->orthographicSize, 1.2f);
    const Vector3 before = controller.GetTargetPosition();
    controller.Move({0, 0.5f, 0});
    EXPECT_EQ(controller.GetTargetPosition(), before + Vector3(0, 0.5f, 0));

    UIModelRendererCameraControllerExtendSettings settings;
    // Two entries make 0 and 1 valid, so index 2 is the first one past the end.
    settings.MountMonsterSettings.resize(2);
    EXPECT_TRUE(settings.MountMonsterSetting(1));
    EXPECT_FALSE(settings.MountMonsterSetting(2)) << "the screen takes the defaults";
}

/// The sample human, built from the content as a screen would ask for it.
struct UIModelRendererLoads : testing::Test {
    // Writes the record as JSON: SampleCharacter(7) gives CharacterId 7 with ModelId 1. The two
    // ids are separate so that a test can change the identity while keeping the model, or name a
    // model that does not exist.
    static Ptr<CharacterModel> SampleCharacter(int32_t characterId, int32_t modelId = 1) {
        return Record<CharacterModel>(R"({"CharacterId": )" + std::to_string(characterId) + R"(, "ModelId": )" +
                                      std::to_string(modelId) + "}");
    }

    UIModelRendererLoads() { LoadTexts(); }

    // Members are initialised in the order they are declared, so the assets are running before the
    // renderer is made, and `heard` exists before the callback that fills it. LoadTexts, in the
    // constructor's body, runs after them all.
    Handle<ResourceManager> assets = StartAssets();
    Handle<UIModelRenderer> renderer = MakeRenderer({500, 300});
    std::vector<Handle<Character>> heard;
    UIModelRenderer::OnCharacter hear{[this](const Handle<Character>& character) { heard.push_back(character); }};
};

TEST_F(UIModelRendererLoads, TheCharacterOnShowIsNotLoadedAgain) {
    int starts = 0;
    renderer->OnLoadStart.Add([&] { ++starts; });
    // A load call returns a handle when it starts a load and an empty one when it does not. The
    // tests of this fixture tell the two apart by that result.
    const auto first = renderer->LoadAndControllCharacterModel(SampleCharacter(7), nullptr, true, hear);
    ASSERT_TRUE(first);
    EXPECT_FALSE(renderer->LoadAndControllCharacterModel(SampleCharacter(7), nullptr, true, hear))
        << "asked again while it loads";
    ASSERT_TRUE(RunUntil([&] { return first->Completed(); }));
    ASSERT_EQ(heard.size(), 1u) << "only the first caller hears of the load in flight";
    ASSERT_TRUE(heard[0]);
    EXPECT_EQ(renderer->LoadedObject(), heard[0]->GetSceneObject());
    EXPECT_EQ(heard[0]->GetSceneObject()->Layer(), LayerDefine::UI3D);
    EXPECT_EQ(heard[0]->Component::GetTransform()->Parent(), renderer->GetTransform());

    EXPECT_FALSE(renderer->LoadAndControllCharacterModel(SampleCharacter(7), nullptr, true, hear));
    // The callback has already run when the call returns, with no frame in between. The second
    // request, made during the load, was dropped without a callback, which is why the count goes
    // from 1 to 2.
    ASSERT_EQ(heard.size(), 2u) << "asked again once shown: told at once";
    EXPECT_EQ(heard[1], heard[0]);
    EXPECT_EQ(starts, 1);

    const auto weapon = Record<WeaponModel>(R"({"WeaponId": 7})");
    EXPECT_FALSE(renderer->Controller()->CheckDisplayWeapon(*weapon))
        << "a weapon with the character's id is not shown";

    // The handle does not keep the character alive: it turns false once the object is destroyed,
    // which is how the replacement is detected after one more frame.
    const Handle<Character> shown = heard[0];
    const auto other = renderer->LoadAndControllCharacterModel(SampleCharacter(8), nullptr, true, hear);
    ASSERT_TRUE(other);
    ASSERT_TRUE(RunUntil([&] { return other->Completed(); }));
    RunFrames(1);
    EXPECT_FALSE(shown) << "the model it replaces is destroyed";
    EXPECT_EQ(starts, 2);
}

TEST_F(UIModelRendererLoads, AFailedLoadShowsNothingAndCanBeAskedForAgain) {
    std::vector<Handle<Character>> completed;
    renderer->OnLoadComplete.Add([&](const Handle<Character>& character) { completed.push_back(character); });
    AllowErrors();
    // Model 999999 has no asset, so the load logs errors. AllowErrors has to come first, or those
    // messages would count against the test.
    const auto missing = SampleCharacter(9, 999999);
    const auto first = renderer->LoadAndControllCharacterModel(missing, nullptr, true, hear);
    ASSERT_TRUE(first);
    ASSERT_TRUE(RunUntil([&] { return first->Completed(); }));
    // A failure is still reported, once to the caller and once through the event, with a null
    // character. Comparing whole lists also rules out a second report.
    EXPECT_EQ(heard, (std::vector<Handle<Character>>{nullptr}));
    EXPECT_EQ(completed, (std::vector<Handle<Character>>{nullptr}));
    EXPECT_FALSE(renderer->LoadedObject());
    EXPECT_FALSE(renderer->Controller()->CheckDisplayCharacter(*missing)) << "the identity is forgotten";
    EXPECT_TRUE(renderer->LoadAndControllCharacterModel(missing, nullptr, true, hear)) << "so it loads again";
}

TEST_F(UIModelRendererLoads, AWeaponHangsBeforeTheCameraAndAFailedOneEndsWithNone) {
    std::vector<Handle<SceneObject>> roots;
    std::vector<Handle<SceneObject>> told;
    renderer->OnLoadCompleteSceneObject.Add([&](const Handle<SceneObject>& root) { told.push_back(root); });
    const auto sword = Record<WeaponModel>(R"({"WeaponId": 3, "ModelId": 1, "WeaponType": 1})");
    const auto loading =
        renderer->LoadAndControllWeaponModel(sword, [&](const Handle<SceneObject>& root) { roots.push_back(root); });
    ASSERT_TRUE(loading);
    ASSERT_TRUE(RunUntil([&] { return loading->IsCompleted(); }));
    ASSERT_EQ(roots.size(), 1u);
    ASSERT_TRUE(roots[0]);
    EXPECT_EQ(roots[0]->Name(), "WeaponRoot");
    // A character hangs below the renderer itself, but a weapon's root hangs below the camera, so
    // it keeps its place in the view.
    EXPECT_EQ(roots[0]->GetTransform()->Parent(), renderer->GetCamera()->GetTransform());
    EXPECT_EQ(roots[0]->Layer(), LayerDefine::UI3D);
    EXPECT_EQ(told, roots);
    EXPECT_FALSE(renderer->LoadAndControllWeaponModel(sword, [&](const Handle<SceneObject>& root) {
        roots.push_back(root);
    })) << "the weapon on show";
    EXPECT_EQ(roots.size(), 2u) << "told at once";

    AllowErrors();
    const auto missing = Record<WeaponModel>(R"({"WeaponId": 4, "ModelId": 999999, "WeaponType": 1})");
    const auto failing =
        renderer->LoadAndControllWeaponModel(missing, [&](const Handle<SceneObject>& root) { roots.push_back(root); });
    ASSERT_TRUE(failing);
    ASSERT_TRUE(RunUntil([&] { return failing->IsCompleted(); }));
    // The three entries are the first load, the immediate answer for the weapon on show, and this
    // failure, whose root is null.
    ASSERT_EQ(roots.size(), 3u) << "the caller hears of the failure";
    EXPECT_FALSE(roots[2]);
    EXPECT_FALSE(told.back());
    EXPECT_FALSE(renderer->LoadedObject());
    EXPECT_FALSE(renderer->Controller()->CheckDisplayWeapon(*missing));
}

TEST_F(UIModelRendererLoads, AWeaponIsCentredOnItsBoundsAndTurnsAboutItsLength) {
    // A sword, an axe and a long spear: each is held by its grip, but its preview turns about its own middle, with
    // the renderer's bare placement and with the per-type offsets of the game's settings.
    const auto game = Resources::Load<UIModelRendererExtendSettings>("UI/ModelRenderer/UIModelRendererExtendSettings");
    ASSERT_TRUE(game);
    for (const auto& [settings, model] :
         {std::pair{Ptr<UIModelRendererExtendSettings>(), 1}, {{}, 2}, {{}, 3}, {game, 1}, {game, 3}}) {
        SCOPED_TRACE(testing::Message() << "model " << model << (settings ? " with the game's settings" : ""));
        renderer->m_ExtendSetting = settings;
        // Each round needs an id of its own, because the weapon on show is not loaded again. The
        // formula gives 11, 12 and 13 without settings, and 21 and 23 with them.
        const auto weapon = Record<WeaponModel>(R"({"WeaponId": )" + std::to_string(10 + model + (settings ? 10 : 0)) +
                                                R"(, "ModelId": )" + std::to_string(model) + R"(, "WeaponType": 1})");
        Handle<SceneObject> root;
        const auto loading =
            renderer->LoadAndControllWeaponModel(weapon, [&](const Handle<SceneObject>& loaded) { root = loaded; });
        ASSERT_TRUE(loading);
        ASSERT_TRUE(RunUntil([&] { return loading->IsCompleted(); }));
        ASSERT_TRUE(root);
        ASSERT_GT(root->GetTransform()->ChildCount(), 0);
        // The root stays put and its first child is the part that turns, so the rotation is tried
        // on the child and the centre is measured against the root.
        const Handle<Transform> spun = root->GetTransform()->GetChild(0);
        const Handle<MeshRenderer> mesh = spun->GetComponentInChildren<MeshRenderer>(Inactive::Include);
        ASSERT_TRUE(mesh);
        const Bounds placed = mesh->WorldBounds();
        EXPECT_LT(Vector3::Distance(placed.center, root->GetTransform()->Position()), 0.05f)
            << "the weapon's middle hangs where the camera looks";
        // Its length runs along the axis it turns about: a half turn leaves the box where it was, where a weapon
        // turning about its grip would swing its far end round to the other side.
        const Quaternion start = spun->LocalRotation();
        for (const float angle : {90.0f, 180.0f}) {
            // Multiplying on the right applies the turn about the child's own z axis, before its
            // starting rotation. The other order would turn it about its parent's axis.
            spun->SetLocalRotation(start * Quaternion::Euler({0, 0, angle}));
            const Bounds turned = mesh->WorldBounds();
            EXPECT_LT(Vector3::Distance(turned.center, placed.center), 0.05f) << angle;
        }
        spun->SetLocalRotation(start);
        // A long thin box laid diagonally across the view has large extents in both x and y and a
        // small one in z. Lying flat along x or pointing at the camera would make one of the
        // compared extents small and fail.
        EXPECT_GT(std::min(placed.extents.x, placed.extents.y), 2 * placed.extents.z)
            << "it lies across the view, corner to corner, not towards the camera";
    }
}

TEST_F(UIModelRendererLoads, ClearAndDestroyTakeTheModelAway) {
    const auto loading = renderer->LoadAndControllCharacterModel(SampleCharacter(7), nullptr, false, hear);
    ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
    ASSERT_EQ(heard.size(), 1u);
    const Handle<Character> shown = heard[0];
    // Shows that a controller can be made while a model is on show, so that its absence after
    // Clear is due to Clear.
    ASSERT_TRUE(renderer->CreateCameraController());
    renderer->Clear();
    RunFrames(1);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(renderer->Image()->IsEnabled());
    EXPECT_FALSE(renderer->CreateCameraController()) << "nothing to look at";
    // The same id is on purpose: had Clear kept the identity, the call would take the character as
    // already shown and return an empty handle.
    EXPECT_TRUE(renderer->LoadAndControllCharacterModel(SampleCharacter(7), nullptr, false, hear))
        << "a new controller remembers nothing";
}

/// The test layout: a renderer for each kind of model, each with a view model of its own.
struct Showcase final : VelkViewModel {
    // This order is shared: `models`, the layout's columns and the list of records in the last
    // test are matched to it by index, and the egg has to stay last because that test leaves out
    // the last column.
    static constexpr std::array NAMES{"Character", "Mount", "Weapon", "Egg"};

    std::array<Ptr<UIModelRendererViewModel>, 4> models{
        Make<UIModelRendererViewModel>(), Make<UIModelRendererViewModel>(), Make<UIModelRendererViewModel>(),
        Make<UIModelRendererViewModel>()};
    // Each property's name has to equal its entry in NAMES, as the layout writes that entry as the
    // contextName by which a column finds its view model. The properties start from `models`,
    // which therefore has to be declared above them.
    Property<Ptr<UIModelRendererViewModel>> m_Character{this, "Character", models[0]};
    Property<Ptr<UIModelRendererViewModel>> m_Mount{this, "Mount", models[1]};
    Property<Ptr<UIModelRendererViewModel>> m_Weapon{this, "Weapon", models[2]};
    Property<Ptr<UIModelRendererViewModel>> m_Egg{this, "Egg", models[3]};
};

constexpr int COLUMNS = static_cast<int>(Showcase::NAMES.size());

// Returns the members of a JSON object without the outer braces. Columns start at 40 + 305 *
// column, so at 40, 345, 650 and 955; each is 285 wide, leaving gaps of 20 and a margin of 40 at
// the right of a 1280 wide screen. The models stand 20 units apart along x, since they share one
// world and each camera should see its own.
std::string ShowcaseMembers() {
    std::string members = R"("ContextBinder": {}, "Image": {"color": "#3a4a5c"})";
    for (int column = 0; column < COLUMNS; ++column) {
        const std::string name = Showcase::NAMES[column];
        members +=
            R"(, "/)" + name + R"(": {"RectTransform": {"anchor": "Left", "at": [)" +
            std::to_string(40 + column * 305) + R"(, 0], "size": [285, 600], "pivot": [0, 0.5]}, )" +
            R"("ContextBinder": {"contextName": ")" + name + R"("}, )" +
            R"("/Model": {"template": "UI/ModelRenderer/UIModelRenderer", "RectTransform": {"anchor": "Fill"}, )" +
            R"("UIModelRenderer": {"defaultModelPosition": [)" + std::to_string(column * 20) + ", -100, 0]}}}";
    }
    return members;
}

// A model that cannot load still ends its view model's load, with nothing shown, and the binding hears no fault.
TEST(UIModelRendererPicture, AModelThatCannotLoadStillEndsItsViewModelsLoad) {
    OffScreen screen(1280, 720);
    LoadTexts();
    const Handle<ResourceManager> assets = StartAssets();
    ExpectError("character/human/outgamemodel/h_999999_og is not in the manifest");
    const auto showcase = Make<Showcase>();
    const Handle<SceneObject> page = ShowPage(ShowcaseMembers());
    // The context is bound before the view model gets its data, so the renderer in the column is
    // already listening when the load is asked for.
    page->GetComponent<ContextBinder>()->SetContext(showcase);
    const auto data = Make<UIModelRenderData>();
    data->SetRenderData(Record<CharacterModel>(R"({"CharacterId": 1, "ModelId": 999999})"));
    showcase->models[0]->Setup(data);
    // The listener is added after Setup, which works because the failure is reported in a later
    // frame and not within Setup.
    std::vector<Handle<Character>> heard;
    data->OnLoadCompleteCharacter.Add([&](const Handle<Character>& character) { heard.push_back(character); });
    ASSERT_TRUE(RunUntil([&] { return showcase->models[0]->IsLoaded(); }));
    EXPECT_EQ(heard, (std::vector<Handle<Character>>{nullptr}));
    EXPECT_FALSE(page->Find("Character/Model")->GetComponent<UIModelRenderer>()->LoadedObject());
}

TEST(UIModelRendererPicture, TheTestLayoutShowsEachKindOfModelPlainAndBlurred) {
    OffScreen screen(1280, 720);
    LoadTexts();
    const Handle<ResourceManager> assets = StartAssets();
    const Handle<GraphicsManager> graphics =
        Instantiate(Resources::Load<SceneObject>("Graphics/GraphicsManager"))->GetComponent<GraphicsManager>();
    // The mount's record refers to monster 1, so that monster has to be in the store as well.
    Store<MonsterModel>(R"({"MonsterId": 1, "ModelId": 1})");
    const auto character = Record<CharacterModel>(R"({"CharacterId": 1, "ModelId": 1})");
    const auto mount = Store<MountMonsterModel>(R"({"MountMonsterId": 1, "MonsterId": 1, "MountType": 1})");
    const auto weapon = Record<WeaponModel>(R"({"WeaponId": 1, "ModelId": 1, "WeaponType": 1})");
    const auto egg = Record<MonsterEggModel>(R"({"MonsterEggId": 1, "ModelId": 1, "Rarity": 1})");
    const auto showcase = Make<Showcase>();
    const Handle<SceneObject> page = ShowPage(ShowcaseMembers());
    page->GetComponent<ContextBinder>()->SetContext(showcase);
    const auto rendererOf = [&](int column) {
        return page->Find(std::string(Showcase::NAMES[column]) + "/Model")->GetComponent<UIModelRenderer>();
    };

    // A spinner turns over each renderer while its model loads, and over none that has nothing to load.
    const auto spins = [&](int column) {
        return page->Find(std::string(Showcase::NAMES[column]) + "/Model/Loading/Spinner")->IsActiveInHierarchy();
    };
    RunFrames(1);
    for (int column = 0; column < COLUMNS; ++column)
        EXPECT_FALSE(spins(column)) << Showcase::NAMES[column] << " has nothing to load";

    std::vector<Ptr<UIModelRenderData>> data;
    const std::array<Ptr<Object>, COLUMNS> records{character, mount, weapon, egg};
    for (std::size_t index = 0; index < records.size(); ++index) {
        data.push_back(Make<UIModelRenderData>());
        data.back()->SetRenderData(records[index]);
        showcase->models[index]->Setup(data.back());
        // Checked straight after Setup, before any frame runs: handing over data marks the view
        // model as not loaded at once.
        EXPECT_FALSE(showcase->models[index]->IsLoaded()) << Showcase::NAMES[index];
    }
    RunFrames(1);
    for (int column = 0; column < COLUMNS; ++column)
        EXPECT_TRUE(spins(column)) << Showcase::NAMES[column] << " while it loads";
    screen.Screenshot("ui-model-renderers-loading");
    ASSERT_TRUE(RunUntil(
        [&] { return std::ranges::all_of(showcase->models, [](const auto& model) { return model->IsLoaded(); }); }));
    // Two more frames let the spinners go and the models be drawn before the state is checked and
    // the picture taken.
    RunFrames(2);
    for (int column = 0; column < COLUMNS; ++column)
        EXPECT_FALSE(spins(column)) << Showcase::NAMES[column] << " once it has loaded";
    std::vector<Handle<SceneObject>> shown;
    for (int column = 0; column < COLUMNS; ++column) {
        shown.push_back(rendererOf(column)->LoadedObject());
        EXPECT_TRUE(shown.back()) << Showcase::NAMES[column];
        EXPECT_TRUE(rendererOf(column)->Image()->IsEnabled()) << Showcase::NAMES[column];
    }
    const Bitmap plain = screen.Screenshot("ui-model-renderers");

    for (int column = 0; column < COLUMNS; ++column)
        rendererOf(column)->EnableBlur();
    RunFrames(1);
    const Bitmap blurred = screen.Screenshot("ui-model-renderers-blurred");
    // The character's chest, darkened to 0.8 of its colour and blurred.
    const Color before = plain.At(180, 330).ToColor();
    const Color after = blurred.At(180, 330).ToColor();
    // The pixel lies in the first column, which spans 40 to 325. Darkening alone would bring blue
    // to 0.8 of its value, say from 0.5 to 0.4; the bound of 0.9, here 0.45, leaves room for
    // neighbouring colours that the blur mixes in.
    EXPECT_LT(after.b, before.b * 0.9f);

    // The same records again load nothing: every model on show stays, but an egg, which loads on every request.
    constexpr int EGG = COLUMNS - 1;
    for (int column = 0; column < EGG; ++column)
        showcase->models[column]->Setup(data[column]);
    RunFrames(1);
    // Comparing handles, and not just checking that something is shown, proves that the very same
    // object stayed and no equal copy replaced it.
    for (int column = 0; column < EGG; ++column)
        EXPECT_EQ(rendererOf(column)->LoadedObject(), shown[column]) << Showcase::NAMES[column];
}

} // namespace
} // namespace Velk
