#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The light and the air around everything that cameras draw.
struct Environment {
    static Environment& Current();

    /// What reaches a surface that faces up, and one that faces down.
    Color ambientSky{0.45f, 0.48f, 0.55f};
    Color ambientGround{0.3f, 0.28f, 0.26f};
    /// Linear, over the distance from the camera.
    bool fog = false;
    Color fogColor = Color::Gray();
    float fogStart = 0;
    float fogEnd = 300;
    /// Drawn behind everything with a full-screen pass, as the shader "Sky" has.
    Ptr<Material> sky;
};

/// Makes an environment the current one while it is enabled, and then puts the earlier one back.
class SceneEnvironment : public Component {
public:
    Environment environment;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Engine
