#pragma once

#include "engine/scene/Component.h"
#include "engine/window/Screen.h"

namespace Velk {

/// Reports each turn of the screen, and its first frame as one.
class ScreenOrientationDetector : public Component {
public:
    ScreenOrientation CurrentOrientation() const { return m_CurrentOrientation; }

    Action<> OnChangeOrientation;

private:
    void AfterFrameStep() override;

    ScreenOrientation m_CurrentOrientation = ScreenOrientation::Unknown;
};

} // namespace Velk
