/*
 * Collects notifications for the banner from direct calls to Add and from the server's queue,
 * whose notices are converted and sent through the same Add. Ordinary entries wait in order of
 * arrival, while a farm update sits in a single slot that opens when buffering is off or a
 * one-time pass is set. OnEnqueue tells listeners that there is something to fetch with Dequeue.
 */
#include "outgame/notifications/InAppNotificationQueue.h"

#include "data/boot/CommonResourceModel.h"
#include "net/reports/SubNotifications.h"
#include "outgame/settings/IngameSaveData.h"

namespace Velk {

// Notice types without a banner type of their own show as Other.
InAppNotificationType InAppNotificationQueue::TypeOf(const SubNotificationModel& notice) {
    switch (notice.Type) {
    case SubNotificationType::SideQuestClear:
        return InAppNotificationType::SideQuestClear;
    case SubNotificationType::PartyInvite:
        return InAppNotificationType::InviteMultiDungeon;
    case SubNotificationType::FriendBreedingInvite:
        return InAppNotificationType::InviteFriendBreeding;
    case SubNotificationType::FarmUpdate:
        return InAppNotificationType::FarmUpdate;
    case SubNotificationType::BreederMissionComplete:
        return InAppNotificationType::BreederMissionComplete;
    default:
        return InAppNotificationType::Other;
    }
}

void InAppNotificationQueue::Add(Ptr<InAppNotificationEntry> entry) {
    if (entry->Type == InAppNotificationType::FarmUpdate) {
        if (!IngameSaveData::FarmProgressNotificationEnabled()) {
            return;
        }
        // Overwrites the update held before: of two in a row, just the second is shown.
        m_LatestFarmUpdate = std::move(entry);
        // Held back without a word to listeners; switching buffering off announces it later.
        if (IsEnabledFarmUpdateBuffering) {
            return;
        }
    } else {
        m_Entries.push_back(std::move(entry));
    }
    OnEnqueue();
}

Ptr<InAppNotificationEntry> InAppNotificationQueue::Dequeue() {
    if (!m_Entries.empty()) {
        Ptr<InAppNotificationEntry> oldest = std::move(m_Entries.front());
        m_Entries.pop_front();
        return oldest;
    }
    if (!IsForwardFarmUpdate() || !m_LatestFarmUpdate) {
        return nullptr;
    }
    // The pass is used up by this delivery, so with buffering on the next update waits again.
    m_ForwardFarmUpdate = false;
    return std::exchange(m_LatestFarmUpdate, nullptr);
}

// With two queued entries and a held farm update this gives 2 while the update must wait and 3
// once it may go.
int InAppNotificationQueue::Count() const {
    const bool farmUpdateWaits = m_LatestFarmUpdate && IsForwardFarmUpdate();
    return static_cast<int>(m_Entries.size()) + (farmUpdateWaits ? 1 : 0);
}

void InAppNotificationQueue::SetFarmUpdateBuffering(bool enable) {
    IsEnabledFarmUpdateBuffering = enable;
    // A pass with nothing to deliver is withdrawn, or it would let a later update through. If an
    // update is still held the pass stays, and ForwardFarmUpdate depends on that.
    if (enable && !m_LatestFarmUpdate) {
        m_ForwardFarmUpdate = false;
    } else if (!enable && m_LatestFarmUpdate) {
        m_ForwardFarmUpdate = true;
        OnEnqueue();
    }
}

// The first call sets the pass and announces the held update; the second restores buffering but
// leaves the pass until the update is fetched. With nothing held, no pass remains.
void InAppNotificationQueue::ForwardFarmUpdate() {
    SetFarmUpdateBuffering(false);
    SetFarmUpdateBuffering(true);
}

// The old queue is unsubscribed before it is let go. A new one is emptied at once, because notices
// that arrived before the subscription raise no event here.
void InAppNotificationQueue::SetSubNotificationQueue(Ptr<SubNotificationQueue> queue) {
    if (m_SubNotificationQueue) {
        m_SubNotificationQueue->OnEnqueue.Remove(this, &InAppNotificationQueue::ImportSubNotifications);
    }
    m_SubNotificationQueue = std::move(queue);
    if (m_SubNotificationQueue) {
        m_SubNotificationQueue->OnEnqueue.Add(this, &InAppNotificationQueue::ImportSubNotifications);
        ImportSubNotifications();
    }
}

void InAppNotificationQueue::ImportSubNotifications() {
    while (m_SubNotificationQueue->Count() > 0) {
        const Ptr<SubNotificationModel> notice = m_SubNotificationQueue->Dequeue();
        // The notice itself goes along as the entry's parameter, for contents that need more than
        // the text.
        Add(Make<InAppNotificationEntry>(TypeOf(*notice), notice->Text, notice));
    }
}

} // namespace Velk
