#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Velk {

/// The full-screen fade. A request in the other direction first completes the running one, callback included; a
/// request in the same direction completes at once.
class UIFade : public Component {
public:
    static constexpr float FADE_TIME = 0.5f;
    static constexpr Color FadeOutColor{0, 0, 0, 1};
    static constexpr Color FadeInColor{0, 0, 0, 0};

    /// A fade-out was requested, and no fade-in since.
    bool IsFadeOut() const { return m_IsFadeOut; }
    bool IsCompletedFadeOut() const { return m_IsCompletedFadeOut; }
    /// While set, fade-ins complete without uncovering the screen.
    bool IsFadeOutKeep() const { return m_IsFadeOutKeep; }
    void SetIsFadeOutKeep(bool keep) { m_IsFadeOutKeep = keep; }
    float FadeAlpha() const;
    /// Whether the image is active.
    bool IsFadeImage() const;

    /// To the colour made opaque.
    void Out(Color color = FadeOutColor, Action<> onComplete = {}, float time = FADE_TIME);
    void In(Action<> onComplete = {}, float time = FADE_TIME);
    Routine OutCoroutine(Color color = FadeOutColor, Action<> onComplete = {}, float time = FADE_TIME);
    Routine InCoroutine(Action<> onComplete = {}, float time = FADE_TIME);
    /// Does not stop a running fade.
    void Immediate(Color color);
    void SetRaycastBlock(bool enable);

private:
    VELK_REFLECT(UIFade);

    void FadeColor(Color from, Color to, float time, Action<> onComplete);

    Handle<Image> m_Image;
    bool m_IsFadeOut = false;
    bool m_IsCompletedFadeOut = false;
    bool m_IsFadeOutKeep = false;
};

} // namespace Velk
