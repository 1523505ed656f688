/*
 * Owns the list of running tweens and steps it once a frame. StartTween appends to the list,
 * StepTweens moves each tween and drops those that are done, and the functions that take a key go
 * through Find, which returns a list of its own. Callbacks can therefore start, find or kill
 * tweens without disturbing the walk. Slots may be null while a step is under way, which is why
 * Find and Clear test for it.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Clock.h"
#include "engine/core/FrameHook.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Recycled.h"
#include "engine/tween/Oscillation.h"

#include <algorithm>

namespace Engine {
namespace {

/// Only the frame's step removes from it, so that callbacks can do anything while it is walked.
std::vector<Ptr<Tween>> started;

void StepTweens() {
    // The count is fixed up front, so tweens started by callbacks wait for the next step.
    const std::size_t count = started.size();
    for (std::size_t index = 0; index < count; ++index) {
        // A copy of the pointer, as a callback that starts a tween may make the vector reallocate.
        const Ptr<Tween> tween = started[index];
        bool goesOn = false;
        // After a throw goesOn is still false, so the slot is cleared too.
        if (!RunLogged(tween.Get(), [&] { goesOn = tween->Step(Clock::DeltaTime(), Clock::UnscaledDeltaTime()); })) {
            tween->Discard();
        }
        if (!goesOn) {
            started[index] = nullptr;
        }
    }
    std::erase(started, nullptr);
}

const FrameHook hook(FramePhase::Update, &StepTweens);
const ProcessReset reset([] {
    Tweens::Clear();
    started.clear();
});

class OscillationTween final : public Detail::OwnedTween {
public:
    OscillationTween(Detail::CallbackOwner owner, Oscillation path, Func<Vector3()> get, Action<Vector3> set,
                     float duration, bool snapping)
        : OwnedTween(std::move(owner), duration), m_Path(std::move(path)), m_Get(std::move(get)), m_Set(std::move(set)),
          m_Snapping(snapping) {}

private:
    void Begin() override { m_Center = m_Get(); }

    void Write(float time) override {
        // The time goes in as a plain fraction, because Evaluate applies the ease to each swing. A
        // duration of 0 gives 1, the path's end, where the offset is zero.
        const Vector3 value = m_Center + m_Path.Evaluate(Duration() > 0 ? time / Duration() : 1, Ease());
        // Rounds the sum and not the offset: a centre of 2.4 ends on 2.
        m_Set(m_Snapping ? Vector3(Math::Round(value.x), Math::Round(value.y), Math::Round(value.z)) : value);
    }

    Oscillation m_Path;
    Func<Vector3()> m_Get;
    Action<Vector3> m_Set;
    bool m_Snapping;
    Vector3 m_Center;
};

} // namespace

namespace Detail {

// The owner is held apart from the target, so a later SetTarget changes what the tween is found
// by, yet it still ends with its owner.
OwnedTween::OwnedTween(CallbackOwner owner, float duration) : Tween(duration), m_Owner(std::move(owner.Reference)) {
    SetTarget(m_Owner);
}

void OwnedTween::Show(float time, bool /*withCallbacks*/) {
    // The pin keeps the owner alive until Write returns, even if the setter drops the last other
    // reference.
    if (const Ptr<const Object> owner = m_Owner.Pin()) {
        Write(time);
    }
}

Ptr<Tween> StartTween(Ptr<Tween> tween) {
    return started.emplace_back(std::move(tween));
}

} // namespace Detail

namespace Tweens {

Ptr<Tween> Punch(Detail::CallbackOwner owner, Func<Vector3()> get, Action<Vector3> set, Vector3 strength,
                 float duration, Swing swing) {
    Oscillation path = Oscillation::Punch(strength, duration, swing.vibrato, swing.elasticity);
    return Detail::StartTween(
        Make<OscillationTween>(owner, std::move(path), std::move(get), std::move(set), duration, swing.snapping));
}

Ptr<Tween> Shake(Detail::CallbackOwner owner, Func<Vector3()> get, Action<Vector3> set, Vector3 strength,
                 float duration, Swing swing) {
    // The path is drawn once, at the call, so a looping shake repeats the same swings.
    Oscillation path = Oscillation::Shake(strength, duration, swing.vibrato, swing.randomness);
    return Detail::StartTween(
        Make<OscillationTween>(owner, std::move(path), std::move(get), std::move(set), duration, swing.snapping));
}

Ptr<TweenSequence> Sequence() {
    // While empty it has a duration of 0 and would complete in its first step, so fill it before
    // then or pause it.
    const auto sequence = Make<TweenSequence>();
    Detail::StartTween(sequence);
    return sequence;
}

Ptr<Tween> DelayedCall(float seconds, Action<> callback) {
    // The seconds are the tween's length and not its delay; a kill without completing drops the
    // call.
    return Detail::StartTween(Make<Tween>(seconds)->OnComplete(std::move(callback)));
}

std::vector<Ptr<Tween>> Find(const TweenKey& key) {
    std::vector<Ptr<Tween>> found;
    for (const Ptr<Tween>& tween : started) {
        if (tween && tween->IsActive() && tween->HasKey(key)) {
            found.push_back(tween);
        }
    }
    return found;
}

bool IsTweening(const TweenKey& key) {
    // Find also returns a tween that is inside its own OnComplete, which no longer counts here; a
    // paused one does.
    return std::ranges::any_of(Find(key), [](const Ptr<Tween>& tween) { return !tween->IsComplete(); });
}

void Kill(const TweenKey& key, bool complete) {
    for (const Ptr<Tween>& tween : Find(key)) {
        tween->Kill(complete);
    }
}

void Complete(const TweenKey& key, bool withCallbacks) {
    for (const Ptr<Tween>& tween : Find(key)) {
        tween->Complete(withCallbacks);
    }
}

void Pause(const TweenKey& key) {
    for (const Ptr<Tween>& tween : Find(key)) {
        tween->Pause();
    }
}

void Play(const TweenKey& key) {
    for (const Ptr<Tween>& tween : Find(key)) {
        tween->Play();
    }
}

void Clear() {
    // Walks a copy, in case a discard leads to a new tween being started. The discarded ones stay
    // listed until the next step, where Step returns false for them.
    for (const Ptr<Tween>& tween : std::vector(started)) {
        if (tween) {
            tween->Discard();
        }
    }
}

} // namespace Tweens
} // namespace Engine
