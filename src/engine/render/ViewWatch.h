#pragma once

#include "engine/render/Camera.h"

namespace Engine {

/// Whether a camera maps the world to the screen as it did at the last look: for what projects its points again only
/// when the view or the points have moved.
class ViewWatch {
public:
    /// True at the first look, after `Forget`, and whenever the camera's projection or pixel rectangle differs from
    /// the last look.
    bool HasChanged(const Camera& camera);
    void Forget() { m_Last.reset(); }

private:
    struct View {
        ViewportProjection projection;
        Rect pixels;

        bool operator==(const View&) const = default;
    };

    std::optional<View> m_Last;
};

} // namespace Engine
