#pragma once

#include "app/binding/PropertyTrigger.h"
#include "engine/core/time/TimeSpan.h"
#include "engine/ui/events/StoredEvent.h"

namespace Velk {

/// Raises the event that the layout wires, at binding and at every change of the bound property.
template <class T = void>
class EngineEventPropertyTrigger : public PropertyTrigger<T> {
protected:
    void OnExecuteTrigger(const T& /*value*/) override { RegisterEvent(); }

    StoredEvent<> RegisterEvent;
};

/// The same for a property of any type.
template <>
class EngineEventPropertyTrigger<void> : public PropertyTriggerBase {
private:
    VELK_REFLECT(EngineEventPropertyTrigger<>);
    void OnExecuteTrigger(const Value& /*value*/) override { RegisterEvent(); }

    StoredEvent<> RegisterEvent;
};

/// Raises its event when a countdown reaches zero; with `isZeroOnly` cleared, at every change.
class EngineEventPropertyTriggerTimeSpan : public EngineEventPropertyTrigger<TimeSpan> {
private:
    VELK_REFLECT(EngineEventPropertyTriggerTimeSpan);
    bool CanExecuteTrigger(const TimeSpan& value) override;

    bool m_IsZeroOnly = true;
    TimeSpan prev;
};

} // namespace Velk
