/*
 * Connects cameras to UI images through render textures, and scales a canvas by its camera's area.
 * One component borrows a temporary texture while it is enabled, another makes a texture that it
 * keeps.
 */
#include "app/systemui/backgrounds/CameraImages.h"

#include "engine/ui/canvas/Canvas.h"

namespace Velk {

VELK_REGISTER(ScreenCaptureRawImage) {
    VELK_FIELDS(m_RawImage, m_TargetCamera);
}

VELK_REGISTER(UIRenderCreater) {
    VELK_FIELDS(m_Image, m_Camera);
}

VELK_REGISTER(CanvasScalerRenderTexture) {}

void ScreenCaptureRawImage::WhenEnabled() {
    if (!m_RawImage)
        m_RawImage = GetComponent<RawImage>();
    if (m_TargetCamera)
        Capture();
    // Enabled only after the capture, so the image appears with its texture already set.
    m_RawImage->SetEnabled(static_cast<bool>(m_TargetCamera));
}

void ScreenCaptureRawImage::Capture() {
    constexpr int DEPTH_BITS = 32;
    Camera& camera = *m_TargetCamera;
    m_RenderTexture = RenderTexture::GetTemporary(camera.PixelWidth(), camera.PixelHeight(), DEPTH_BITS);
    m_RawImage->SetTexture(m_RenderTexture);

    // The camera is borrowed for one render; unless its own target were put back, it would go on
    // drawing into the temporary texture.
    const Ptr<RenderTexture> usualTarget = std::exchange(camera.targetTexture, m_RenderTexture);
    camera.Render();
    camera.targetTexture = usualTarget;
}

void ScreenCaptureRawImage::WhenDisabled() {
    if (m_RawImage) {
        m_RawImage->SetTexture(nullptr);
        m_RawImage->SetEnabled(false);
    }
    // Released after the image has let go of it, and emptied so that another disable does not
    // release it twice.
    if (m_RenderTexture)
        RenderTexture::ReleaseTemporary(std::exchange(m_RenderTexture, nullptr));
}

void UIRenderCreater::WhenCreated() {
    const Vector2 size = m_Image->GetRectTransform()->Size();
    renderTexture = Make<RenderTexture>(Math::RoundToInt(size.x), Math::RoundToInt(size.y));
    m_Camera->targetTexture = renderTexture;
    m_Image->SetTexture(renderTexture);
    // The texture is a member of its own, so it outlasts the deactivation.
    m_Camera->onRendered.Add(this, [this] { GetSceneObject()->SetActive(false); });
}

Vector2 CanvasScalerRenderTexture::MeasureTarget() const {
    const Handle<Camera> camera = GetComponent<Canvas>()->WorldCamera();
    // Without a camera the base class's measure applies.
    return camera ? camera->PixelRect().Size() : CanvasScaler::MeasureTarget();
}

} // namespace Velk
