#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenEase.h"
#include "episode/Episode.h"
#include "episode/ui/EpisodeTweenControllers.h"
#include "episode/ui/UIEpisodeParam.h"

namespace Engine {
class AnimationClip;
class Camera;
class RawImage;
class Shader;
class Texture;
} // namespace Engine

namespace Velk {

enum class CharacterFaceType : int32_t;
class EpisodeModelRendererController;
class EpisodeTalkCharacterInfo;
class IEpisodeRendererHandler;
class IEpisodeTweenContext;

/// The talk stage's background picture, which changes to another by fading the new one in over it.
class EpisodeBackGroundView : public Component {
public:
    static constexpr const char* ScreenEffectName = "Velk/ScreenEffect-Uber";

    void Set(const Ptr<Texture>& texture);
    void SetEnabled(bool enabled);
    /// Shakes the picture as the parameter says.
    void PunchPosition(const UIEpisodeParam::Chara::ShakeParam& param);
    /// The new picture fades in over the old over the duration, then takes its place; at once for 0 or less.
    Routine Fade(Ptr<Texture> texture, float duration);
    const Handle<RawImage>& Picture() const { return m_BG; }
    const Handle<RawImage>& ScreenEffect() const { return m_ScreenEffect; }

protected:
    void WhenStarted() override;

private:
    VELK_REFLECT(EpisodeBackGroundView);
    const Ptr<EpisodeTweenControllerImage<RawImage>>& Tween();

    Handle<RawImage> m_ScreenEffect;
    Handle<RawImage> m_BG;
    Ptr<Shader> m_ScreenEffectShader;
    Ptr<EpisodeTweenControllerImage<RawImage>> m_Tween;
};

/// One place on the talk stage, where a speaking character stands: a lent model rig, or only a name plate for a
/// character marked so. Without a character its operations that take a completion call it at once.
class EpisodeCharacterView : public Component {
public:
    /// The same character again only lays its model out anew; another one replaces what the place showed.
    void SetCharacterInfo(const Ptr<EpisodeTalkCharacterInfo>& info, Episode::TalkLayoutType layout);
    /// The place stands empty.
    void Reset();
    void ReleaseModelRendererController();

    void SetFace(CharacterFaceType face);
    void SetMulColor(const Color& color);
    Ptr<IEpisodeTweenContext> Fade(bool fadeIn, float time, TweenEase easing, Action<> onComplete);
    Ptr<IEpisodeTweenContext> DoLocalMove(float time, Vector3 position, TweenEase easing, Action<> onComplete);
    Ptr<IEpisodeTweenContext> DoPunchPosition(float duration, Vector3 strength, int vibrato, bool snapping,
                                              TweenEase easing, Action<> onComplete);
    void ApplyAnimation(const Ptr<AnimationClip>& clip, bool immediate, Action<> onComplete);
    void ApplyAnimation(Episode::MotionType motion, bool immediate, Action<> onComplete);

    /// Where an emotion shows over the character, in the scene UI root's local space; (0, 0) without one.
    Vector2 EmotionPosition() const;
    /// The character's feet seen by the effect camera, one unit before it; zero without one.
    Vector3 EffectPosition() const;

    const Ptr<EpisodeTalkCharacterInfo>& Info() const { return m_Info; }
    bool IsActiveView() const { return static_cast<bool>(m_Info); }
    const Ptr<IEpisodeRendererHandler>& Handler() const { return m_Handler; }

private:
    VELK_REFLECT(EpisodeCharacterView);

    Handle<Camera> m_EffectCamera;
    Handle<EpisodeModelRendererController> m_ModelRendererController;
    Ptr<EpisodeTalkCharacterInfo> m_Info;
    Ptr<IEpisodeRendererHandler> m_Handler;
};

} // namespace Velk
