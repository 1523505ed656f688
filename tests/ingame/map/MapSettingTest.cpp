/*
 * Checks how a map's setting lights the scene, blends between two parameter sets and makes scenery
 * in front of the player see-through. Each fixture adds a JSON resource, instantiates it and
 * initialises the setting, which applies the default set; tests then either call the camera
 * handlers in the order enter, update, exit or run frames. Results are read where the setting
 * leaves them: in the current Environment, the main light, the flares and the renderers'
 * materials. A last test covers the fader's own part, turning a position in its box into the 0 to
 * 1 that the handlers take.
 */
#include "ingame/map/MapSetting.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "engine/content/Resources.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "ingame/LayerDefine.h"
#include "ingame/map/MapSettingFadeParam.h"
#include "ingame/map/MapSettingFader.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/graphics/VelkLensFlare.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/game/RegisteredCharacters.h"

namespace Velk {
namespace {

using namespace Testing;

/// A map setting with two parameter sets, "Begin" the default, which differ in their light's intensity, and a main
/// light; the camera at the origin looks along +z.
struct MapSettings : testing::Test {
    MapSettings() {
        Resources::Add("Setting.json", R"({
            "MapSetting": {"defaultParam": "#Begin"},
            "/Begin": {"MapSettingFadeParam": {"directionalLightIntensity": 0.25}},
            "/End": {"MapSettingFadeParam": {"directionalLightIntensity": 0.75}},
            "/Unnamed": {"MapSettingFadeParam": {}}})");
        const Handle<SceneObject> sun = SceneObject::Create("MainLight");
        // The setting is never handed this light, so it has to carry its tag before Initialize
        // runs.
        sun->SetTag("MainLight");
        mainLight = sun->AddComponent<Light>();
        camera->isMain = true;
        camera->farClip = 500;
        setting = Instantiate(Resources::Load<SceneObject>("Setting"))->GetComponent<MapSetting>();
    }

    // With a range of 1 a lamp reaches only just around itself: one at z = -3 ends at -2 and stays
    // wholly behind a camera at the origin.
    Handle<Light> PointLight(Vector3 position) {
        const Handle<Light> light = SceneObject::Create("Lamp")->AddComponent<Light>();
        light->type = LightType::Point;
        light->range = 1;
        light->GetTransform()->SetPosition(position);
        return light;
    }

    Handle<MapSettingFadeParam> Set(std::string_view name) const { return setting->FindFadeParam(std::string(name)); }

