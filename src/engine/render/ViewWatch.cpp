/*
 * Gathers the camera values that place points on the screen and compares them exactly with those
 * kept from the last change.
 */
#include "engine/render/ViewWatch.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Engine {

bool ViewWatch::HasChanged(const Camera& camera) {
    const View view{.toWorld = camera.GetTransform()->LocalToWorld(),
                    .pixels = camera.PixelRect(),
                    .lensShift = camera.lensShift,
                    .fieldOfView = camera.fieldOfView,
                    .orthographicSize = camera.orthographicSize,
                    .orthographic = camera.orthographic};
    // An empty optional equals no view, so the first look goes on to store one.
    if (m_Last == view) {
        return false;
    }
    m_Last = view;
    return true;
}

} // namespace Engine
