#include "ingame/flow/InGameManager.h"

#include "outgame/notifications/InAppNotificationQueue.h"

namespace Velk {

VELK_REGISTER(InGameManager) {}

void InGameManager::Init() {
    m_InAppNotificationQueue = Make<InAppNotificationQueue>();
}

Routine InGameManager::Initialize(Ptr<MapTransitionInfo>) {
    VELK_PENDING("InGameManager::Initialize");
    return {};
}

InGameMode InGameManager::Mode() const {
    VELK_PENDING("InGameManager::Mode");
    return InGameMode::Single;
}

float InGameManager::GetGroundHeight(const Vector3& position) const {
    VELK_PENDING("InGameManager::GetGroundHeight");
    return position.y;
}

void InGameManager::Pause() {
    VELK_PENDING("InGameManager::Pause");
}

void InGameManager::Resume() {
    VELK_PENDING("InGameManager::Resume");
}

void InGameManager::RequestNotification(InAppNotificationType type, const std::string& description,
                                        Ptr<Object> parameter) {
    m_InAppNotificationQueue->Add(Make<InAppNotificationEntry>(type, description, std::move(parameter)));
}

} // namespace Velk