    Handle<GraphicsManager> graphics =
        Instantiate(Resources::Load<SceneObject>("Graphics/GraphicsManager"))->GetComponent<GraphicsManager>();
    // Initialised before the constructor's body, which already makes it the main camera and sets
    // its far plane.
    Handle<Camera> camera = SceneObject::Create("Eye")->AddComponent<Camera>();
    Handle<Light> mainLight;
    Handle<MapSetting> setting;
};

TEST_F(MapSettings, LightsTheTenNearestPointLightsInViewAndNoneOutOfIt) {
    std::vector<Handle<Light>> inView;
    // Puts lamps at z = 15 down to 5, eleven in all, one more than may be lit. All are well within
    // the far plane of 500, so the one at 15 goes dark for being the farthest in view.
    for (int index = 11; index > 0; --index)
        inView.push_back(PointLight({0, 0, 4.0f + static_cast<float>(index)}));
    // At distance 3 it is nearer than the nearest lamp in front, at 5, so choosing by distance
    // alone would light it.
    const Handle<Light> behind = PointLight({0, 0, -3});
    setting->Initialize();
    RunFrames(1);
    // inView runs from the farthest to the nearest.
    EXPECT_FALSE(inView.front()->IsEnabled());
    for (std::size_t index = 1; index < inView.size(); ++index)
        EXPECT_TRUE(inView[index]->IsEnabled()) << index;
    EXPECT_FALSE(behind->IsEnabled()) << "out of view, however near";

    camera->GetTransform()->SetRotation(Quaternion::Euler(0, 180, 0));
    // The choice is made anew as frames run, so the turned camera needs a frame before its effect
    // can be read.
    RunFrames(1);
    EXPECT_TRUE(behind->IsEnabled());
    EXPECT_FALSE(inView.back()->IsEnabled());
}

TEST_F(MapSettings, LeavingAFaderRoundsItsPositionHalfToEven) {
    setting->Initialize();
    EXPECT_FLOAT_EQ(mainLight->intensity, 0.25f) << "the default set is applied at once";
    // Leaving settles on one whole set. 0.5 rounds to the even 0 and keeps "Begin" at 0.25, where
    // rounding half up would give "End". 1.5 rounds to 2 and is held at the end, and -0.3 lands on
    // the beginning.
    const struct {
        float t;
        float intensity;
    } CASES[] = {{0.5f, 0.25f}, {0.51f, 0.75f}, {0.49f, 0.25f}, {1.5f, 0.75f}, {-0.3f, 0.25f}};
    for (const auto& test : CASES) {
        setting->OnCameraExit(test.t, Set("Begin"), Set("End"));
        EXPECT_FLOAT_EQ(mainLight->intensity, test.intensity) << test.t;
    }
    // The same 0.5 that settles on 0.25 when leaving gives 0.25 + (0.75 - 0.25) * 0.5 = 0.5 while
    // inside.
    setting->OnCameraUpdate(0.5f, Set("Begin"), Set("End"));
    EXPECT_FLOAT_EQ(mainLight->intensity, 0.5f) << "within the fader the sets blend";
}

/// Two looks that share the sun's flare and have one flare each of their own, all saved at 0.8.
struct MapSettingBlends : testing::Test {
    MapSettingBlends() {
        Resources::Add("Blended.json", R"({
            "MapSetting": {"defaultParam": "#Plaza"},
            "/Sun": {"VelkLensFlare": {"brightness": 0.8}},
            "/Lamps": {"VelkLensFlare": {"brightness": 0.8}},
            "/Stars": {"VelkLensFlare": {"brightness": 0.8}},
            "/Plaza": {"MapSettingFadeParam": {"fogColor": "#FF0000", "fogRange": [10, 100],
                "directionalLightIntensity": 0.2, "lensFlares": ["#Sun", "#Lamps"]}},
            "/Street": {"MapSettingFadeParam": {"fogColor": "#0000FF", "fogRange": [30, 300],
                "directionalLightIntensity": 1, "lensFlares": ["#Sun", "#Stars"]}}})");
        const Handle<SceneObject> sun = SceneObject::Create("MainLight");
        sun->SetTag("MainLight");
        mainLight = sun->AddComponent<Light>();
        root = Instantiate(Resources::Load<SceneObject>("Blended"));
        setting = root->GetComponent<MapSetting>();
        // Initialised here, so the default "Plaza" is already applied when a test's first line
        // runs.
        setting->Initialize();
    }

    // Looks among the children of the instantiated root; the name must be one of the JSON's
    // objects, as a miss is not checked for.
    Handle<VelkLensFlare> Flare(const char* name) const {
        return root->GetTransform()->Find(name)->GetComponent<VelkLensFlare>();
    }
    Handle<MapSettingFadeParam> Set(const char* name) const { return setting->FindFadeParam(name); }

    Handle<Light> mainLight;
    Handle<SceneObject> root;
    Handle<MapSetting> setting;
};

