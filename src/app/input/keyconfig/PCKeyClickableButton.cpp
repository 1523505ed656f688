#include "app/input/keyconfig/PCKeyClickableButton.h"

namespace Velk {

VELK_REGISTER(PCKeyClickableButton) {
    VELK_FIELDS(m_Type);
    VELK_STORED_EVENT(onClick);
}

void PCKeyClickableButton::OnKeyInput(PCKeyFunctionType type) {
    if (type == m_Type)
        onClick();
}

} // namespace Velk
