/*
 * Renders a camera into a temporary texture and shows it on a UI image. Setup sizes and creates
 * the texture, connects camera and image to it and, given a camera to follow, starts a routine
 * that copies its pose every frame. Dispose undoes all this, and Setup may be called again without
 * it, since it releases the old texture and stops the old routine itself.
 */
#include "episode/ui/UIEpisodeLayeredRenderer.h"

#include "app/systemui/UIManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

VELK_REGISTER(UIEpisodeLayeredRenderer) {
    VELK_FIELDS(m_RectTransform, m_Image, m_Camera);
}

namespace {

void CopyPose(const Handle<Camera>& from, const Handle<Camera>& to) {
    to->GetTransform()->SetPosition(from->GetTransform()->Position());
    // Position and rotation are copied in world space, but the scale is local, so differently
    // scaled parents still show.
    to->GetTransform()->SetRotation(from->GetTransform()->Rotation());
    to->GetTransform()->SetLocalScale(from->GetTransform()->LocalScale());
    to->fieldOfView = from->fieldOfView;
}

} // namespace

std::pair<int, int> UIEpisodeLayeredRenderer::TextureSize(int width, int height) {
    if (height <= MAX_HEIGHT)
        return {width, height};
    // Dividing as double keeps the ratio, and the width is rounded down: 1920 by 1080 gives 1280
    // by 720, and 1000 by 768 gives 937 by 720.
    return {static_cast<int>(std::floor(static_cast<double>(width) / height * MAX_HEIGHT)), MAX_HEIGHT};
}

void UIEpisodeLayeredRenderer::ReleaseTexture() {
    if (m_RenderTexture)
        RenderTexture::ReleaseTemporary(std::exchange(m_RenderTexture, nullptr));
}

void UIEpisodeLayeredRenderer::Setup(const Handle<Engine::Camera>& traceCamera) {
    // Must precede the start of Trace, whose loop ends as soon as the component is disabled.
    SetEnabled(true);
    ReleaseTexture();
    const Handle<Engine::Camera> ui = UIManager::IsValid() ? UIManager::I()->GetCamera() : nullptr;
    const auto [width, height] = TextureSize(ui ? ui->PixelWidth() : 1280, ui ? ui->PixelHeight() : 720);
    m_RenderTexture = RenderTexture::GetTemporary(width, height, DEPTH_BITS);
    if (m_Camera) {
        // Copied here as well, so the pose is right before the routine first runs.
        if (traceCamera)
            CopyPose(traceCamera, m_Camera);
        m_Camera->targetTexture = m_RenderTexture;
        m_Camera->SetEnabled(true);
    }
    std::exchange(m_Trace, {}).Stop();
    if (traceCamera && m_Camera)
        m_Trace = StartRoutine(Trace(traceCamera));
    if (m_Image) {
        m_Image->SetTexture(m_RenderTexture);
        m_Image->SetEnabled(true);
    }
}

Routine UIEpisodeLayeredRenderer::Trace(Handle<Engine::Camera> traceCamera) {
    while (IsEnabled() && traceCamera && m_Camera) {
        CopyPose(traceCamera, m_Camera);
        co_await NextFrame();
    }
}

void UIEpisodeLayeredRenderer::SetMaterial(const Ptr<Material>& material) {
    if (m_Image)
        m_Image->SetMaterial(material);
}

// Hides the image only; the camera goes on drawing and the texture is kept.
void UIEpisodeLayeredRenderer::SetEnable(bool enabled) {
    if (m_Image)
        m_Image->SetEnabled(enabled);
}

void UIEpisodeLayeredRenderer::Dispose() {
    SetEnabled(false);
    std::exchange(m_Trace, {}).Stop();
    if (m_Camera) {
        // The camera lets go of the texture before it is released.
        m_Camera->targetTexture = nullptr;
        m_Camera->SetEnabled(false);
    }
    ReleaseTexture();
    if (m_Image) {
        m_Image->SetTexture(nullptr);
        m_Image->SetEnabled(false);
    }
}

} // namespace Velk
