/*
 * Publishes character lighting through the shader globals. Creation first applies the global
 * graphics configuration, if it loads, and then writes the lighting values. Each update step
 * writes them again, so a change to the fields or to the tagged light shows on the next step.
 */
#include "actors/assembly/CharacterTester.h"

#include "engine/content/Resources.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "presentation/graphics/GlobalGraphicsConfig.h"

namespace Velk {

VELK_REGISTER(CharacterTester) {
    VELK_FIELDS(lightSaturation, lightBrightness, lightingTexture);
}

namespace {

const PropertyId& CharacterLightingTex() {
    static const PropertyId id("_CharacterLightingTex");
    return id;
}

const PropertyId& CharacterLightColor() {
    static const PropertyId id("_CharacterLightColor");
    return id;
}

const PropertyId& LightBrightness() {
    static const PropertyId id("_LightBrightness");
    return id;
}

} // namespace

void CharacterTester::WhenCreated() {
    if (const Ptr<GlobalGraphicsConfig> config = Resources::Load<GlobalGraphicsConfig>(GlobalGraphicsConfig::PATH))
        config->Apply();
    UpdateShaderGlobals();
}

void CharacterTester::UpdateStep() {
    UpdateShaderGlobals();
}

void CharacterTester::UpdateShaderGlobals() const {
    PropertyBlock& globals = Shader::Globals();
    globals.SetTexture(CharacterLightingTex(), lightingTexture);
    const Handle<SceneObject> lightObject = World::FindWithTag(MAIN_LIGHT_TAG);
    const Handle<Light> light = lightObject ? lightObject->GetComponent<Light>() : nullptr;
    // By now the texture is written; without a light, the colour and brightness globals are left
    // as they were.
    if (!light)
        return;
    Hsv hsv = light->color.ToHsv();
    // Only the saturation changes: at the default 0.2, a saturation of 0.5 becomes 0.1.
    hsv.s *= lightSaturation;
    globals.SetColor(CharacterLightColor(), Color::FromHsv(hsv, light->color.a));
    globals.SetFloat(LightBrightness(), lightBrightness);
}

} // namespace Velk
