#pragma once

#include "engine/math/Matrix4.h"
#include "engine/math/Rect.h"

namespace Engine {

class Camera;

/// Whether a camera maps the world to the screen as it did at the last look: for what projects its points again only
/// when the view or the points have moved.
class ViewWatch {
public:
    /// True at the first look, and whenever the camera's pose, lens or pixel rectangle differs from the last look.
    bool HasChanged(const Camera& camera);

private:
    /// What a camera's mapping to the screen is made of.
    struct View {
        Matrix4 toWorld;
        Rect pixels;
        Vector2 lensShift;
        float fieldOfView = 0;
        float orthographicSize = 0;
        bool orthographic = false;

        bool operator==(const View&) const = default;
    };

    std::optional<View> m_Last;
};

} // namespace Engine
