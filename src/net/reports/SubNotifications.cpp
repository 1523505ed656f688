/*
 * Queues the notices found in successful answers and polls for more when the player is idle. Both
 * classes hang on NetworkManager's events: the queue reads each successful answer, and the poller
 * restarts its countdown on one and halts it before a request that locks the input.
 */
#include "net/reports/SubNotifications.h"

#include "data/boot/CommonResourceModel.h"
#include "engine/core/Clock.h"
#include "net/endpoints/UserApis.h"
#include "net/session/NetworkManager.h"
#include "net/session/NetworkShell.h"

namespace Velk {

SubNotificationQueue::SubNotificationQueue(NetworkManager& networkManager) {
    networkManager.OnSuccess.Add(this, &SubNotificationQueue::Collect);
}

void SubNotificationQueue::Collect(const Ptr<Model>& response) {
    if (!response->CommonResource || response->CommonResource->SubNotifications.IsAbsent()) {
        return;
    }
    const auto& notices = response->CommonResource->SubNotifications;
    m_Notifications.insert(m_Notifications.end(), notices.begin(), notices.end());
    // A list that is present but empty raises the event too, so a listener should check Count
    // before it calls Dequeue.
    OnEnqueue();
}

Ptr<SubNotificationModel> SubNotificationQueue::Dequeue() {
    if (m_Notifications.empty()) {
        throw InvalidOperationException("There is no notice in the queue.");
    }
    Ptr<SubNotificationModel> oldest = std::move(m_Notifications.front());
    m_Notifications.pop_front();
    return oldest;
}

void SubNotificationPollingService::WhenStarted() {
    RestartCountdown();
    NetworkManager::I()->OnBeforeSend.Add(this, [this](const auto&) { StopCountdown(); });
    NetworkManager::I()->OnSuccess.Add(this, [this](const auto&) { RestartCountdown(); });
}

void SubNotificationPollingService::WhenDestroyed() {
    if (NetworkManager::IsValid()) {
        NetworkManager::I()->OnBeforeSend.RemoveAll(this);
        NetworkManager::I()->OnSuccess.RemoveAll(this);
    }
}

void SubNotificationPollingService::UpdateStep() {
    if (NetworkShell::Current()->IsMultiplay()) {
        return;
    }
    m_RequestWait -= Clock::DeltaTime();
    if (m_RequestWait < 0) {
        // The countdown is parked at the largest float, where subtracting a frame's time changes
        // nothing, so a poll that fails is not repeated until some request succeeds.
        StopCountdown();
        NetworkManager::I()->Request(Make<UserReceiveSubNotificationApi>(), false);
    }
}

} // namespace Velk
