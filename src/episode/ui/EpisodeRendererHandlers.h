#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenEase.h"
#include "episode/Episode.h"

namespace Engine {
class AnimationClip;
class Transform;
} // namespace Engine

namespace Velk {

enum class CharacterFaceType : int32_t;
class EpisodeTalkCharacterInfo;

/// What draws a character of the 2D talk: a rendered model, or nothing beyond its name plate. Every operation that
/// takes a completion calls it once, at its end.
class IEpisodeRendererHandler : public Object {
public:
    virtual void Release() = 0;
    virtual void DoFade(bool fadeIn, float duration, TweenEase easing, Action<> onComplete) = 0;
    virtual void DoLocalMove(float time, Vector3 position, TweenEase easing, Action<> onComplete) = 0;
    virtual void DoPunchPosition(float duration, Vector3 strength, int vibrato, bool snapping, TweenEase easing,
                                 Action<> onComplete) = 0;
    virtual void SetFace(CharacterFaceType face) = 0;
    virtual void SetMainMulColor(const Color& color) = 0;
    virtual void ApplyAnimation(const Ptr<AnimationClip>& clip, bool immediate, Action<> onComplete) = 0;
    virtual void ApplyAnimation(Episode::MotionType motion, bool immediate, Action<> onComplete) = 0;
    virtual void CalculateOffsetPosition(Episode::TalkLayoutType layout) = 0;
    virtual Vector2 WorldToViewportPoint(const Vector3& world) const = 0;
    virtual Vector3 GetEmotionPosition() const = 0;
    virtual Vector3 GetCharacterFootPosition() const = 0;
};

/// A character shown by its name plate alone: it draws nothing, and its fades, moves and motions end at once.
class EpisodeCharacterNamePlate final : public IEpisodeRendererHandler {
public:
    void Release() override {}
    void DoFade(bool, float, TweenEase, Action<> onComplete) override { onComplete(); }
    void DoLocalMove(float, Vector3, TweenEase, Action<> onComplete) override { onComplete(); }
    void DoPunchPosition(float, Vector3, int, bool, TweenEase, Action<> onComplete) override { onComplete(); }
    void SetFace(CharacterFaceType) override {}
    void SetMainMulColor(const Color&) override {}
    void ApplyAnimation(const Ptr<AnimationClip>&, bool, Action<> onComplete) override { onComplete(); }
    void ApplyAnimation(Episode::MotionType, bool, Action<> onComplete) override { onComplete(); }
    void CalculateOffsetPosition(Episode::TalkLayoutType) override {}
    Vector2 WorldToViewportPoint(const Vector3&) const override { return {0, 0}; }
    Vector3 GetEmotionPosition() const override { return {0, 0, 0}; }
    Vector3 GetCharacterFootPosition() const override { return {0, 0, 0}; }
};

/// Lends the talk stage's model rigs to the character places that show a model.
class EpisodeModelRendererController : public Component {
public:
    /// The first rig not lent, moved under the parent and set up for the character; none when every rig is lent.
    Ptr<IEpisodeRendererHandler> GetModelRendererController(const Ptr<EpisodeTalkCharacterInfo>& /*info*/,
                                                            const Handle<Transform>& /*parent*/,
                                                            Episode::TalkLayoutType /*layout*/) {
        VELK_PENDING("EpisodeModelRendererController::GetModelRendererController");
        return nullptr;
    }

private:
    VELK_REFLECT(EpisodeModelRendererController);
};

} // namespace Velk
