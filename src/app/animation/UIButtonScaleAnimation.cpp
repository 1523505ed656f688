/*
 * Scales a target on press and brings it back on release, by tweening a factor on the scale that
 * the target had at the press. m_IsPressed pairs each release with an accepted press, and both
 * handlers finish the running tween before they start the next.
 */
#include "app/animation/UIButtonScaleAnimation.h"

#include "engine/tween/Tweens.h"

namespace Velk {

VELK_REGISTER(ButtonScaleAnimationSetting) {
    VELK_FIELDS(Scale, Duration);
}

VELK_REGISTER(UIButtonScaleAnimation) {
    VELK_FIELDS(m_Target, m_Setting);
}

void UIButtonScaleAnimation::OnPointerDown(PointerEvent& event) {
    if (event.button != PointerButton::Left || !m_Selectable->Interactable() || m_IsPressed) {
        return;
    }
    m_IsPressed = true;
    CompleteTween();
    // Read only after the running tween is completed: taken halfway through a release, a partial
    // scale would become the new origin.
    m_OriginLocalScale = m_Target->LocalScale();
    StartTween(1, m_Setting->Scale);
}

void UIButtonScaleAnimation::OnPointerUp(PointerEvent& event) {
    if (event.button != PointerButton::Left || !m_IsPressed) {
        return;
    }
    m_IsPressed = false;
    CompleteTween();
    StartTween(m_Setting->Scale, 1);
}

void UIButtonScaleAnimation::CompleteTween() {
    if (m_Tween) {
        std::exchange(m_Tween, nullptr)->Kill(/*complete=*/true);
    }
}

void UIButtonScaleAnimation::StartTween(float from, float to) {
    const auto scale = [target = m_Target, origin = m_OriginLocalScale](float factor) {
        target->SetLocalScale({origin.x * factor, origin.y * factor, 1});
    };
    m_Tween = Tweens::FromTo(m_Target, from, to, m_Setting->Duration, scale)->SetEase(TweenEase::InQuad);
}

} // namespace Velk
