#include "engine/render/ViewWatch.h"

namespace Engine {

bool ViewWatch::HasChanged(const Camera& camera) {
    const View view{ViewportProjection(camera), camera.PixelRect()};
    if (m_Last == view) {
        return false;
    }
    m_Last = view;
    return true;
}

} // namespace Engine
