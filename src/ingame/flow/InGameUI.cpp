#include "ingame/flow/InGameUI.h"

#include "ingame/popups/InGamePopupUIController.h"

namespace Velk {

VELK_REGISTER(InGameUI) {}

InGameUI::InGameUI() : m_PopupUIController(Make<InGamePopupUIController>()) {}

Routine InGameUI::Initialize() {
    return {};
}

void InGameUI::Hide() {
    VELK_PENDING("InGameUI::Hide");
}

void InGameUI::Show(bool) {
    VELK_PENDING("InGameUI::Show");
}

} // namespace Velk
