/*
 * Keeps a tween's clock and turns it into passes, callbacks and an end. Step adds a frame's
 * seconds to the position and GoTo does the rest: it waits out the delay, begins once, has
 * ShowPass pick the pass and the time within it, and completes at the end. A tween of its own is
 * killed on completing, while one in a sequence is only marked complete, so that it can be rewound
 * and run again. Callbacks may kill the tween on the way, hence the repeated checks of m_IsKilled.
 */
#include "engine/tween/Tween.h"

#include "engine/math/Math.h"

#include <algorithm>

namespace Engine {

bool TweenKey::Matches(const TweenKey& other) const {
    // A key with an object is compared by object alone; a text has to be non-empty, so two default
    // keys don't match.
    return m_Object.Identity() ? m_Object == other.m_Object : !m_Text.empty() && m_Text == other.m_Text;
}

Tween::Tween(float duration) : m_Duration(duration > 0 ? duration : 0) {}

Ptr<Tween> Tween::SetEase(TweenEase ease) {
    m_Ease = ease;
    // A curve wins over the ease in ProgressAt, so it has to go for the ease to count.
    m_Curve.reset();
    return this;
}

Ptr<Tween> Tween::SetEase(Curve curve) {
    m_Curve = std::move(curve);
    return this;
}

Ptr<Tween> Tween::SetDelay(float seconds) {
    m_Delay = seconds > 0 ? seconds : 0;
    return this;
}

Ptr<Tween> Tween::SetLoops(int count, LoopType type) {
    m_Loops = count < 0 ? FOREVER : std::max(count, 1);
    m_LoopType = type;
    return this;
}

Ptr<Tween> Tween::SetUnscaled(bool unscaled) {
    m_IsUnscaled = unscaled;
    return this;
}

Ptr<Tween> Tween::SetId(TweenKey id) {
    m_Id = std::move(id);
    return this;
}

Ptr<Tween> Tween::SetTarget(TweenKey target) {
    m_Target = std::move(target);
    return this;
}

Ptr<Tween> Tween::OnStart(Action<> callback) {
    m_OnStart = std::move(callback);
    return this;
}

Ptr<Tween> Tween::OnUpdate(Action<> callback) {
    m_OnUpdate = std::move(callback);
    return this;
}

Ptr<Tween> Tween::OnComplete(Action<> callback) {
    m_OnComplete = std::move(callback);
    return this;
}

Ptr<Tween> Tween::OnKill(Action<> callback) {
    m_OnKill = std::move(callback);
    return this;
}

float Tween::TotalDuration() const {
    return m_Loops == FOREVER ? Math::INFINITE : m_Delay + m_Duration * static_cast<float>(m_Loops);
}

float Tween::ProgressAt(float time) const {
    const float t = m_Duration > 0 ? time / m_Duration : 1;
    return m_Curve && !m_Curve->IsEmpty() ? m_Curve->Evaluate(t * m_Curve->EndTime()) : EvaluateEase(m_Ease, t);
}

bool Tween::Step(float scaledSeconds, float unscaledSeconds) {
    // The sequence moves it through GoTo, so returning false lets the frame's list drop it.
    if (m_IsNested) {
        return false;
    }
    if (HasLostTarget()) {
        Kill();
    } else if (IsPlaying()) {
        GoTo(m_Position + (m_IsUnscaled ? unscaledSeconds : scaledSeconds), true);
    }
    return IsActive();
}

void Tween::Complete(bool withCallbacks) {
    if (!m_IsComplete && m_Loops != FOREVER) {
        GoTo(TotalDuration(), withCallbacks);
    }
}

void Tween::Kill(bool complete) {
    const Ptr<Tween> keepAlive(this);
    if (complete) {
        Complete();
    }
    if (complete && m_IsComplete) {
        std::exchange(m_OnComplete, nullptr)(); // Still owed when the kill comes from within the last step.
    }
    if (m_IsKilled) {
        return;
    }

    // Copied because Discard clears the callbacks. Discard also sets m_IsKilled first, so a Kill
    // from within this callback returns early.
    const Action<> onKill = m_OnKill;
    Discard();
    onKill();
}

void Tween::Discard() {
    m_IsKilled = true;
    m_OnStart = m_OnUpdate = m_OnComplete = m_OnKill = nullptr;
}

void Tween::GoTo(double position, bool withCallbacks) {
    const Ptr<Tween> keepAlive(this);
    if (HasLostTarget()) {
        Kill();
    }
    if (m_IsKilled) {
        return;
    }

    m_Position = position;
    // Once begun, a position before the delay still goes on, so that a sequence running backwards
    // can show the start state.
    if (position < m_Delay && !m_HasBegun) {
        return;
    }

    // A callback on the way may kill or complete the tween, and then has the last word.
    const bool speaks = withCallbacks || !m_IsNested;
    const bool isAtEnd = position >= TotalDuration();
    // A rewind clears the flag again, which lets a nested tween complete once more in the next
    // pass.
    const bool wasComplete = std::exchange(m_IsComplete, isAtEnd);
    if (!std::exchange(m_HasBegun, true)) {
        Begin();
        if (speaks) {
            m_OnStart();
        }
    }
    if (!m_IsKilled) {
        ShowPass(std::max(position - m_Delay, 0.0), isAtEnd, withCallbacks);
    }
    if (speaks) {
        m_OnUpdate();
    }

    if (!isAtEnd || wasComplete) {
        return;
    }
    if (!m_IsNested) {
        Kill(true);
    } else if (withCallbacks) {
        m_OnComplete();
    }
}

void Tween::ShowPass(double elapsed, bool isAtEnd, bool withCallbacks) {
    const auto isBackwards = [this](int pass) { return m_LoopType == LoopType::Yoyo && pass % 2 == 1; };
    const int lastPass = m_Loops == FOREVER ? std::numeric_limits<int>::max() : m_Loops - 1;
    const int pass = isAtEnd          ? lastPass
                     : m_Duration > 0 ? std::min(Math::FloorToInt(elapsed / m_Duration), lastPass)
                                      : 0;

    const int earlierPass = std::exchange(m_Pass, pass);
    // Passes skipped in one long step share a single TurnOver, and going back to an earlier pass
    // makes none.
    if (pass > earlierPass) {
        TurnOver(isBackwards(earlierPass), isBackwards(pass), withCallbacks);
    }

    // With a duration of 2 and 2.5 elapsed, pass 1 is at 0.5, which a yoyo shows as 1.5. The end
    // takes the exact duration, free of rounding; a yoyo of two loops thus finishes at 0.
    const float time = isAtEnd ? m_Duration : static_cast<float>(elapsed - static_cast<double>(pass) * m_Duration);
    if (!m_IsKilled) {
        Show(isBackwards(pass) ? m_Duration - time : time, withCallbacks);
    }
}

} // namespace Engine
