/*
 * Forwards bound values to the tint component: a flag applies or clears its tint, a colour is
 * stored and applied at once.
 */
#include "app/tint/UIGraphicsMultiplyColorBinders.h"

namespace Velk {

VELK_REGISTER(UIGraphicsMultiplyColorApplyBinder) {}
VELK_REGISTER(UIGraphicsMultiplyColorBinder) {}

void UIGraphicsMultiplyColorApplyBinder::OnValueChanged(const bool& isApplied) {
    if (isApplied) {
        m_UIGraphicsMultiplyColor->Apply();
    } else {
        m_UIGraphicsMultiplyColor->ResetColor();
    }
}

} // namespace Velk
