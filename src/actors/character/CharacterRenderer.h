#pragma once

#include "actors/appearance/RendererSetting.h"
#include "actors/appearance/ShaderPropertyAnimators.h"
#include "actors/players/PlayerParameter.h"
#include "engine/core/Clock.h"
#include "engine/core/Recycled.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "presentation/animation/CharacterFaceType.h"

namespace Engine {
class Material;
class ParticleSystem;
class Renderer;
class SpringManager;
} // namespace Engine

namespace Velk {

class Character;
class CharacterFaceAtlas;
class ShaderParamChangeEvent;
struct MountMonsterPatternParameter;

/// The drawing state of a character's models: the main model and a rider's, each gathered into a `RendererSetting`;
/// visibility, faces with automatic blinking, the companion flash, the rare aura, colours, transparency, material
/// swaps, shader property animations and the settling of spring bones.
class CharacterRenderer : public Object, public Recycled {
public:
    using PropertyAnimType = ShaderPropertyAnimator::PropertyAnimType;
    using PropertyAnimationKind = PropertyAnimType;

    CharacterRenderer();

    /// The character whose frame step runs `Update`: it is told whether the face blinks, so that it updates the
    /// renderer only then and the frame of a character that does not blink reads none of the renderer.
    void SetOwner(Handle<Character> owner);

    /// The sub model may be none.
    void SetModel(Handle<SceneObject> main, Handle<SceneObject> sub);
    /// Collects the renderers, spring managers and particle systems of the models again, into new settings.
    void ResetModel();

    /// Shows or hides every renderer and the particles of the models; raises `OnChangeVisible` every time.
    void SetVisible(bool visible);
    bool IsVisible() const { return m_IsVisible; }
    /// Some renderer of the main model is seen by a camera.
    bool IsOnCamera() const;
    Action<bool> OnChangeVisible;

    /// Applied once for each change; `BlinkEye` blinks by itself.
    void SetFaceType(CharacterFaceType faceType);
    CharacterFaceType CurrentFace() const { return currentFace; }
    /// Shows a face on the rider, or on the main model without one; `BlinkEye` shows `Normal`.
    void SetFace(CharacterFaceType faceType);
    void SetFaceAtlas(Ptr<CharacterFaceAtlas> atlas, bool isHighRes);
    /// The companion outline flash on both models, and the rare aura on the main one; each sent only when it changes.
    void SetOpmonFlash(bool enabled);
    void SetOpmonUnitColor(UnitColorType unitColorType);
    void SetAura(bool enabled);

    void SetEmissionColor(const Color& color);
    void ResetEmissionColor();
    void SetMainMulColor(const Color& color);
    void SetSelfShadow(RendererSetting::SelfShadowType selfShadowType);
    void SetFaceSelfShadow(RendererSetting::SelfShadowType selfShadowType, bool enableDirectionalLight);
    /// Alpha from 0 to 1 on the main and sub models.
    void SetTransparency(float alpha);
    void ResetTransparency() { SetTransparency(1); }
    /// Applies a mount monster's pattern texture and design to the main model.
    void SetPatternTexture(const MountMonsterPatternParameter& patternParam);

    void SetMaterial(const Ptr<Material>& material);
    /// Restores the materials it had before.
    void ResetMaterial();
    /// Copies the material's values into every one whose name starts with the base name.
    void ReplaceMaterial(std::string_view baseName, const Ptr<Material>& material);
    /// Replaces the materials, keeping their textures.
    void SetMaterialWithoutTexture(const Ptr<Material>& material);
    /// The main model's first, then the sub model's.
    void GetMaterialList(std::vector<Ptr<Material>>& list, std::string_view name) const;
    /// The first material whose name holds `name` on the main or the sub model; none when that model is missing.
    Ptr<Material> FindMainMaterial(std::string_view name) const;
    Ptr<Material> FindSubMaterial(std::string_view name) const;
    Ptr<Material> GetMainFirstMaterial() const;

    void SetPropertyAnimation(PropertyAnimType type);
    void StopPropertyAnimation();
    /// Tweens the event's material values on the materials it names, stopping the previous tween.
    void PlayMultiPropertyAnimation(const Ptr<ShaderParamChangeEvent>& event);
    /// Stops the tween and writes the starting values back.
    void StopMultiPropertyAnimation();

    /// Puts the spring bones of both models back at rest at once.
    void DoStableBone();
    /// Gives each model's spring manager a stabiliser, once; `doStableAngle` also settles on sharp turns.
    void SetSpringStabilizer(bool doStableAngle);

    /// Fades the character out when the camera comes close.
    void SetCameraFadeEnabled(bool enabled) { m_CameraFadeEnabled = enabled; }
    bool CameraFadeEnabled() const { return m_CameraFadeEnabled; }

    /// Once a frame: advances the blinking, and nothing else, so it is given neither the root's position nor the
    /// controller's radius, which would cost every actor's frame a read of the controller. A frame of the wait
    /// between two blinks, as most are, only moves the timer, in place; the rest is `UpdateFace`'s.
    void Update() {
        if (currentFace == CharacterFaceType::BlinkEye && !(intervalTime < 0)) {
            const float timer = blinkEyeTimer + Engine::Clock::DeltaTime();
            if (timer < intervalTime) {
                blinkEyeTimer = timer;
                return;
            }
        }
        UpdateFace();
    }
    /// Companion flash and aura off, emission colour and transparency back to their defaults.
    void ResetForReuse();
    /// Releases the material copies.
    void Dispose();

    const Ptr<RendererSetting>& MainSetting() const { return mainSetting; }
    const Ptr<RendererSetting>& SubSetting() const { return subSetting; }
    const Ptr<ShaderPropertyAnimator>& PropertyAnimator() const { return shaderPropertyAnimator; }
    const Handle<SpringManager>& MainSpringManager() const { return mainSpringManager; }

private:
    void UpdateFace();
    /// The setting that shows faces: the rider's, else the main model's.
    const Ptr<RendererSetting>& FaceSetting() const { return subSetting ? subSetting : mainSetting; }
    template <class Each>
    void ForEachSetting(Each each) const;

    Handle<SceneObject> mainSceneObject;
    Handle<SceneObject> subSceneObject;
    Ptr<RendererSetting> mainSetting;
    Ptr<RendererSetting> subSetting;
    Handle<SpringManager> mainSpringManager;
    Handle<SpringManager> subSpringManager;
    Ptr<ShaderPropertyAnimator> shaderPropertyAnimator;
    Ptr<ShaderMultiPropertyAnimator> m_ShaderMultiPropertyAnimator;
    std::vector<Handle<ParticleSystem>> cachedParticleSystems;
    Handle<Character> m_Owner;
    bool m_CameraFadeEnabled = false;
    bool m_IsVisible = true;
    CharacterFaceType currentFace = CharacterFaceType::None;
    float intervalTime = -1;
    float blinkEyeTimer = 0;
    std::optional<bool> opmonFlashEnabled;
    std::optional<bool> auraEnabled;
    bool changedEmissionColor = false;
};

} // namespace Velk
