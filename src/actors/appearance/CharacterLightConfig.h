#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Asset.h"

namespace Velk {

/// How a map lights its characters: the map setting writes these as the toon shader's globals.
class CharacterLightConfig : public Asset {
public:
    float Saturation() const { return saturation; }
    float Brightness() const { return brightness; }
    Color LightColor() const { return lightColor; }
    Color ShadowColor() const { return shadowColor; }

    float saturation = 0.5f;
    float brightness = 0.5f;
    Color lightColor = Color::White();
    Color shadowColor{0.5f, 0.5f, 0.5f, 1};
};

} // namespace Velk
