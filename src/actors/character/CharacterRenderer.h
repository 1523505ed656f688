#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "presentation/animation/CharacterFaceType.h"

namespace Engine {
class Material;
class ParticleSystem;
class Renderer;
} // namespace Engine

namespace Velk {

class ShaderParamChangeEvent;
struct MountMonsterPatternParameter;

/// The drawing state of a character's models: the main model and a rider's, their renderers and particle systems,
/// visibility, faces with automatic blinking, the companion flash, the rare aura, colours and materials.
class CharacterRenderer : public Object {
public:
    /// The kinds of shader property animation.
    enum class PropertyAnimationKind : int32_t {
        Break = 1,
        Incineration = 2
    };

    /// The sub model may be none.
    void SetModel(Handle<SceneObject> main, Handle<SceneObject> sub);
    /// Collects the renderers and particle systems of the models again.
    void ResetModel();

    /// Shows or hides every renderer and the particles of the models.
    void SetVisible(bool visible);
    bool IsVisible() const { return m_IsVisible; }
    /// Some renderer of the main model is seen by a camera.
    bool IsOnCamera() const;
    Action<bool> OnChangeVisible;

    /// Applied once for each change; `BlinkEye` blinks by itself.
    void SetFaceType(CharacterFaceType faceType);
    CharacterFaceType CurrentFace() const { return m_CurrentFace; }
    /// The companion outline flash, and the rare aura; each sent only when it changes.
    void SetOpmonFlash(bool enabled);
    void SetAura(bool enabled);

    /// The material of that name on the main or the sub body; none when either is missing.
    Ptr<Material> FindMainMaterial(std::string_view /*name*/) const {
        VELK_PENDING("CharacterRenderer::FindMainMaterial");
        return nullptr;
    }
    Ptr<Material> FindSubMaterial(std::string_view /*name*/) const {
        VELK_PENDING("CharacterRenderer::FindSubMaterial");
        return nullptr;
    }
    /// Tweens the event's material values on the materials it names, stopping the previous tween.
    void PlayMultiPropertyAnimation(const Ptr<ShaderParamChangeEvent>& /*event*/) {
        VELK_PENDING("CharacterRenderer::PlayMultiPropertyAnimation");
    }
    /// Stops the tween and writes the starting values back.
    void StopMultiPropertyAnimation() { VELK_PENDING("CharacterRenderer::StopMultiPropertyAnimation"); }

    /// Applies a mount monster's pattern texture and design to the main model. Nothing without a main model.
    void SetPatternTexture(const MountMonsterPatternParameter& /*patternParam*/) {
        VELK_PENDING("CharacterRenderer::SetPatternTexture");
    }
    /// Alpha from 0 to 1 on the main and sub renderers.
    void SetTransparency(float /*alpha*/) { VELK_PENDING("CharacterRenderer::SetTransparency"); }
    void ResetTransparency() { SetTransparency(1); }
    /// Puts the material in place of every one whose name starts with the base name.
    void ReplaceMaterial(std::string_view /*baseName*/, const Ptr<Material>& /*material*/) {
        VELK_PENDING("CharacterRenderer::ReplaceMaterial");
    }
    void ResetEmissionColor();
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

    /// Once a frame, with the root's world position and the controller's radius: advances the blinking.
    void Update(const Vector3& position, float radius);
    /// Companion flash and aura off, emission colour and transparency back to their defaults.
    void ResetForReuse();
    /// Releases the material copies.
    void Dispose();

private:
    void SetFace(CharacterFaceType faceType);
    void UpdateFace();

    Handle<SceneObject> m_MainSceneObject;
    Handle<SceneObject> m_SubSceneObject;
    std::vector<Handle<Renderer>> m_MainRenderers;
    std::vector<Handle<Renderer>> m_SubRenderers;
    std::vector<Handle<ParticleSystem>> m_CachedParticleSystems;
    bool m_CameraFadeEnabled = false;
    bool m_IsVisible = true;
    CharacterFaceType m_CurrentFace = CharacterFaceType::None;
    float m_IntervalTime = -1;
    float m_BlinkEyeTimer = 0;
    std::optional<bool> m_OpmonFlashEnabled;
    std::optional<bool> m_AuraEnabled;
    bool m_ChangedEmissionColor = false;
};

} // namespace Velk
