/*
 * Registers the event triggers and decides when the countdown one may fire, using the previous
 * value in prev.
 */
#include "app/binding/EngineEventPropertyTriggers.h"

namespace Velk {

VELK_REGISTER(EngineEventPropertyTrigger<>) {
    VELK_STORED_EVENT(RegisterEvent);
}

VELK_REGISTER(EngineEventPropertyTriggerTimeSpan) {
    VELK_FIELDS(m_IsZeroOnly);
    VELK_STORED_EVENT(RegisterEvent);
}

bool EngineEventPropertyTriggerTimeSpan::CanExecuteTrigger(const TimeSpan& value) {
    if (!m_IsZeroOnly) {
        prev = value;
        return true;
    }
    const TimeSpan zero;
    // Values of 5, 0 and 0 fire once, at the first 0. A countdown first seen at 0 does not fire.
    if (prev > zero && value <= zero) {
        prev = zero;
        return true;
    }
    prev = value;
    return false;
}

} // namespace Velk
