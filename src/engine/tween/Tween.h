#pragma once

#include "engine/core/Action.h"
#include "engine/core/Recycled.h"
#include "engine/math/Curve.h"
#include "engine/tween/TweenEase.h"

#include <optional>
#include <string>

namespace Engine {

/// What tweens are found by: a text, or an object given as `this`, a Ptr or a Handle.
class TweenKey {
public:
    TweenKey() = default;
    TweenKey(std::string text) : m_Text(std::move(text)) {}
    TweenKey(const char* text) : m_Text(text) {}
    template <std::convertible_to<Detail::CallbackOwner> T>
        requires(!std::convertible_to<T, std::string>)
    TweenKey(const T& object) : m_Object(Detail::CallbackOwner(object).Reference) {}

    /// An empty key matches nothing.
    bool Matches(const TweenKey& other) const;
    /// It named an object, which is gone.
    bool IsDead() const { return m_Object.IsExpired(); }

private:
    std::string m_Text;
    Weak<const Object> m_Object;
};

enum class LoopType {
    Restart = 0,
    Yoyo = 1
};

/// Something that runs for a time; see Tweens.h for how to start one. It plays from the moment it is made, first moves
/// in the next tween step, and is killed when it completes. Its memory is used again, so that a tween per hit
/// allocates nothing once the first few have gone. The setters return the tween, for chaining. Every call on
/// a killed tween is harmless, and every call may be made from any tween's callback.
class Tween : public Object, public Recycled {
public:
    static constexpr int FOREVER = -1;

    explicit Tween(float duration);

    Ptr<Tween> SetEase(TweenEase ease);
    /// Progress over time, the curve's last key being the end.
    Ptr<Tween> SetEase(Curve curve);
    Ptr<Tween> SetDelay(float seconds);
    /// How many times it runs in all, or `FOREVER`. A yoyo runs every second pass backwards.
    Ptr<Tween> SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs by real time, whatever the time scale.
    Ptr<Tween> SetUnscaled(bool unscaled = true);
    Ptr<Tween> SetId(TweenKey id);
    /// Like an id, but the tween is also killed, without completing, once the target is gone.
    Ptr<Tween> SetTarget(TweenKey target);

    /// Each replaces the earlier callback of its kind.
    Ptr<Tween> OnStart(Action<> callback);
    Ptr<Tween> OnUpdate(Action<> callback);
    Ptr<Tween> OnComplete(Action<> callback);
    /// Once, however the tween ends; after `OnComplete`.
    Ptr<Tween> OnKill(Action<> callback);

    void Pause() { m_IsPaused = true; }
    void Play() { m_IsPaused = false; }
    /// Sets the end value and calls back, inside the call. A sequence passes over the callbacks within it unless
    /// `withCallbacks` is set. Does nothing to an endless tween.
    void Complete(bool withCallbacks = true);
    void Kill(bool complete = false);

    /// Not yet killed.
    bool IsActive() const { return !m_IsKilled; }
    /// Already false in its `OnComplete`.
    bool IsPlaying() const { return !m_IsKilled && !m_IsPaused && !m_IsComplete; }
    bool IsComplete() const { return m_IsComplete; }
    bool HasKey(const TweenKey& key) const { return !m_IsNested && (m_Id.Matches(key) || m_Target.Matches(key)); }

    /// Of one pass.
    float Duration() const { return m_Duration; }
    /// With the delay and all loops; infinite for an endless tween.
    float TotalDuration() const;

    /// One frame of playing. Returns false once the tween needs no more frames of its own.
    bool Step(float scaledSeconds, float unscaledSeconds);
    /// Kills it without any callback.
    virtual void Discard();

protected:
    /// Called once, when the delay is over.
    virtual void Begin() {}
    /// Shows the state at a time within one pass.
    virtual void Show(float /*time*/, bool /*withCallbacks*/) {}
    /// Called between two passes.
    virtual void TurnOver(bool /*wasBackwards*/, bool /*isBackwards*/, bool /*withCallbacks*/) {}
    virtual bool HasLostTarget() const { return m_Target.IsDead(); }

    /// The eased progress at a time within one pass.
    float ProgressAt(float time) const;
    TweenEase Ease() const { return m_Ease; }

private:
    friend class TweenSequence;

    /// `position` counts from before the delay.
    void GoTo(double position, bool withCallbacks);
    void ShowPass(double elapsed, bool isAtEnd, bool withCallbacks);

    float m_Duration;
    float m_Delay = 0;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    TweenEase m_Ease = TweenEase::Unset;
    std::optional<Curve> m_Curve;
    bool m_IsUnscaled = false;
    TweenKey m_Id;
    TweenKey m_Target;

    Action<> m_OnStart;
    Action<> m_OnUpdate;
    Action<> m_OnComplete;
    Action<> m_OnKill;

    double m_Position = 0;
    int m_Pass = 0;
    bool m_HasBegun = false;
    bool m_IsPaused = false;
    bool m_IsComplete = false;
    bool m_IsKilled = false;
    /// A sequence drives it.
    bool m_IsNested = false;
};

} // namespace Engine
