/*
 * Turns one press into a click, a flick or a drag. The press starts a long-tap timer; if the
 * pointer rests until it runs out, a drag begins, otherwise the release decides between click and
 * flick. m_State carries the press from handler to handler.
 */
#include "outgame/party/edit/UIPartyEditGesture.h"

#include "app/input/InputManager.h"
#include "engine/core/Clock.h"

namespace Velk {

VELK_REGISTER(UIPartyEditGesture) {
    VELK_FIELDS(m_DragStartThreshold, m_FlickThresholdLengthHigh, m_FlickThresholdLengthLow, m_FlickTime,
                m_FlickConfig);
}

void UIPartyEditGesture::UpdateFlickThresholdLength() {
    const Handle<InputManager> input = InputManager::IsValid() ? InputManager::I() : nullptr;
    const float pxRate = input ? input->PxRate() : 1.0f;
    // Blends the two lengths: 10 and 30 with a config of 0.5 and a rate of 2 give 40. The result
    // is stored, so a changed config counts only after another call.
    m_ScaledFlickThresholdLength =
        (m_FlickThresholdLengthLow + (m_FlickThresholdLengthHigh - m_FlickThresholdLengthLow) * m_FlickConfig) * pxRate;
}

void UIPartyEditGesture::CancelLongTap() {
    std::exchange(m_LongTap, {}).Stop();
}

void UIPartyEditGesture::RestartLongTap() {
    CancelLongTap();
    m_LongTap = StartRoutine(LongTap());
}

Routine UIPartyEditGesture::LongTap() {
    const double start = Clock::UnscaledTime();
    double now = start;
    // Each frame looks at the time that the frame before measured.
    while (now - start < LONG_TAP_SECONDS) {
        co_await NextFrame();
        now = Clock::UnscaledTime();
    }
    // Emptied before the callback, so a cancel made from there finds no handle to this running
    // routine.
    m_LongTap = {};
    m_StartTapData = m_CurrentTapData;
    m_State = State::Dragging;
    onStartDrag(m_StartTapData);
}

void UIPartyEditGesture::OnPointerDown(PointerEvent& event) {
    onPointerDown(event);
    m_CurrentTapData = event;
    m_StartTapData = event;
    m_PointerDownTime = Clock::Time();
    m_State = State::Pressing;
    RestartLongTap();
}

void UIPartyEditGesture::OnDrag(PointerEvent& event) {
    m_CurrentTapData = event;
    if (m_State == State::Dragging) {
        onDragging(event);
        return;
    }
    if (m_State != State::Pressing)
        return;
    const Vector2 moved = event.position - m_StartTapData.position;
    if (std::abs(moved.x) > m_DragStartThreshold.x || std::abs(moved.y) > m_DragStartThreshold.y) {
        // Moving too far on either axis restarts the wait from here, so a drag begins only after
        // the pointer rests.
        m_StartTapData = event;
        RestartLongTap();
    }
}

void UIPartyEditGesture::OnPointerUp(PointerEvent& event) {
    // Reset before any callback, so an OnEndDrag for the same release finds None and doesn't
    // report the end twice.
    const State state = std::exchange(m_State, State::None);
    CancelLongTap();
    if (state == State::Dragging) {
        onEndDrag(event);
        return;
    }
    if (state != State::Pressing)
        return;
    // The release event's own delta counts, not the distance from the press: (3, -4) measures 7
    // and flicks towards (0.6, -0.8). Above the threshold but too late, nothing is raised.
    const Vector2 last = event.delta;
    if (std::abs(last.x) + std::abs(last.y) <= m_ScaledFlickThresholdLength)
        onClick(event);
    else if (Clock::Time() - m_PointerDownTime < m_FlickTime)
        onFlick(last.Normalized());
}

void UIPartyEditGesture::OnPointerExit(PointerEvent& /*event*/) {
    CancelLongTap();
    // A drag survives leaving the area; a mere press is dropped, and its release then raises
    // nothing.
    if (m_State == State::Pressing)
        m_State = State::None;
}

void UIPartyEditGesture::OnEndDrag(PointerEvent& event) {
    CancelLongTap();
    if (std::exchange(m_State, State::None) == State::Dragging)
        onEndDrag(event);
}

} // namespace Velk
