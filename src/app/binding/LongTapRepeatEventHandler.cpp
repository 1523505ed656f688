/*
 * Runs a routine that waits and then raises RepeatEvent, until the release or until the button is
 * no longer interactable.
 */
#include "app/binding/LongTapRepeatEventHandler.h"

namespace Velk {

VELK_REGISTER(LongTapRepeatEventHandler) {
    VELK_FIELDS(m_IntervalCurve);
    VELK_METHODS(OnLongTap, OnPointerUp);
}

void LongTapRepeatEventHandler::OnLongTap() {
    m_Coroutine.Stop();
    m_Coroutine = StartRoutine(Repeat());
}

Routine LongTapRepeatEventHandler::Repeat() {
    float interval = m_IntervalCurve.Evaluate(0);
    for (std::size_t key = 1; !m_Button || m_Button->Interactable(); ++key) {
        co_await WaitSeconds(interval);
        if (!m_IntervalCurve.IsEmpty()) {
            // Keys of 0.5 (at time 0), 0.2 and 0.1 give waits of 0.5, 0.2, 0.1, 0.1 and so on.
            interval = m_IntervalCurve.keys[std::min(key, m_IntervalCurve.keys.size() - 1)].value;
        }
        RepeatEvent();
    }
}

} // namespace Velk
