#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenEase.h"
#include "episode/Episode.h"

namespace Engine {
class AnimationClip;
class Camera;
class RawImage;
} // namespace Engine

namespace Velk {

enum class CharacterFaceType : int32_t;
class EpisodeModelRendererController;
class EpisodeTalkCharacterInfo;
class IEpisodeRendererHandler;
class IEpisodeTweenContext;

/// The talk stage's background picture.
class EpisodeBackGroundView : public Component {
public:
    void SetEnabled(bool enabled);

private:
    VELK_REFLECT(EpisodeBackGroundView);

    Handle<RawImage> m_ScreenEffect;
    Handle<RawImage> m_BG;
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
