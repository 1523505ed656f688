#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TweenSequence.h"

namespace Engine {

class Transform;

namespace Detail {

/// A tween whose functions use an object, and which therefore ends with it.
class OwnedTween : public Tween {
public:
    OwnedTween(CallbackOwner owner, float duration);

protected:
    /// Called only while the owner is there, which is kept for the length of the call.
    virtual void Write(float time) = 0;

private:
    bool HasLostTarget() const final { return !m_Owner || Tween::HasLostTarget(); }
    void Show(float time, bool withCallbacks) final;

    Weak<const Object> m_Owner;
};

/// Rounds to the nearest for whole numbers.
template <class T>
T Interpolate(const T& from, const T& to, float progress) {
    if constexpr (std::integral<T>) {
        return from + static_cast<T>(std::llround((static_cast<double>(to) - static_cast<double>(from)) * progress));
    } else if constexpr (std::same_as<T, Quaternion>) {
        return Quaternion::SlerpUnclamped(from, to, progress);
    } else {
        return from + (to - from) * progress;
    }
}

template <class T, class Get, class Set>
class ValueTween final : public OwnedTween {
public:
    ValueTween(CallbackOwner owner, Get get, Set set, T end, float duration)
        : OwnedTween(std::move(owner), duration), m_Get(std::move(get)), m_Set(std::move(set)), m_End(end) {}

private:
    void Begin() override { m_Start = m_Get(); }

    void Write(float time) override {
        const float progress = ProgressAt(time);
        m_Set(progress == 1 ? m_End : Interpolate(m_Start, m_End, progress));
    }

    Get m_Get;
    Set m_Set;
    T m_Start{};
    T m_End;
};

/// Hands a new tween to the frame.
Ptr<Tween> StartTween(Ptr<Tween> tween);

} // namespace Detail

/// How a punch or a shake swings; see Oscillation.
struct Swing {
    int vibrato = 10;
    /// Of a punch.
    float elasticity = 1;
    /// Of a shake, in degrees.
    float randomness = 90;
    /// Rounds the values to whole numbers.
    bool snapping = false;
};

/// Starts and finds tweens. They advance once a frame, after the components' updates; one that throws is logged and
/// killed. The shorthands for UI types are in engine/ui/UiTweens.h.
///
///     Tweens::Scale(icon, Vector3::One(), 0.2f)->SetEase(TweenEase::OutBack)->OnComplete({this, &Badge::Settle});
///     Tweens::FromTo(this, 0.0f, 1.0f, 0.5f, [this](float fill) { SetFill(fill); })->SetId("gauge");
namespace Tweens {

/// From what `get` returns when the tween begins, to `end`: a number, vector, colour or rotation. `owner` is the object
/// that the functions use. The tween ends with it, and has it as its target until given another.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Ptr<Tween> To(Detail::CallbackOwner owner, Get get, Set set, std::type_identity_t<T> end, float duration) {
    return Detail::StartTween(
        Make<Detail::ValueTween<T, Get, Set>>(std::move(owner), std::move(get), std::move(set), end, duration));
}

template <class T, class Set>
Ptr<Tween> FromTo(Detail::CallbackOwner owner, T start, std::type_identity_t<T> end, float duration, Set set) {
    return To(std::move(owner), [start] { return start; }, std::move(set), end, duration);
}

/// These swing about the value that `get` returns at the beginning, and end on it.
Ptr<Tween> Punch(Detail::CallbackOwner owner, Func<Vector3()> get, Action<Vector3> set, Vector3 strength,
                 float duration, Swing swing = {});
Ptr<Tween> Shake(Detail::CallbackOwner owner, Func<Vector3()> get, Action<Vector3> set, Vector3 strength,
                 float duration, Swing swing = {});

Ptr<TweenSequence> Sequence();
/// By scaled time, like any tween.
Ptr<Tween> DelayedCall(float seconds, Action<> callback);

Ptr<Tween> Move(const Handle<Transform>& target, Vector3 position, float duration);
Ptr<Tween> LocalMove(const Handle<Transform>& target, Vector3 position, float duration);
/// Along one axis (0 to 2), leaving the others to whoever else moves them.
Ptr<Tween> LocalMoveAxis(const Handle<Transform>& target, int axis, float position, float duration);
Ptr<Tween> Scale(const Handle<Transform>& target, Vector3 scale, float duration);
/// How a rotation goes from the angles that it reads at its start to the given ones.
enum class RotateMode {
    /// Each axis by the shorter way.
    Fast = 0,
    /// Each axis by the plain difference, so that 0 to 360 is a whole turn; a loop turns again from the start.
    FastBeyond360 = 1
};

/// To Euler angles.
Ptr<Tween> Rotate(const Handle<Transform>& target, Vector3 angles, float duration, RotateMode mode = RotateMode::Fast);
Ptr<Tween> LocalRotate(const Handle<Transform>& target, Vector3 angles, float duration,
                       RotateMode mode = RotateMode::Fast);
/// These two swing the local position.
Ptr<Tween> PunchPosition(const Handle<Transform>& target, Vector3 strength, float duration, Swing swing = {});
Ptr<Tween> ShakePosition(const Handle<Transform>& target, Vector3 strength, float duration, Swing swing = {});
Ptr<Tween> PunchScale(const Handle<Transform>& target, Vector3 strength, float duration, Swing swing = {});

/// The active tweens, paused ones too, whose id or target is the key, oldest first.
std::vector<Ptr<Tween>> Find(const TweenKey& key);
bool IsTweening(const TweenKey& key);
/// These act on the tweens found at the call, not on those that their callbacks start.
void Kill(const TweenKey& key, bool complete = false);
void Complete(const TweenKey& key, bool withCallbacks = true);
void Pause(const TweenKey& key);
void Play(const TweenKey& key);
/// Kills every tween, without callbacks.
void Clear();

} // namespace Tweens
} // namespace Engine
