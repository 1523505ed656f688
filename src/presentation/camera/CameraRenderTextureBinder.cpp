/*
 * Hands each new texture to the camera beside it, then enables that camera.
 */
#include "presentation/camera/CameraRenderTextureBinder.h"

namespace Velk {

VELK_REGISTER(CameraRenderTextureBinder) {}

void CameraRenderTextureBinder::OnValueChanged(const Ptr<RenderTexture>& texture) {
    m_Camera->targetTexture = texture;
    m_Camera->SetEnabled(true);
}

} // namespace Velk
