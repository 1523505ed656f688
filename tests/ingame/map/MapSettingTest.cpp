#include "ingame/map/MapSetting.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "ingame/map/MapSettingFadeParam.h"
#include "ingame/map/MapSettingFader.h"
#include "presentation/graphics/GraphicsManager.h"
#include "support/engine/Frames.h"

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
        sun->SetTag("MainLight");
        mainLight = sun->AddComponent<Light>();
        camera->isMain = true;
        camera->farClip = 500;
        setting = Instantiate(Resources::Load<SceneObject>("Setting"))->GetComponent<MapSetting>();
    }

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
    Handle<Camera> camera = SceneObject::Create("Eye")->AddComponent<Camera>();
    Handle<Light> mainLight;
    Handle<MapSetting> setting;
};

TEST_F(MapSettings, LightsTheTenNearestPointLightsInViewAndNoneOutOfIt) {
    std::vector<Handle<Light>> inView;
    for (int index = 11; index > 0; --index)
        inView.push_back(PointLight({0, 0, 4.0f + static_cast<float>(index)}));
    const Handle<Light> behind = PointLight({0, 0, -3});
    setting->Initialize();
    RunFrames(1);
    // inView runs from the farthest to the nearest.
    EXPECT_FALSE(inView.front()->IsEnabled());
    for (std::size_t index = 1; index < inView.size(); ++index)
        EXPECT_TRUE(inView[index]->IsEnabled()) << index;
    EXPECT_FALSE(behind->IsEnabled()) << "out of view, however near";

    camera->GetTransform()->SetRotation(Quaternion::Euler(0, 180, 0));
    RunFrames(1);
    EXPECT_TRUE(behind->IsEnabled());
    EXPECT_FALSE(inView.back()->IsEnabled());
}

TEST_F(MapSettings, LeavingAFaderRoundsItsPositionHalfToEven) {
    setting->Initialize();
    EXPECT_FLOAT_EQ(mainLight->intensity, 0.25f) << "the default set is applied at once";
    const struct {
        float t;
        float intensity;
    } CASES[] = {{0.5f, 0.25f}, {0.51f, 0.75f}, {0.49f, 0.25f}, {1.5f, 0.75f}, {-0.3f, 0.25f}};
    for (const auto& test : CASES) {
        setting->OnCameraExit(test.t, Set("Begin"), Set("End"));
        EXPECT_FLOAT_EQ(mainLight->intensity, test.intensity) << test.t;
    }
    setting->OnCameraUpdate(0.5f, Set("Begin"), Set("End"));
    EXPECT_FLOAT_EQ(mainLight->intensity, 0.5f) << "within the fader the sets blend";
}

TEST_F(MapSettings, FindsSetsByNameButNeverByAnEmptyOneAndNoOperatorOutsideItsList) {
    setting->Initialize();
    EXPECT_TRUE(Set("End"));
    EXPECT_FALSE(Set(""));
    EXPECT_FALSE(Set("Missing"));
    EXPECT_FALSE(setting->GetFadeOperator(-1));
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
    const struct {
        float north;
        float t;
    } CASES[] = {{19, 0}, {22, 0.25f}, {25, 0.5f}, {31, 1}, {40, 1}, {10, 0}};
    for (const auto& test : CASES)
        EXPECT_NEAR(fader->FadeRateAt({2, 1, test.north}), test.t, 1e-5f) << test.north;
}

} // namespace
} // namespace Velk
