#include "app/animation/UIAlphaFade.h"

#include "engine/core/Clock.h"

namespace Velk {

VELK_REGISTER(UIAlphaFadeBase) {
    VELK_FIELDS(duration, currentValue);
    VELK_METHODS(InImmediately, OutImmediately, Stop);
}

VELK_REGISTER(UICanvasGroupFade) {
    VELK_FIELDS(canvas);
}

RoutineHandle UIAlphaFadeBase::In(const Action<>& onComplete) {
    isFadeIn = true;
    return FadeFreeValue(1, onComplete);
}

RoutineHandle UIAlphaFadeBase::Out(const Action<>& onComplete) {
    isFadeIn = false;
    return FadeFreeValue(0, onComplete);
}

RoutineHandle UIAlphaFadeBase::FadeFreeValue(float targetValue, const Action<>& onComplete) {
    Stop();
    const float time = duration * std::abs(targetValue - currentValue);
    if (time <= 0 || !GetSceneObject()->IsActiveInHierarchy()) {
        SetValue(targetValue);
        onComplete();
        return {};
    }
    fadeCoroutine = StartRoutine(Fade(currentValue, targetValue, time, onComplete));
    return fadeCoroutine;
}

RoutineHandle UIAlphaFadeBase::PingPong(float begin, float end, float duration) {
    Stop();
    fadeCoroutine = StartRoutine(Pulse(begin, end, duration));
    return fadeCoroutine;
}

void UIAlphaFadeBase::SetValue(float value) {
    currentValue = value;
    Apply(value);
}

Routine UIAlphaFadeBase::Fade(float start, float end, float time, Action<> onComplete) {
    for (float left = time; left > 0; left -= Clock::DeltaTime()) {
        SetValue((start - end) * (left / time) + end);
        co_await NextFrame();
    }
    SetValue(end);
    fadeCoroutine = nullptr;
    onComplete();
}

Routine UIAlphaFadeBase::Pulse(float begin, float end, float turnTime) {
    for (float time = 0;; time += Clock::DeltaTime()) {
        co_await NextFrame();
        SetValue(Math::Lerp(begin, end, Math::Clamp01(Math::PingPong(time, turnTime))));
    }
}

} // namespace Velk
