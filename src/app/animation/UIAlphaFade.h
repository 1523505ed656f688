#pragma once

#include "engine/ui/canvas/CanvasGroup.h"

namespace Velk {

/// Moves a value between 0 and 1 at a steady rate. A new fade or pulse replaces the running one, whose callback is
/// dropped. On an inactive object a fade completes within the call and a pulse does not start; deactivating the
/// object ends either without its callback. The component moves the value from its own update step, which allocates
/// nothing, so a fade pauses while the component is disabled; with nothing to move it leaves the step.
class UIAlphaFadeBase : public Component {
public:
    void In(const Action<>& onComplete = {});
    void Out(const Action<>& onComplete = {});
    void FadeFreeValue(float targetValue, const Action<>& onComplete = {});
    /// These two leave a running fade running.
    void InImmediately() { SetValue(1); }
    void OutImmediately() { SetValue(0); }
    /// Pulses for ever. It moves by the whole range in a second and turns round every `duration` seconds.
    void PingPong(float begin, float end, float duration);
    void Stop();

    bool IsFading() const { return fadeCoroutine.Kind != Motion::None; }
    bool IsFadeIn() const { return IsFading() && isFadeIn; }
    bool IsFadeOut() const { return IsFading() && !isFadeIn; }

protected:
    virtual void Apply(float value) = 0;

private:
    VELK_REFLECT(UIAlphaFadeBase);

    enum class Motion : std::uint8_t {
        None,
        Fade,
        Pulse
    };

    /// The running fade or pulse. A fade counts `Time` down from its whole length, a pulse counts it up from 0.
    struct Running {
        Motion Kind = Motion::None;
        float Begin = 0;
        float End = 0;
        float Length = 0;
        float Time = 0;
        /// It moves from the frame after the one it began in.
        std::int32_t BeganInFrame = 0;
        Action<> OnComplete;
    };

    void UpdateStep() override;
    void WhenDisabled() override;

    void SetValue(float value);
    void Begin(Motion kind, float begin, float end, float length, const Action<>& onComplete);
    void StepFade();
    void StepPulse();

    /// Of a whole fade.
    float duration = 0.3f;
    float currentValue = 0;

    Running fadeCoroutine;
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
