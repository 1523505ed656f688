/*
 * Polls the screen's orientation, stores it and then raises the event if it differed.
 */
#include "app/input/pointer/ScreenOrientationDetector.h"

namespace Velk {

VELK_REGISTER(ScreenOrientationDetector) {}

void ScreenOrientationDetector::AfterFrameStep() {
    if (std::exchange(m_CurrentOrientation, Screen::Orientation()) != Screen::Orientation())
        OnChangeOrientation();
}

} // namespace Velk
