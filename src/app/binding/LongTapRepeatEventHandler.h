#pragma once

#include "engine/math/Curve.h"
#include "engine/ui/widgets/Button.h"

namespace Velk {

/// Turns a held button into a stream of repeats. The layout wires the button's long tap and release to it.
class LongTapRepeatEventHandler : public Component {
public:
    void OnLongTap();
    void OnPointerUp() { m_Coroutine.Stop(); }

    Action<> RepeatEvent;

protected:
    void WhenCreated() override { m_Button = GetComponent<Button>(); }

private:
    VELK_REFLECT(LongTapRepeatEventHandler);
    Routine Repeat();

    Handle<Button> m_Button;
    /// The values of its keys are the successive intervals in seconds; the last one goes on.
    Curve m_IntervalCurve;
    RoutineHandle m_Coroutine;
};

} // namespace Velk
