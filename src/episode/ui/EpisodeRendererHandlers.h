#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenEase.h"
#include "episode/Episode.h"

namespace Engine {
class AnimationClip;
class Transform;
} // namespace Engine

namespace Velk {

enum class CharacterFaceType : int32_t;
class EpisodeTalkCharacterInfo;
class IEpisodeTweenContext;

/// What draws a character of the 2D talk: a rendered model, or nothing beyond its name plate. Every operation that
/// takes a completion calls it once, at its end; a fade, move or punch hands back the context that cuts it short, or
/// none when it ended at once.
class IEpisodeRendererHandler : public Object {
public:
    virtual void Release() = 0;
    virtual Ptr<IEpisodeTweenContext> DoFade(bool fadeIn, float duration, TweenEase easing, Action<> onComplete) = 0;
    virtual Ptr<IEpisodeTweenContext> DoLocalMove(float time, Vector3 position, TweenEase easing,
                                                  Action<> onComplete) = 0;
    virtual Ptr<IEpisodeTweenContext> DoPunchPosition(float duration, Vector3 strength, int vibrato, bool snapping,
                                                      TweenEase easing, Action<> onComplete) = 0;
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
    Ptr<IEpisodeTweenContext> DoFade(bool, float, TweenEase, Action<> onComplete) override { return Done(onComplete); }
    Ptr<IEpisodeTweenContext> DoLocalMove(float, Vector3, TweenEase, Action<> onComplete) override {
        return Done(onComplete);
    }
    Ptr<IEpisodeTweenContext> DoPunchPosition(float, Vector3, int, bool, TweenEase, Action<> onComplete) override {
        return Done(onComplete);
    }
    void SetFace(CharacterFaceType) override {}
    void SetMainMulColor(const Color&) override {}
    void ApplyAnimation(const Ptr<AnimationClip>&, bool, Action<> onComplete) override { onComplete(); }
    void ApplyAnimation(Episode::MotionType, bool, Action<> onComplete) override { onComplete(); }
    void CalculateOffsetPosition(Episode::TalkLayoutType) override {}
    Vector2 WorldToViewportPoint(const Vector3&) const override { return {0, 0}; }
    Vector3 GetEmotionPosition() const override { return {0, 0, 0}; }
    Vector3 GetCharacterFootPosition() const override { return {0, 0, 0}; }

private:
    static Ptr<IEpisodeTweenContext> Done(const Action<>& onComplete) {
        onComplete();
        return nullptr;
    }
};

} // namespace Velk
