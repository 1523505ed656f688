#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Material;
class RawImage;
class RectTransform;
class RenderTexture;
} // namespace Engine

namespace Velk {

/// One render layer of the 3D episode screen: its own camera draws into a texture that a UI image shows, and may
/// follow another camera's pose and field of view.
class UIEpisodeLayeredRenderer : public Component {
public:
    static constexpr int MAX_HEIGHT = 720;
    static constexpr int DEPTH_BITS = 32;

    /// The texture's size for a screen: its own, or scaled down to MAX_HEIGHT lines.
    static std::pair<int, int> TextureSize(int width, int height);

    void Setup(const Handle<Camera>& traceCamera);
    void Setup() { Setup(nullptr); }
    void SetMaterial(const Ptr<Material>& material);
    void SetEnable(bool enabled);
    /// Releases the texture and switches the camera and the image off.
    void Dispose();

    const Handle<Camera>& Camera() const { return m_Camera; }
    const Ptr<RenderTexture>& Texture() const { return m_RenderTexture; }

private:
    VELK_REFLECT(UIEpisodeLayeredRenderer);
    Routine Trace(Handle<Engine::Camera> traceCamera);
    void ReleaseTexture();

    Handle<RectTransform> m_RectTransform;
    Handle<RawImage> m_Image;
    Handle<Engine::Camera> m_Camera;
    Ptr<RenderTexture> m_RenderTexture;
    RoutineHandle m_Trace;
};

} // namespace Velk
