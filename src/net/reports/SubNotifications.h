#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace Velk {

class Model;
class NetworkManager;
struct SubNotificationModel;

/// Collects the notices that the server attaches to its answers, until the out-game display shows them.
class SubNotificationQueue : public Object {
public:
    explicit SubNotificationQueue(NetworkManager& networkManager);

    int Count() const { return static_cast<int>(m_Notifications.size()); }
    /// The oldest notice. Throws when there is none.
    Ptr<SubNotificationModel> Dequeue();
    void Clear() { m_Notifications.clear(); }

    /// Once for each answer that has a list of notices.
    Action<> OnEnqueue;

private:
    void Collect(const Ptr<Model>& response);

    std::deque<Ptr<SubNotificationModel>> m_Notifications;
};

/// Asks for notices while the player is idle: `Interval` seconds after the last successful answer, unless a request
/// that locks the UI has gone out since.
class SubNotificationPollingService : public Component {
public:
    float Interval = 10;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void UpdateStep() override;
    void RestartCountdown() { m_RequestWait = Interval; }
    void StopCountdown() { m_RequestWait = std::numeric_limits<float>::max(); }

    float m_RequestWait = 0;
};

} // namespace Velk