TEST_F(MapSettingBlends, BlendFogAndLightAndFadeOnlyTheFlaresThatOneSetHolds) {
    EXPECT_TRUE(Flare("Lamps")->IsEnabled()) << "the default set's flares are on";
    EXPECT_FALSE(Flare("Stars")->IsEnabled()) << "every other set's are off";
    // Stars must be on before the first update, or its brightness would rise on a flare that is
    // still switched off.
    setting->OnCameraEnter(0, Set("Plaza"), Set("Street"));
    EXPECT_TRUE(Flare("Stars")->IsEnabled()) << "entering a fader switches both sets' flares on";
    // At 0.25 the fog starts at 10 + 20 * 0.25 = 15 and the light is 0.2 + 0.8 * 0.25 = 0.4.
    // Flares are scaled from their saved 0.8, not from their present brightness: Stars is at 0
    // after the first row and could never rise again otherwise, and Lamps would drop from 0.6 to
    // 0.3 at 0.5, not to 0.4.
    const struct {
        float t;
        float fogStart, fogEnd, red, intensity, lamps, stars;
    } CASES[] = {
        {0, 10, 100, 1, 0.2f, 0.8f, 0},          {0.25f, 15, 150, 0.75f, 0.4f, 0.6f, 0.2f},
        {0.5f, 20, 200, 0.5f, 0.6f, 0.4f, 0.4f}, {1, 30, 300, 0, 1, 0, 0.8f},
        {1.5f, 30, 300, 0, 1, 0, 0.8f}, // past the fader's end, held at the end
    };
    for (const auto& test : CASES) {
        SCOPED_TRACE(test.t);
        setting->OnCameraUpdate(test.t, Set("Plaza"), Set("Street"));
        const Environment& environment = Environment::Current();
        EXPECT_FLOAT_EQ(environment.fogStart, test.fogStart);
        EXPECT_FLOAT_EQ(environment.fogEnd, test.fogEnd);
        EXPECT_NEAR(environment.fogColor.r, test.red, 1e-5f);
        // The fog goes from pure red to pure blue, so the two channels always add up to 1.
        EXPECT_NEAR(environment.fogColor.b, 1 - test.red, 1e-5f);
        EXPECT_FLOAT_EQ(mainLight->intensity, test.intensity);
        EXPECT_FLOAT_EQ(Flare("Lamps")->brightness, test.lamps) << "the plaza's own flare fades out";
        EXPECT_FLOAT_EQ(Flare("Stars")->brightness, test.stars) << "the street's own flare fades in";
        EXPECT_FLOAT_EQ(Flare("Sun")->brightness, 0.8f) << "a flare of both sets keeps its brightness";
    }

    // 0.7 rounds to 1, the street. Its flare ends at the full 0.8, where a blend at 0.7 would
    // leave 0.56.
    setting->OnCameraExit(0.7f, Set("Plaza"), Set("Street"));
    EXPECT_FALSE(Flare("Lamps")->IsEnabled()) << "leaving towards the street switches the plaza's own flare off";
    EXPECT_TRUE(Flare("Sun")->IsEnabled());
    EXPECT_TRUE(Flare("Stars")->IsEnabled());
    EXPECT_FLOAT_EQ(Flare("Stars")->brightness, 0.8f);
}

/// The same setting over a bare player at the origin, with the follow camera standing behind it.
struct MapSeeThrough : MapSettings {
    MapSeeThrough() {
        Resources::Add("Test/SeeThroughCameras.json", R"({
            "CameraManager": {"m_MainCamera": "#Main"},
            "/Main": {"Camera": {"isMain": true, "fieldOfView": 60}}
        })");
        cameras = Instantiate(Resources::Load<SceneObject>("Test/SeeThroughCameras"))->GetComponent<CameraManager>();
        player = RegisteredCharacter(*characters, "Player", {0, 0, 0}, Make<PlayerParameter>());
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        cameras->ChangeTargetCharacter(player);
        cameras->ChangeFollowCamera();
        // Brings the camera to its follow place without waiting for frames. Scenery reads that
        // place to line up its balls, so this has to come first, after the target and the follow
        // camera are chosen.
        cameras->MoveImmediate();
    }

    /// A piece of scenery that may turn see-through, with a material of its own and a ball of a collider at each of
    /// the points, which lie on the line from the camera to the player; the balls go into `balls`.
    Handle<MeshRenderer> Scenery(std::initializer_list<float> alongTheView) {
        const Handle<SceneObject> part = SceneObject::Create("Trees");
        // The layer marks the part as something that may turn see-through when it comes between
        // camera and player.
        part->SetLayer(LayerDefine::ObstacleThroughCamera);
        const Handle<MeshRenderer> renderer = part->AddComponent<MeshRenderer>();
        const Ptr<Material> own = Material::Create("Velk/Map/Surface");
        // The see-through copy takes this name with " [Transparent]" added, which is how the tests
        // recognise it.
        own->SetName("Leaves");
        renderer->SetSharedMaterials(std::span(&own, 1));
        const Vector3 eye = cameras->MainCamera()->GetTransform()->Position();
        for (const float along : alongTheView) {
            const Handle<SphereCollider> ball = part->AddComponent<SphereCollider>();
            ball->SetRadius(0.5f);
            // 0 is the camera and 1 the player, so 0.3 lies nearer the camera than 0.6. The part
            // keeps its default transform, which lets a point in the world serve as the ball's
            // centre.
            ball->SetCenter(Vector3::Lerp(eye, player->GetTransform()->Position(), along));
            balls.push_back(ball);
        }
        return renderer;
    }

    Handle<CameraManager> cameras;
    Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Handle<Character> player;
    std::vector<Handle<SphereCollider>> balls;
};

