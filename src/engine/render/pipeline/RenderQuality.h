#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

/// What the picture may cost. Changes apply from the next draw.
struct RenderQuality {
    static RenderQuality& Current();

    bool shadows = true;
    bool softShadows = true;
    /// How far from the camera shadows reach.
    float shadowDistance = 40;
    int shadowMapSize = 2048;
    /// Against surfaces shadowing themselves; both in texels of the shadow map.
    float shadowNormalBias = 1;
    float shadowDepthBias = 2;
    /// The size at which cameras draw the screen's picture, relative to the screen.
    float renderScale = 1;
    /// The distances from the camera between which point lights fade out; zero for never.
    Vector2 pointLightFade;
};

} // namespace Engine
