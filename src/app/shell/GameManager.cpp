#include "app/shell/GameManager.h"

#include "net/session/ServerTime.h"

namespace Velk {

void GameManager::Reboot(bool) {
    VELK_PENDING("GameManager::Reboot");
}

void GameManager::BackToTitle() {
    VELK_PENDING("GameManager::BackToTitle");
}

void GameManager::AccountResetWithConfirm() {
    VELK_PENDING("GameManager::AccountResetWithConfirm");
}

bool GameManager::IsAuthenticated() const {
    VELK_PENDING("GameManager::IsAuthenticated");
    return false;
}

bool GameManager::IsTutorialExecute() const {
    VELK_PENDING("GameManager::IsTutorialExecute");
    return false;
}

Handle<ClientLogReporter> GameManager::GetClientLogReporter() const {
    VELK_PENDING("GameManager::GetClientLogReporter");
    return nullptr;
}

Ptr<ServerTime> GameManager::GetServerTime() const {
    VELK_PENDING("GameManager::GetServerTime");
    return Make<ServerTime>();
}

Handle<UITutorial> GameManager::InGameTutorial() const {
    VELK_PENDING("GameManager::InGameTutorial");
    return nullptr;
}

Ptr<TutorialController> GameManager::TutorialCtrl() const {
    VELK_PENDING("GameManager::TutorialCtrl");
    return nullptr;
}

} // namespace Velk
