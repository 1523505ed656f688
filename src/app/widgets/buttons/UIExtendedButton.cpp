/*
 * Adds press, release and long-tap events to the button by timing a routine from the press.
 * Release, pointer exit and disabling stop it, so the long tap fires only if the press is held in
 * place.
 */
#include "app/widgets/buttons/UIExtendedButton.h"

#include "engine/core/Clock.h"

namespace Velk {

VELK_REGISTER(UIExtendedButton) {
    VELK_FIELDS(m_LongTapTimeType);
    VELK_STORED_EVENT(onLongTap);
    VELK_STORED_EVENT(onPointerDown);
    VELK_STORED_EVENT(onPointerUp);
}

void UIExtendedButton::WhenCreated() {
    Button::WhenCreated();
    // Chosen once here; a later change of the type has no effect.
    m_LongTapTime = m_LongTapTimeType == LongTapTimeType::Short ? LONG_TAP_TIME_SHORT : LONG_TAP_TIME;
}

void UIExtendedButton::WhenDisabled() {
    Button::WhenDisabled();
    m_LongTapRoutine.Stop();
}

void UIExtendedButton::OnPointerDown(PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!Accepts(event)) {
        return;
    }
    onPointerDown();
    m_LongTapRoutine.Stop();
    // Checked after onPointerDown, whose listeners may have disabled the button.
    if (IsActiveAndEnabled()) {
        m_LongTapRoutine = StartRoutine(AwaitLongTap());
    }
}

void UIExtendedButton::OnPointerUp(PointerEvent& event) {
    Button::OnPointerUp(event);
    // Stops the timer even when the button no longer accepts the event.
    if (event.button == PointerButton::Left) {
        m_LongTapRoutine.Stop();
    }
    if (Accepts(event)) {
        onPointerUp();
    }
}

void UIExtendedButton::OnPointerExit(PointerEvent& event) {
    Button::OnPointerExit(event);
    if (event.button == PointerButton::Left) {
        m_LongTapRoutine.Stop();
    }
}

Routine UIExtendedButton::AwaitLongTap() {
    const double start = Clock::UnscaledTime();
    co_await WaitWhile([&] { return Clock::UnscaledTime() - start < m_LongTapTime; });
    // Leaves one more frame in which a release can still cancel the tap.
    co_await NextFrame();
    onLongTap();
}

VELK_REGISTER(ExtendedButtonCommand) {}

VELK_REGISTER(UIDummyButton) {
    VELK_FIELDS(m_IsMoveCursorNormalSpeed);
}

} // namespace Velk
