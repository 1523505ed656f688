#pragma once

#include "engine/core/Action.h"
#include "ingame/popups/InAppNotificationEntry.h"

namespace Velk {

class SubNotificationQueue;
struct SubNotificationModel;

/// The notifications that wait for the banner, from the game's own events and from the server's notices. Farm updates
/// are held apart: only the latest is kept, and it waits until a farm screen lets it through.
class InAppNotificationQueue final : public Object {
public:
    /// The entry type that shows a server notice.
    static InAppNotificationType TypeOf(const SubNotificationModel& notice);

    /// A farm update is dropped while the player has switched farm notifications off.
    void Add(Ptr<InAppNotificationEntry> entry);
    /// The next deliverable entry, or none. Queued entries come before the farm update.
    Ptr<InAppNotificationEntry> Dequeue();
    /// The queued entries, and the farm update if it may be delivered.
    int Count() const;
    /// Whether a farm update is held, deliverable or not.
    int FarmUpdateCount() const { return m_LatestFarmUpdate ? 1 : 0; }
    bool IsForwardFarmUpdate() const { return m_ForwardFarmUpdate || !IsEnabledFarmUpdateBuffering; }

    void SetFarmUpdateBuffering(bool enable);
    /// Lets the held farm update through once; later ones are held again.
    void ForwardFarmUpdate();
    /// Replaces the held farm update, whatever the settings, and tells nobody.
    void AddFarmUpdate(Ptr<InAppNotificationEntry> entry) { m_LatestFarmUpdate = std::move(entry); }

    /// Takes what the server's queue holds, now and whenever it receives more.
    void SetSubNotificationQueue(Ptr<SubNotificationQueue> queue);

    /// Something became deliverable.
    Action<> OnEnqueue;
    /// While true, the farm update waits. Writing it has no further effect.
    bool IsEnabledFarmUpdateBuffering = true;

private:
    void ImportSubNotifications();

    std::deque<Ptr<InAppNotificationEntry>> m_Entries;
    Ptr<InAppNotificationEntry> m_LatestFarmUpdate;
    bool m_ForwardFarmUpdate = false;
    Ptr<SubNotificationQueue> m_SubNotificationQueue;
};

} // namespace Velk
