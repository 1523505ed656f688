#include "ingame/popups/InGamePopupUIController.h"

namespace Velk {

VELK_REGISTER(InGamePopupUIController) {}

void InGamePopupUIController::Pause() {
    m_IsPause = true;
}

void InGamePopupUIController::Resume() {
    VELK_PENDING("InGamePopupUIController::Resume");
    m_IsPause = false;
}

void InGamePopupUIController::StopPopup() {
    VELK_PENDING("InGamePopupUIController::StopPopup");
}

} // namespace Velk
