#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Velk {

/// Draws flares along the line from its light through the middle of the screen, fading as the light is hidden.
class VelkLensFlare : public Component {
public:
    /// The size of the shader's arrays; further flares are not drawn.
    static constexpr std::size_t MAX_FLARES = 32;

    struct Flare {
        /// The cell of the 2 x 2 atlas, in reading order.
        int index = 0;
        /// In heights of the view.
        float size = 0.5f;
        /// 0 is on the light and 1 the middle of the screen.
        float distance = 0.5f;
        Color color = Color::White();
    };

    void SetCamera(const Handle<Camera>& camera) { targetCamera = camera; }
    float CurrentBrightness() const { return m_CurrentBrightness; }

    std::vector<Flare> flares;
    /// The main camera unless set.
    Handle<Camera> targetCamera;
    float brightness = 1;
    Color color = Color::White();
    /// The smoothing time of the fade.
    float fadeSpeed = 0.01f;
    Ptr<Texture> texture;
    /// The layers whose colliders hide the light.
    int layerMask = 0;

protected:
    void WhenEnabled() override;
    /// After the camera has been placed and shaken.
    int StepOrder() const override { return 60; }

private:
    void AfterFrameStep() override;
    bool IsVisibleAt(const Vector3& viewportPoint) const;
    void Fade(bool isVisible);
    void Draw(const Vector3& viewportPoint);

    Ptr<Material> m_Material;
    Ptr<Mesh> m_Mesh;
    PropertyBlock m_PropertyBlock;
    float m_CurrentBrightness = 0;
    float m_CurrentVelocity = 0;
    std::vector<Vector4> m_UvAndSizes;
    std::vector<Vector4> m_Colors;
    std::vector<Matrix4> m_Matrices;
};

/// Marks a flare that must show from the first frame on. Ours have no start-up fade to skip, so it does nothing.
class PersistentLensFlare : public Component {};

} // namespace Velk
