#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Velk {

/// The lighting of a character preview scene: the global graphics values once, then every frame the characters'
/// lighting texture, the colour of the light tagged "MainLight" with its saturation scaled, and the brightness.
class CharacterTester final : public Component {
public:
    static constexpr const char* MAIN_LIGHT_TAG = "MainLight";

    float lightSaturation = 0.2f;
    float lightBrightness = 1.1f;
    Ptr<Texture> lightingTexture;

protected:
    void WhenCreated() override;
    void UpdateStep() override;

private:
    VELK_REFLECT(CharacterTester);

    void UpdateShaderGlobals() const;
};

} // namespace Velk
