/*
 * Covers and uncovers the screen by tweening the alpha of one image. Out and In share m_IsFadeOut,
 * which changes when a fade is requested, while m_IsCompletedFadeOut waits for the end of the
 * tween. The coroutine forms wrap the same calls and poll a flag at the end of each frame.
 */
#include "app/systemui/UIFade.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {
namespace {

/// Makes a request, and waits until that calls back.
Routine AwaitRequest(Action<Action<>> request, Action<> onComplete) {
    // Shared, because the callback may outlive this routine's frame. It may also run inside the
    // request, in which case the loop is skipped.
    const auto isPlaying = std::make_shared<bool>(true);
    request([isPlaying] { *isPlaying = false; });
    while (*isPlaying)
        co_await EndOfFrame();
    onComplete();
}

} // namespace

VELK_REGISTER(UIFade) {
    VELK_FIELDS(m_Image);
}

float UIFade::FadeAlpha() const {
    return m_Image->GetColor().a;
}

bool UIFade::IsFadeImage() const {
    return m_Image->GetSceneObject()->IsActiveSelf();
}

void UIFade::Out(Color color, Action<> onComplete, float time) {
    if (m_IsFadeOut) {
        onComplete();
        return;
    }
    // Completing a running fade-in can deactivate the image through its finish callback, so the
    // activation has to follow.
    Tweens::Complete(this);
    m_Image->GetSceneObject()->SetActive(true);
    // A partly visible image goes on from its present colour; at alpha 0 the requested colour is
    // used, so an old hue does not show.
    const Color from = FadeAlpha() != 0 ? m_Image->GetColor() : color.WithAlpha(0);
    m_IsFadeOut = true;
    FadeColor(from, color.WithAlpha(1), time, {this, [this, onComplete] {
                                                   m_IsCompletedFadeOut = true;
                                                   onComplete();
                                               }});
}

void UIFade::In(Action<> onComplete, float time) {
    if (!m_IsFadeOut)
        EngineLog::Warning("フェードアウトしてないのにフェードインをよんでいます");
    if (!m_IsFadeOut || m_IsFadeOutKeep) {
        onComplete();
        return;
    }
    // Completing a running fade-out sets m_IsCompletedFadeOut, so the flags are cleared only
    // afterwards.
    Tweens::Complete(this);
    m_IsFadeOut = false;
    m_IsCompletedFadeOut = false;
    const auto finish = [this, onComplete] {
        onComplete();
        // The callback may have covered the screen again.
        if (!m_IsFadeOut && FadeAlpha() == 0)
            m_Image->GetSceneObject()->SetActive(false);
    };
    FadeColor(m_Image->GetColor(), m_Image->GetColor().WithAlpha(0), time, {this, finish});
}

Routine UIFade::OutCoroutine(Color color, Action<> onComplete, float time) {
    return AwaitRequest({this, [=, this](const Action<>& done) { Out(color, done, time); }}, std::move(onComplete));
}

Routine UIFade::InCoroutine(Action<> onComplete, float time) {
    return AwaitRequest({this, [=, this](const Action<>& done) { In(done, time); }}, std::move(onComplete));
}

void UIFade::Immediate(Color color) {
    m_Image->SetColor(color);
    // Only an alpha of exactly 1 counts as faded out. At 0.5 the image is shown but both flags are
    // false, so a later In just warns and calls back.
    m_IsFadeOut = m_IsCompletedFadeOut = color.a == 1;
    m_Image->GetSceneObject()->SetActive(color.a > 0);
}

void UIFade::SetRaycastBlock(bool enable) {
    m_Image->SetRaycastTarget(enable);
}

void UIFade::FadeColor(Color from, Color to, float time, Action<> onComplete) {
    m_Image->SetColor(from);
    // The target is what lets Tweens::Complete(this) find this tween.
    Tweens::Recolor(m_Image, to, time)->SetTarget(this)->OnComplete(std::move(onComplete));
}

} // namespace Velk
