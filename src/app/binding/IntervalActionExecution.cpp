/*
 * Compares game time with a stored due time at each update and raises the event once it is
 * reached.
 */
#include "app/binding/IntervalActionExecution.h"

#include "engine/core/Clock.h"

namespace Velk {

VELK_REGISTER(IntervalActionExecution) {
    VELK_FIELDS(m_Interval);
    VELK_STORED_EVENT(m_Action);
    VELK_METHODS(ResetInterval, Pause, Resume);
}

void IntervalActionExecution::ResetInterval() {
    m_NextTime = Clock::Time() + m_Interval;
}

void IntervalActionExecution::Resume() {
    SetEnabled(true);
    // Otherwise an interval that ran out during the pause would fire at once.
    ResetInterval();
}

void IntervalActionExecution::UpdateStep() {
    if (Clock::Time() >= m_NextTime) {
        // Set before the event, so a handler can still change the timing.
        ResetInterval();
        m_Action();
    }
}

} // namespace Velk
