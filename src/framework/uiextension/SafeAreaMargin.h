#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/window/Screen.h"

namespace Nivora::UIExtension {

/// Insets its rectangle by the screen's unsafe margins, again whenever the device is turned or the window resized.
class SafeAreaMargin : public UIComponent {
protected:
    void WhenStarted() override { ApplySafeArea(); }

private:
    void AfterFrameStep() override;
    void ApplySafeArea();

    ScreenOrientation m_CurrentOrientation = ScreenOrientation::Unknown;
    Screen::Metrics m_Applied;
};

} // namespace Nivora::UIExtension
