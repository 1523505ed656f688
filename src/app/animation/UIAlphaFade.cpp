/*
 * Moves one value from a per-frame step and hands each new value to the subclass through Apply.
 * Fades and pulses share one Running record: Begin fills it and resumes the step, and UpdateStep
 * advances it until its kind is None. SetValue stores what it applies, so a new fade goes on from
 * where the last motion left the value.
 */
#include "app/animation/UIAlphaFade.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentSteps.h"

namespace Velk {

VELK_REGISTER(UIAlphaFadeBase) {
    VELK_FIELDS(duration, currentValue);
    VELK_METHODS(InImmediately, OutImmediately, Stop);
}

VELK_REGISTER(UICanvasGroupFade) {
    VELK_FIELDS(canvas);
}

void UIAlphaFadeBase::In(const Action<>& onComplete) {
    isFadeIn = true;
    FadeFreeValue(1, onComplete);
}

void UIAlphaFadeBase::Out(const Action<>& onComplete) {
    isFadeIn = false;
    FadeFreeValue(0, onComplete);
}

void UIAlphaFadeBase::FadeFreeValue(float targetValue, const Action<>& onComplete) {
    Stop();
    // The length follows the distance left: with a duration of 0.3 and a value of 0.5, a fade to 1
    // takes 0.15 seconds.
    const float time = duration * std::abs(targetValue - currentValue);
    // Stop has already run, so the callback sees no running fade and may begin another.
    if (time <= 0 || !GetSceneObject()->IsActiveInHierarchy()) {
        SetValue(targetValue);
        onComplete();
        return;
    }
    Begin(Motion::Fade, currentValue, targetValue, time, onComplete);
    // Applied now, because the step moves nothing in the frame in which the fade begins.
    SetValue(fadeCoroutine.Begin);
}

void UIAlphaFadeBase::PingPong(float begin, float end, float duration) {
    Stop();
    if (GetSceneObject()->IsActiveInHierarchy()) {
        Begin(Motion::Pulse, begin, end, duration, {});
    }
}

void UIAlphaFadeBase::Stop() {
    // The update step is not paused here; it pauses itself when it next runs and finds None.
    fadeCoroutine.Kind = Motion::None;
    fadeCoroutine.OnComplete.Clear();
}

void UIAlphaFadeBase::Begin(Motion kind, float begin, float end, float length, const Action<>& onComplete) {
    fadeCoroutine = {.Kind = kind,
                     .Begin = begin,
                     .End = end,
                     .Length = length,
                     .Time = kind == Motion::Fade ? length : 0,
                     .BeganInFrame = Clock::FrameCount(),
                     .OnComplete = onComplete};
    ResumeStep(*this, ComponentStep::Update);
}

void UIAlphaFadeBase::UpdateStep() {
    if (fadeCoroutine.Kind == Motion::None) {
        // Until the next fade or pulse begins.
        PauseStep(*this, ComponentStep::Update);
        return;
    }
    // The delta time of this frame passed before the motion began, so it must not count towards
    // it.
    if (fadeCoroutine.BeganInFrame == Clock::FrameCount()) {
        return;
    }
    if (fadeCoroutine.Kind == Motion::Fade) {
        StepFade();
    } else {
        StepPulse();
    }
}

void UIAlphaFadeBase::WhenDisabled() {
    // If only the component was disabled, the record is kept and the motion can go on later.
    if (!GetSceneObject()->IsActiveInHierarchy()) {
        Stop();
    }
}

void UIAlphaFadeBase::SetValue(float value) {
    currentValue = value;
    Apply(value);
}

void UIAlphaFadeBase::StepFade() {
    Running& fade = fadeCoroutine;
    fade.Time -= Clock::DeltaTime();
    if (fade.Time > 0) {
        // The fraction falls from 1 to 0. From 0 to 1 over 0.3 seconds, with 0.1 left, this gives
        // -1 * 0.333 + 1 = 0.667.
        SetValue((fade.Begin - fade.End) * (fade.Time / fade.Length) + fade.End);
        return;
    }
    SetValue(fade.End);
    // The callback may start the next fade, so it is taken out first.
    const Action<> onComplete = std::move(fade.OnComplete);
    // Stopping after the callback would wipe out a fade that the callback had begun.
    Stop();
    onComplete();
}

void UIAlphaFadeBase::StepPulse() {
    Running& pulse = fadeCoroutine;
    // The clamp caps the fraction at 1. With a length of 0.5 the value turns back halfway to End;
    // with a length of 2 it rests at End from second 1 to second 3.
    SetValue(Math::Lerp(pulse.Begin, pulse.End, Math::Clamp01(Math::PingPong(pulse.Time, pulse.Length))));
    pulse.Time += Clock::DeltaTime();
}

} // namespace Velk
