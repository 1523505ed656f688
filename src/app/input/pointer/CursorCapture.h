#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// Holds the mouse's cursor in the window while play has the input, so that the mouse looks about and its buttons
/// act wherever the cursor is: the device is the mouse, the window has the focus, no input lock is held and the scene
/// on top is play itself (AppGameScene::CapturesCursor). Anything else frees it where it was held. While the device
/// is not the pad, it alone shows and hides the system's cursor. A window that cannot hold the cursor leaves it free,
/// and the same bindings act.
class CursorCapture : public Component {
public:
    /// Whether play has the input, as above.
    static bool IsWanted();

private:
    VELK_REFLECT(CursorCapture);
    void AfterFrameStep() override;
    void WhenDisabled() override;
    void WhenFocusChanged(bool hasFocus) override;
    void Follow(bool wanted);

    /// Refused by the window until it is no longer wanted.
    bool m_IsRefused = false;
    bool m_HasWarned = false;
};

} // namespace Velk
