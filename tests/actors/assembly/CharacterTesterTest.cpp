/*
 * Runs a CharacterTester beside a light that carries its tag and reads back the shader globals it
 * publishes. The global block belongs to Shader rather than to the tester, so the first check
 * comes before any light exists. The same tester and light serve both halves, and the second frame
 * must overwrite what the first one wrote.
 */
#include "actors/assembly/CharacterTester.h"

#include "engine/render/Shader.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(CharacterTesterTest, TheMainLightsColourReachesTheCharactersWithItsSaturationScaledEveryFrame) {
    PropertyBlock& globals = Shader::Globals();
    const Handle<CharacterTester> tester = SceneObject::Create("Preview")->AddComponent<CharacterTester>();
    EXPECT_FALSE(globals.HasProperty(PropertyId("_CharacterLightColor"))) << "no main light yet";

    const Handle<SceneObject> lightObject = SceneObject::Create("Sun");
    lightObject->SetTag(CharacterTester::MAIN_LIGHT_TAG);
    const Handle<Light> light = lightObject->AddComponent<Light>();
    light->color = Color(1, 0, 0);
    tester->lightBrightness = 0.7f;
    RunFrames(1);
    const Color lit = globals.GetColor(PropertyId("_CharacterLightColor"));
    EXPECT_NEAR(lit.r, 1, 1e-5f);
    EXPECT_NEAR(lit.g, 0.8f, 1e-5f) << "saturation 1 scaled by 0.2";
    EXPECT_NEAR(lit.b, 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(globals.GetFloat(PropertyId("_LightBrightness")), 0.7f);

    light->color = Color(0, 0, 1);
    // A factor of 1 keeps the whole saturation, so blue arrives exactly as set.
    tester->lightSaturation = 1;
    RunFrames(1);
    EXPECT_EQ(globals.GetColor(PropertyId("_CharacterLightColor")), Color(0, 0, 1));
}

} // namespace
} // namespace Velk
