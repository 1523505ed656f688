#pragma once

#include "engine/math/Vector3.h"
#include "framework/core/Singleton.h"
#include "outgame/notifications/INotificationContent.h"

namespace Velk {

VELK_ENUM(InGameMode, Single = 0, Multi = 1);

namespace InGameModeExtensions {

constexpr bool IsMulti(InGameMode mode) {
    return mode == InGameMode::Multi;
}

} // namespace InGameModeExtensions

class InAppNotificationQueue;
class MapTransitionInfo;

class InGameManager : public Singleton<InGameManager> {
public:
    /// Starts play on the map of `transitionInfo`, which may be none, and ends once that map is set up.
    Routine Initialize(Ptr<MapTransitionInfo> transitionInfo);

    InGameMode Mode() const;
    float GetGroundHeight(const Vector3& position) const;

    /// Stops play while a menu is over it, and goes on.
    void Pause();
    void Resume();

    /// Queues a notification for the banner.
    void RequestNotification(InAppNotificationType type, const std::string& description,
                             Ptr<Object> parameter = nullptr);
    const Ptr<InAppNotificationQueue>& NotificationQueue() const { return m_InAppNotificationQueue; }

private:
    VELK_REFLECT(InGameManager);
    void Init() override;

    Ptr<InAppNotificationQueue> m_InAppNotificationQueue;
};

} // namespace Velk
