#pragma once

#include "engine/animation/IAnimationClipSource.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "episode/ui/EpisodeRendererHandlers.h"
#include "episode/ui/EpisodeTweenControllers.h"

namespace Engine {
class Camera;
class Light;
class SpringManager;
} // namespace Engine

namespace Velk {

class Character;
class EpisodeAnimationPlayer;
class EpisodeCharacterModelConfig;
class EpisodeCharacterTypeConfig;
class EpisodeResource;
class SimpleAnimationPlayer;

/// How a character's portrait is lit: an offset from its rig's camera, the light's reach, strength and colour, and
/// a clip that animates it.
class EpisodePointLightConfig final : public Asset {
public:
    Vector3 Position;
    float Range = 10;
    float Intensity = 1;
    Color LightColor = Color::White();
    Ptr<AnimationClip> CurrentClip;

private:
    VELK_REFLECT(EpisodePointLightConfig);
};

/// The point light of a model rig, set from its character's configuration, or dark with its defaults. It tells the
/// animation tools of its configuration's clip.
class EpisodePointLight : public Component, public IAnimationClipSource {
public:
    void GetAnimationClips(std::vector<Ptr<AnimationClip>>& results) const override;
    void SetPointLightConfig(const Ptr<EpisodePointLightConfig>& config, Vector3 offset);
    /// The configuration's clip, from its start, while the light shows.
    void PlayAnimation();
    void StopAnimation();
    void ResetPointLight(Vector3 offset, bool active);
    const Ptr<EpisodePointLightConfig>& Config() const { return m_Config; }
    const Handle<Light>& GetLight() const { return m_Light; }

private:
    VELK_REFLECT(EpisodePointLight);

    Handle<Light> m_Light;
    Handle<SimpleAnimationPlayer> m_AnimationPlayer;
    Vector3 m_DefaultPosition;
    float m_DefaultRange = 10;
    float m_DefaultIntensity = 1;
    Color m_DefaultLightColor = Color::White();
    Ptr<EpisodePointLightConfig> m_Config;
};

/// One model rig of the talk stage: its own camera, the node the model hangs on and the node that tweens move.
class EpisodeModelRenderProperty : public Component {
public:
    const Handle<Camera>& GetCamera() const { return m_Camera; }
    const Handle<Transform>& PivotNode() const { return m_PivotNode; }
    const Handle<Transform>& TweenNode() const { return m_TweenNode; }
    const Ptr<EpisodeTweenControllerTransform>& Tween();
    /// Whether the rig's camera draws.
    bool IsHide() const;
    /// Both nodes back at their parent's origin, unturned and unscaled.
    void ResetNodeTransform();

protected:
    void WhenStarted() override;

private:
    VELK_REFLECT(EpisodeModelRenderProperty);

    float m_OutlineWidth = 0.002f;
    Handle<Camera> m_Camera;
    Handle<Transform> m_PivotNode;
    Handle<Transform> m_TweenNode;
    Ptr<EpisodeTweenControllerTransform> m_Tween;
};

/// Runs one fade of a portrait's model at a time: a new one aborts the running one first.
class EpisodeCharacterFader final : public Object {
public:
    struct FadeParamSetEnabled {
        bool Enabled = false;
        Action<bool> SwicthEnabled;
    };
    struct FadeParamTransparency {
        bool IsFadeIn = false;
        float Duration = 0;
        Action<bool> SwicthEnabled;
    };
    struct FadeParamMulColor {
        bool IsFadeIn = false;
        float Duration = 0;
        bool SetStartColor = false;
        Color StartColor = Color::White();
        Color EndColor = Color::White();
        Action<bool> SwicthEnabled;
    };
    class FaderCommand;

    Ptr<IEpisodeTweenContext> Fade(const FadeParamSetEnabled& param, const Handle<Character>& character);
    Ptr<IEpisodeTweenContext> Fade(const FadeParamMulColor& param, const Handle<Character>& character,
                                   Action<> onComplete);
    Ptr<IEpisodeTweenContext> Fade(const FadeParamTransparency& param, const Handle<Character>& character,
                                   Action<> onComplete);
    bool IsFading() const { return static_cast<bool>(m_Fader); }

private:
    Ptr<IEpisodeTweenContext> FadeInternal(Ptr<FaderCommand> command, const Handle<Character>& character,
                                           Action<> onComplete);

    Ptr<FaderCommand> m_Fader;
};

/// A character's model hung in front of a lent rig's orthographic camera, lit by the rig's point light.
class EpisodeCharacterModelRenderer final : public IEpisodeRendererHandler {
public:
    /// How far in front of the rig camera the model hangs.
    static constexpr float CameraToCharaDistance = 50.0f;

