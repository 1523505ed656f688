#include "ingame/flow/InGameUI.h"

#include "ingame/gimmicks/UIItemGetLogContainer.h"
#include "ingame/popups/InGamePopupUIController.h"

namespace Velk {

VELK_REGISTER(InGameUI) {}

InGameUI::InGameUI() : m_PopupUIController(Make<InGamePopupUIController>()) {}

void InGameUI::SetItemGetLog(Handle<UIItemGetLogContainer> log) {
    m_ItemGetLog = std::move(log);
}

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
