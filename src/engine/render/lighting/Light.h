#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

VELK_ENUM(LightType, Directional = 1, Point = 2);

/// The brightest directional light is the main light: it shines along its +z and casts the shadows. A camera also
/// uses the ten point lights nearest to it.
class Light : public Component {
public:
    /// The enabled lights.
    static const std::vector<Handle<Light>>& All();

    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    /// Where a point light has faded to nothing.
    float range = 10;
    /// 0 casts no shadows.
    float shadowStrength = 1;
    /// It lights the view of the cameras that see any of these layers.
    int cullingMask = -1;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Engine
