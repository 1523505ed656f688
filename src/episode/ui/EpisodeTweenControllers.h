#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenEase.h"

namespace Engine {
class Graphic;
class RectTransform;
class Transform;
class Tween;
} // namespace Engine

namespace Velk {

/// A tween that its starter may cut short: it jumps to its end and calls back at once.
class IEpisodeTweenContext : public Object {
public:
    virtual void Abort() = 0;
};

/// The tweens one episode view started on its targets. A new tween of a kind replaces the running one of that kind
/// on the same target, which first jumps to its end and calls back; a move, a punch and an anchored move are all
/// position tweens. A duration of 0 or less applies the end value at once and returns no context.
class EpisodeTweenerList : public Object {
public:
    VELK_MEMBER_ENUM(Types, None = 0, ChangePosition = 1, ChangeRotation = 2, ChangeScale = 3, ChangeColor = 4);
    /// How much of a tween's duration it runs for in fast-forward mode.
    static constexpr float FAST_FORWARD_MODE = 0.2f;

    class Context final : public IEpisodeTweenContext {
    public:
        Context(Handle<Component> target, Types type) : type(type), target(std::move(target)) {}
        void SetTweener(Ptr<Tween> tween) { tweener = std::move(tween); }
        bool IsMatch(Types kind, const Handle<Component>& object) const { return type == kind && target == object; }
        bool IsPlaying() const;
        /// A playing tween completes, with its callback, and is forgotten.
        void Abort() override;
        bool operator==(const Context& other) const {
            return tweener == other.tweener && type == other.type && target == other.target;
        }

        Ptr<Tween> tweener;
        Types type = Types::None;
        Handle<Component> target;
    };

    /// Completes every listed tween, each calling back, and empties the list.
    void AbortAll();
    bool IsFastforwardMode = false;
    const std::vector<Ptr<Context>>& Tweeners() const { return m_TweenerList; }

protected:
    /// Ends every listed tween of that kind on that target; whether there was one.
    bool TryAbort(Types type, const Handle<Component>& target);
    /// Replaces the running tween of that kind, then applies the end at once or starts the tween that `start` makes
    /// for the duration, fast-forwarded when asked.
    Ptr<IEpisodeTweenContext> Start(Types type, const Handle<Component>& target, float duration, TweenEase easing,
                                    const Action<>& callback, const Action<>& applyAtOnce,
                                    const Func<Ptr<Tween>(float)>& start);
    // What a rectangle and a plain transform both do.
    Ptr<IEpisodeTweenContext> LocalMove(const Handle<Transform>& transform, float time, Vector3 moveValue,
                                        TweenEase easeType, const Action<>& callback);
    Ptr<IEpisodeTweenContext> Rotate(const Handle<Transform>& transform, float time, Quaternion rotValue,
                                     TweenEase easeType, const Action<>& callback);
    Ptr<IEpisodeTweenContext> Scale(const Handle<Transform>& transform, float time, Vector3 scale, TweenEase easeType,
                                    const Action<>& callback);
    Ptr<IEpisodeTweenContext> PunchPosition(const Handle<Transform>& transform, float duration, Vector3 strength,
                                            int vibrato, bool snapping, TweenEase easeType, const Action<>& callback);

private:
    std::vector<Ptr<Context>> m_TweenerList;
};

/// Moves, turns, scales and punches a UI rectangle.
class EpisodeTweenController : public EpisodeTweenerList {
public:
    explicit EpisodeTweenController(Handle<RectTransform> transform) : m_Transform(std::move(transform)) {}

    Ptr<IEpisodeTweenContext> DoLocalMove(float time, Vector3 moveValue, TweenEase easeType, Action<> callback = {});
    /// The tween turns the rotation in world space, the one at once the local rotation.
    Ptr<IEpisodeTweenContext> DoRotate(float time, Quaternion rotValue, TweenEase easeType, Action<> callback = {});
    Ptr<IEpisodeTweenContext> DoScale(float time, Vector3 scale, TweenEase easeType, Action<> callback = {});
    Ptr<IEpisodeTweenContext> DoPunchPosition(float duration, Vector3 strength, int vibrato, bool snapping,
                                              TweenEase easeType, Action<> callback = {});
    Ptr<IEpisodeTweenContext> DoAnchorPos(float time, Vector3 moveValue, TweenEase easeType, Action<> callback = {});

protected:
    Handle<RectTransform> m_Transform;
};

/// The rectangle controller with colour tweens of a graphic.
class EpisodeTweenControllerImageBase : public EpisodeTweenController {
public:
    EpisodeTweenControllerImageBase(Handle<RectTransform> transform, Handle<Graphic> image)
        : EpisodeTweenController(std::move(transform)), m_Image(std::move(image)) {}

    /// Only the alpha changes.
    Ptr<IEpisodeTweenContext> DoFade(float animTime, float to, TweenEase easeType, Action<> callback = {});
    Ptr<IEpisodeTweenContext> DoFadeColor(float animTime, Color endColor, TweenEase easeType, Action<> callback = {});
    /// A component below 0 keeps the current one.
    Ptr<IEpisodeTweenContext> DoFadeColor(float animTime, float r, float g, float b, float a, TweenEase easeType,
                                          Action<> callback = {});
    static Color ValidateColor(const Color& current, float r, float g, float b, float a);

protected:
    Handle<Graphic> m_Image;
};

template <class T>
class EpisodeTweenControllerImage final : public EpisodeTweenControllerImageBase {
public:
    EpisodeTweenControllerImage(Handle<RectTransform> transform, Handle<T> image)
        : EpisodeTweenControllerImageBase(std::move(transform), image), m_TypedImage(std::move(image)) {}
    const Handle<T>& Image() const { return m_TypedImage; }

private:
    Handle<T> m_TypedImage;
};

/// The same tweens of a plain transform, without the anchored move.
class EpisodeTweenControllerTransform final : public EpisodeTweenerList {
public:
    explicit EpisodeTweenControllerTransform(Handle<Transform> transform) : m_Transform(std::move(transform)) {}

    Ptr<IEpisodeTweenContext> DoLocalMove(float time, Vector3 moveValue, TweenEase easeType, Action<> callback = {});
    Ptr<IEpisodeTweenContext> DoRotate(float time, Quaternion rotValue, TweenEase easeType, Action<> callback = {});
    Ptr<IEpisodeTweenContext> DoScale(float time, Vector3 scale, TweenEase easeType, Action<> callback = {});
    Ptr<IEpisodeTweenContext> DoPunchPosition(float duration, Vector3 strength, int vibrato, bool snapping,
                                              TweenEase easeType, Action<> callback = {});

private:
    Handle<Transform> m_Transform;
};

} // namespace Velk