    /// Where the model hangs and how wide the camera sees, from the camera's place, the character's type and model
    /// placements and the canvas's scale.
    struct Offsets {
        Vector3 Position;
        Quaternion Rotation;
        float OrthoSize = 1;
    };
    static Offsets CalculateOffsets(Vector3 camera, const Quaternion& defaultRotation,
                                    const EpisodeCharacterTypeConfig* type, const EpisodeCharacterModelConfig* model,
                                    float canvasScale);

    EpisodeCharacterModelRenderer(Handle<Component> holderNode, Ptr<EpisodeResource> resource,
                                  Handle<EpisodeModelRenderProperty> rig, Vector3 shiftOffset);

    void SetupModel(const Ptr<EpisodeTalkCharacterInfo>& info, Episode::TalkLayoutType layout);
    void SetupDisplayModel(const Ptr<EpisodeTalkCharacterInfo>& info, Episode::TalkLayoutType layout) {
        SetupModel(info, layout);
    }
    void SetParent(const Handle<Transform>& parent);
    void SwitchRenderEnabled(bool enabled);
    void SetCanvasScale(float scale) { m_CanvasScale = scale; }
    void ApplyPointLightFromCamera();
    bool IsHolding = false;
    const Handle<EpisodeModelRenderProperty>& RendererProp() const { return m_RendererProp; }
    const Handle<Character>& GetCharacter() const { return m_Character; }
    float OrthoSize() const { return m_OrthoSize; }

    void Release() override;
    Ptr<IEpisodeTweenContext> DoFade(bool fadeIn, float duration, TweenEase easing, Action<> onComplete) override;
    Ptr<IEpisodeTweenContext> DoLocalMove(float time, Vector3 position, TweenEase easing, Action<> onComplete) override;
    Ptr<IEpisodeTweenContext> DoPunchPosition(float duration, Vector3 strength, int vibrato, bool snapping,
                                              TweenEase easing, Action<> onComplete) override;
    void SetFace(CharacterFaceType face) override;
    void SetMainMulColor(const Color& color) override;
    void ApplyAnimation(const Ptr<AnimationClip>& clip, bool immediate, Action<> onComplete) override;
    void ApplyAnimation(Episode::MotionType motion, bool immediate, Action<> onComplete) override;
    void CalculateOffsetPosition(Episode::TalkLayoutType layout) override;
    Vector2 WorldToViewportPoint(const Vector3& world) const override;
    Vector3 GetEmotionPosition() const override { return {0, 0, 0}; }
    Vector3 GetCharacterFootPosition() const override;

private:
    void ApplyOffsets();
    void SettleSpringBones();
    void PlayDefaultClip();

    Ptr<EpisodeResource> m_Resource;
    Handle<EpisodePointLight> m_PointLight;
    Ptr<EpisodeCharacterFader> m_Fader = Make<EpisodeCharacterFader>();
    Handle<EpisodeModelRenderProperty> m_RendererProp;
    Handle<Component> m_HolderNode;
    Ptr<EpisodeTalkCharacterInfo> m_Info;
    Handle<Character> m_Character;
    Ptr<EpisodeAnimationPlayer> m_AnimationPlayer;
    Handle<SpringManager> m_SpringManager;
    Vector3 m_PosOffsetW;
    Quaternion m_RotOffsetW;
    Quaternion m_RotDefaultM;
    float m_CanvasScale = 1;
    float m_OrthoSize = 1;
};

/// Lends the talk stage's model rigs to the character places that show a model.
class EpisodeModelRendererController : public Component {
public:
    /// How far apart the rigs' cameras stand.
    static constexpr float CAMERA_TRANSFORM_OFFSET = 100.0f;

    /// One renderer per rig, each camera moved a step further to the right and not drawing.
    void Initialize(const Ptr<EpisodeResource>& resource);
    /// The first rig not lent, moved under the parent and set up for the character; none when every rig is lent.
    Ptr<IEpisodeRendererHandler> GetModelRendererController(const Ptr<EpisodeTalkCharacterInfo>& info,
                                                            const Handle<Transform>& parent,
                                                            Episode::TalkLayoutType layout);
    void SetCanvasScale(float scale);
    void ApplyPointLight();
    const std::vector<Ptr<EpisodeCharacterModelRenderer>>& Renderers() const { return m_RendererHandler; }

private:
    VELK_REFLECT(EpisodeModelRendererController);

    std::vector<Handle<EpisodeModelRenderProperty>> m_ModelRenderers;
    std::vector<Ptr<EpisodeCharacterModelRenderer>> m_RendererHandler;
};

} // namespace Velk