// A trunk and its crown on one part: the part is seen through while either hides the player, whichever stops hiding
// it first, and then wears its own material again, not a see-through copy.
TEST_F(MapSeeThrough, APartWithTwoCollidersIsSeenThroughWhileEitherHidesThePlayer) {
    const Handle<MeshRenderer> trees = Scenery({0.3f, 0.6f});
    setting->Initialize();
    // Kept from before the first frame, so the later check can ask for this very object and not
    // just for one that looks like it.
    const Ptr<Material> own = trees->SharedMaterials().front();
    // The first round switches off the ball at 0.3 before the one at 0.6, the second round the
    // other way about, as 1 - first names the remaining ball.
    for (const std::size_t first : {0u, 1u}) {
        SCOPED_TRACE(first);
        // The round before left both balls off, so each round has to switch them on again.
        for (const Handle<SphereCollider>& ball : balls)
            ball->SetEnabled(true);
        RunFrames(1);
        const Ptr<Material> seen = trees->SharedMaterials().front();
        EXPECT_EQ(seen->Name(), "Leaves [Transparent]");
        balls[first]->SetEnabled(false);
        RunFrames(1);
        // Compared by address: the part must keep the copy it already wears and not be given a
        // fresh one when one of its colliders drops out.
        EXPECT_EQ(trees->SharedMaterials().front().Get(), seen.Get()) << "the other ball still hides the player";
        balls[1 - first]->SetEnabled(false);
        RunFrames(1);
        EXPECT_EQ(trees->SharedMaterials().front().Get(), own.Get()) << "its own material, not a see-through copy";
    }
}

// Scenery that stands as the map sets up has its see-through copy made then: the first time the camera passes it
// allocates nothing, and scenery that comes later is still seen through.
TEST_F(MapSeeThrough, SceneryThereAtTheStartIsSeenThroughWithoutNewRoom) {
    const Handle<MeshRenderer> trees = Scenery({0.5f});
    setting->Initialize();
    // Keeps the view clear for two frames, so what the first frames allocate for themselves is
    // over before the count is taken.
    balls.front()->SetEnabled(false);
    RunFrames(2);
    balls.front()->SetEnabled(true);
    const std::size_t before = AllocationCount();
    RunFrames(1);
    // Where allocations are not counted the comparison would prove nothing, so only the material's
    // name is checked there.
    if (CountsAllocations())
        EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(trees->SharedMaterials().front()->Name(), "Leaves [Transparent]");

    // Added after Initialize, so no copy was prepared for it; one frame must be enough to notice
    // it and make one.
    const Handle<MeshRenderer> later = Scenery({0.7f});
    RunFrames(1);
    EXPECT_EQ(later->SharedMaterials().front()->Name(), "Leaves [Transparent]");
}

TEST_F(MapSettings, AHandlerCallWithoutBothSetsChangesNothing) {
    setting->Initialize();
    const float fogStart = Environment::Current().fogStart;
    // Leaves out the end set once and the begin set once. In the second pair "End" is there and an
    // exit at 1 would settle on its 0.75, so the unchanged 0.25 shows that one missing set stops
    // the whole call.
    for (const auto& [begin, end] : {std::pair(Set("Begin"), Handle<MapSettingFadeParam>()),
                                     std::pair(Handle<MapSettingFadeParam>(), Set("End"))}) {
        setting->OnCameraEnter(0.5f, begin, end);
        setting->OnCameraUpdate(0.75f, begin, end);
        setting->OnCameraExit(1, begin, end);
        EXPECT_FLOAT_EQ(mainLight->intensity, 0.25f);
        EXPECT_FLOAT_EQ(Environment::Current().fogStart, fogStart);
    }
}

