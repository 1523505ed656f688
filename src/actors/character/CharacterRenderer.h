#pragma once

namespace Engine {
class Material;
}

namespace Velk {

struct MountMonsterPatternParameter;

/// The renderers of a character and the control of their materials.
class CharacterRenderer : public Object {
public:
    /// Applies a mount monster's pattern texture and design to the main model. Nothing without a main model.
    void SetPatternTexture(const MountMonsterPatternParameter& /*patternParam*/) {
        VELK_PENDING("CharacterRenderer::SetPatternTexture");
    }
    void SetVisible(bool /*visible*/) { VELK_PENDING("CharacterRenderer::SetVisible"); }
    /// Alpha from 0 to 1 on the main and sub renderers.
    void SetTransparency(float /*alpha*/) { VELK_PENDING("CharacterRenderer::SetTransparency"); }

    /// The kinds of shader property animation.
    enum class PropertyAnimationKind : int32_t {
        Break = 1,
        Incineration = 2
    };
    /// Replaces the materials, keeping their textures.
    void SetMaterialWithoutTexture(const Ptr<Material>& /*material*/) {
        VELK_PENDING("CharacterRenderer::SetMaterialWithoutTexture");
    }
    /// Restores the materials it had before.
    void ResetMaterial() { VELK_PENDING("CharacterRenderer::ResetMaterial"); }
    void SetPropertyAnimation(PropertyAnimationKind /*kind*/) {
        VELK_PENDING("CharacterRenderer::SetPropertyAnimation");
    }
    void StopPropertyAnimation() { VELK_PENDING("CharacterRenderer::StopPropertyAnimation"); }
    /// Fades the character out when the camera comes close.
    void SetCameraFadeEnabled(bool enabled) { m_CameraFadeEnabled = enabled; }
    bool CameraFadeEnabled() const { return m_CameraFadeEnabled; }
    /// The aura of a rare monster.
    void SetAura(bool /*enabled*/) { VELK_PENDING("CharacterRenderer::SetAura"); }
    /// Once a frame, with the root's world position and the controller's radius.
    void Update(const Vector3& /*position*/, float /*radius*/) { VELK_PENDING("CharacterRenderer::Update"); }
    /// Companion flash and aura off, emission colour and transparency back to their defaults.
    void ResetForReuse() { VELK_PENDING("CharacterRenderer::ResetForReuse"); }
    /// Releases the material copies.
    void Dispose() { VELK_PENDING("CharacterRenderer::Dispose"); }

private:
    bool m_CameraFadeEnabled = false;
};

} // namespace Velk
