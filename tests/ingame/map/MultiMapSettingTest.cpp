/*
 * Builds a map with two environments from an inline resource and checks that the switcher shows
 * one at a time, together with the setting, light and scenery that belong to it. The fixture hands
 * the scenery markers to the switcher and runs one frame, in which the default environment is put
 * in place; the tests then switch by index and look at which objects are active.
 */
#include "ingame/map/MultiMapSettingSwitcher.h"

#include "engine/content/Resources.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "ingame/map/MapSetting.h"
#include "ingame/map/MapSettingFadeParam.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A map with a day and a night, each a root with its own map setting and light, and scenery for each.
struct MultiEnvironments : testing::Test {
    MultiEnvironments() {
        // The night and its lanterns start inactive, so a switch has to turn them on as well as
        // turn the day's off. The two looks differ in light intensity, 1 against 0.2, which shows
        // whose look a light has taken.
        Resources::Add("DayAndNight.json", R"({
            "MultiMapSettingSwitcher": {"m_DefaultIndex": 0, "m_Settings": ["#Day", "#Night"]},
            "/Day": {"/Sun": {"Light": {}},
                     "/Setting": {"MapSetting": {"defaultParam": "#Day/Setting/Look"},
                                  "/Look": {"MapSettingFadeParam": {"directionalLightIntensity": 1}}}},
            "/Night": {"active": false, "/Moon": {"Light": {}},
                       "/Setting": {"MapSetting": {"defaultParam": "#Night/Setting/Look"},
                                    "/Look": {"MapSettingFadeParam": {"directionalLightIntensity": 0.2}}}},
            "/Flowers": {"MultiEnvObject": {"m_EnvIndex": 0}},
            "/Lanterns": {"active": false, "MultiEnvObject": {"m_EnvIndex": 1}}})");
        root = Instantiate(Resources::Load<SceneObject>("DayAndNight"));
        switcher = root->GetComponent<MultiMapSettingSwitcher>();
        // Handed over before the first frame, so that the default environment's scenery is settled
        // in the same update as its root.
        switcher->SetMultiEnvObjects({Marker("Flowers"), Marker("Lanterns")});
        RunFrames(1);
    }

    // Also finds inactive children, which the checks on the night rely on. The path must exist, as
    // the result is used without a null check.
    Handle<SceneObject> Child(const char* path) const { return root->GetTransform()->Find(path)->GetSceneObject(); }
    Handle<MultiEnvObject> Marker(const char* path) const { return Child(path)->GetComponent<MultiEnvObject>(); }
    Handle<MapSetting> Setting(const char* path) const { return Child(path)->GetComponent<MapSetting>(); }

    Handle<SceneObject> root;
    Handle<MultiMapSettingSwitcher> switcher;
};

TEST_F(MultiEnvironments, ShowOneEnvironmentLitByItsOwnLightWithItsOwnScenery) {
    EXPECT_EQ(switcher->DefaultMapSetting(), Setting("Day/Setting"));
    EXPECT_TRUE(Child("Day")->IsActiveSelf()) << "the default is shown at the first update";
    EXPECT_TRUE(Setting("Day/Setting")->IsInitialized());
    EXPECT_TRUE(Child("Flowers")->IsActiveSelf());

    switcher->Set(1);
    EXPECT_FALSE(Child("Day")->IsActiveSelf());
    EXPECT_TRUE(Child("Night")->IsActiveSelf());
    EXPECT_TRUE(Setting("Night/Setting")->IsInitialized());
    EXPECT_FLOAT_EQ(Child("Night/Moon")->GetComponent<Light>()->intensity, 0.2f) << "its own light takes its look";
    EXPECT_FALSE(Child("Flowers")->IsActiveSelf());
    EXPECT_TRUE(Child("Lanterns")->IsActiveSelf());

    // One past the last index and one before the first: both hide every environment, but the
    // lanterns stay on from the switch to the night.
    for (const int outside : {2, -1}) {
        SCOPED_TRACE(outside);
        switcher->Set(outside);
        EXPECT_FALSE(Child("Day")->IsActiveSelf());
        EXPECT_FALSE(Child("Night")->IsActiveSelf());
        EXPECT_TRUE(Child("Lanterns")->IsActiveSelf()) << "the scenery is left as it was";
    }
}

TEST_F(MultiEnvironments, AChangeEventWithoutAMapManagerChangesNothing) {
    const auto event = Make<MapSettingChangeEvent>();
    event->SetIndex(1);
    // Index 1 given straight to the switcher would show the night; sent through the event with no
    // map manager, it leaves the day in place.
    event->Begin();
    EXPECT_TRUE(Child("Day")->IsActiveSelf());
    EXPECT_FALSE(Child("Night")->IsActiveSelf());
}

} // namespace
} // namespace Velk