TEST(MapSettingsWithoutDefault, WarnAndApplyNothing) {
    Resources::Add("Undefaulted.json", R"({
        "MapSetting": {},
        "/Other": {"MapSettingFadeParam": {"directionalLightIntensity": 0.75, "fogRange": [1, 2]}},
        "/Fader": {"BoxCollider": {"isTrigger": true}, "MapSettingFader": {"endParam": "#Other"}},
        "/Operator": {"MapSettingFadeOperator": {"beginParam": "#Other"}}})");
    const Handle<SceneObject> sun = SceneObject::Create("MainLight");
    sun->SetTag("MainLight");
    const Handle<Light> light = sun->AddComponent<Light>();
    // Neither 0.4 nor the fog start of 17 occurs in the JSON, so a set applied by mistake would
    // show: "Other" would bring 0.75 and 1.
    light->intensity = 0.4f;
    Environment::Current().fogStart = 17;
    const Handle<SceneObject> root = Instantiate(Resources::Load<SceneObject>("Undefaulted"));
    ExpectWarning("MapSettingにデフォルトのパラメーターが設定されていません");
    root->GetComponent<MapSetting>()->Initialize();
    EXPECT_FLOAT_EQ(light->intensity, 0.4f);
    EXPECT_FLOAT_EQ(Environment::Current().fogStart, 17);

    const Handle<MapSettingFader> fader = root->GetTransform()->Find("Fader")->GetComponent<MapSettingFader>();
    // Expected ahead of the call that warns. The fader is asked for its set directly here, and the
    // message names the object it sits on.
    ExpectWarning("Fader : BeginParamが設定されていません");
    EXPECT_FALSE(fader->BeginParam()) << "a missing set is passed on as none";
    EXPECT_TRUE(fader->EndParam());

    const Handle<MapSettingFadeOperator> fadeOperator =
        root->GetTransform()->Find("Operator")->GetComponent<MapSettingFadeOperator>();
    ExpectWarning("Operator : EndParamが設定されていません");
    fadeOperator->Initialize();
    int calls = 0;
    // The operator passes the incomplete pair on instead of holding it back; it is MapSetting's
    // handlers that ignore such a pair.
    fadeOperator->onUpdateDelegate.Add(
        [&](float, const Handle<MapSettingFadeParam>& begin, const Handle<MapSettingFadeParam>& end) {
            EXPECT_TRUE(begin);
            EXPECT_FALSE(end);
            ++calls;
        });
    fadeOperator->OnUpdate(0.5f);
    // Without this count the checks inside the delegate would pass unnoticed if it were never
    // called.
    EXPECT_EQ(calls, 1);
}

TEST_F(MapSettings, FindsSetsByNameButNeverByAnEmptyOneAndNoOperatorOutsideItsList) {
    setting->Initialize();
    EXPECT_TRUE(Set("End"));
    EXPECT_FALSE(Set(""));
    EXPECT_FALSE(Set("Missing"));
    EXPECT_FALSE(setting->GetFadeOperator(-1));
    // This setting's JSON holds no operators, so even index 0 is already past the end of the list.
    EXPECT_FALSE(setting->GetFadeOperator(0));
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST(MapSettingFaders, TheirPositionRunsAlongTheirBoxFromItsNegativeXFaceToItsPositive) {
    // As the town's fader between plaza and street: turned so that its x runs north.
    Resources::Add("Fader.json", R"({"position": [0, 3, 25], "rotation": [0, -90, 0],
        "BoxCollider": {"isTrigger": true, "size": [12, 8, 12]}, "MapSettingFader": {}})");
    const Handle<MapSettingFader> fader =
        Instantiate(Resources::Load<SceneObject>("Fader"))->GetComponent<MapSettingFader>();
    fader->Initialize();
    // The box is 12 long and centred on 25, so it runs from 19 to 31 and t is (north - 19) / 12:
    // 22 gives 3 / 12 = 0.25. Beyond the faces t is held, 40 at 1 and 10 at 0.
    const struct {
        float north;
        float t;
    } CASES[] = {{19, 0}, {22, 0.25f}, {25, 0.5f}, {31, 1}, {40, 1}, {10, 0}};
    // The points lie 2 to the side of the box's middle and 2 below it, which must not change t;
    // only the way along the box's x counts.
    for (const auto& test : CASES)
        EXPECT_NEAR(fader->FadeRateAt({2, 1, test.north}), test.t, 1e-5f) << test.north;
}

} // namespace
} // namespace Velk
