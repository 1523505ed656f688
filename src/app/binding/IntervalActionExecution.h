#pragma once

#include "engine/ui/events/StoredEvent.h"

namespace Velk {

/// Raises an event at a fixed interval of game time. Missed intervals are not made up.
class IntervalActionExecution : public Component {
public:
    void ResetInterval();
    void Pause() { SetEnabled(false); }
    void Resume();

protected:
    void WhenCreated() override { ResetInterval(); }

private:
    VELK_REFLECT(IntervalActionExecution);
    void UpdateStep() override;

    float m_Interval = 0;
    StoredEvent<> m_Action;
    double m_NextTime = 0;
};

} // namespace Velk
