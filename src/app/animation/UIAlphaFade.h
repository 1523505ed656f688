#pragma once

#include "engine/ui/canvas/CanvasGroup.h"

namespace Velk {

/// Moves a value between 0 and 1 at a steady rate. A new fade or pulse replaces the running one, whose callback is
/// dropped. On an inactive object a fade completes within the call.
class UIAlphaFadeBase : public Component {
public:
    RoutineHandle In(const Action<>& onComplete = {});
    RoutineHandle Out(const Action<>& onComplete = {});
    RoutineHandle FadeFreeValue(float targetValue, const Action<>& onComplete = {});
    /// These two leave a running fade running.
    void InImmediately() { SetValue(1); }
    void OutImmediately() { SetValue(0); }
    /// Pulses for ever. It moves by the whole range in a second and turns round every `duration` seconds.
    RoutineHandle PingPong(float begin, float end, float duration);
    void Stop() { std::exchange(fadeCoroutine, {}).Stop(); }

    bool IsFading() const { return fadeCoroutine.IsRunning(); }
    bool IsFadeIn() const { return IsFading() && isFadeIn; }
    bool IsFadeOut() const { return IsFading() && !isFadeIn; }

protected:
    virtual void Apply(float value) = 0;

private:
    VELK_REFLECT(UIAlphaFadeBase);

    void SetValue(float value);
    Routine Fade(float start, float end, float time, Action<> onComplete);
    Routine Pulse(float begin, float end, float turnTime);

    /// Of a whole fade.
    float duration = 0.3f;
    float currentValue = 0;

    RoutineHandle fadeCoroutine;
    bool isFadeIn = false;
};

class UICanvasGroupFade : public UIAlphaFadeBase {
protected:
    void Apply(float value) override { canvas->SetAlpha(value); }

private:
    VELK_REFLECT(UICanvasGroupFade);

    Handle<CanvasGroup> canvas;
};

} // namespace Velk
