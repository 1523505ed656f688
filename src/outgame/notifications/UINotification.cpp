/*
 * Shows queued notifications one at a time: Run takes an entry, Show fills the matching view and
 * plays its clip, and the clip's end leads back to Run for the next. Enqueueing, unlocking and
 * setting a queue call Run too, which does nothing while the lock is held, an entry is on screen
 * or no queue is set. Entries that arrive in the meantime stay in the queue.
 */
#include "outgame/notifications/UINotification.h"

#include "app/animation/SimpleAnimationController.h"
#include "outgame/notifications/InAppNotificationQueue.h"

namespace Velk {

VELK_REGISTER(UINotification) {
    VELK_FIELDS(m_AnimationController, m_AnimationKey, m_SideQuestClearView, m_MissionClearView, m_FastTravelView,
                m_FarmUpdateView, m_MultiInviteView, m_BreederMissionView, m_OtherView);
}

Routine UINotification::Init() {
    const auto* entry = SimpleAnimationEntry::Find(m_AnimationController->Entries(), m_AnimationKey);
    if (entry && entry->clip) {
        m_AnimationController->Player()->Set(entry->clip, 0);
    }
    co_return;
}

void UINotification::SetInAppNotificationQueue(Ptr<InAppNotificationQueue> queue) {
    // Without the removal the previous queue would go on calling Run here.
    if (m_Entries) {
        m_Entries->OnEnqueue.Remove(this, &UINotification::Run);
    }
    m_Entries = std::move(queue);
    m_Entries->OnEnqueue.Add(this, &UINotification::Run);
    Run();
}

int UINotification::CurrentQueueCount() const {
    return m_Entries ? m_Entries->Count() : 0;
}

void UINotification::Run() {
    if (m_Locker->IsLocked() || m_IsShowing || !m_Entries) {
        return;
    }
    if (m_Entries->Count() < 1) {
        OnUpdate(std::nullopt);
        return;
    }
    const Ptr<InAppNotificationEntry> entry = m_Entries->Dequeue();
    Show(*entry);
    OnUpdate(entry->Type);
}

void UINotification::Show(const InAppNotificationEntry& entry) {
    for (const auto* view : {&m_SideQuestClearView, &m_MissionClearView, &m_FastTravelView, &m_FarmUpdateView,
                             &m_MultiInviteView, &m_BreederMissionView, &m_OtherView}) {
        if (*view) {
            (*view)->SetActive(false);
        }
    }
    const Handle<SceneObject> view = ViewOf(entry.Type);
    if (view) {
        view->SetActive(true);
    }
    const Handle<INotificationContent> content = view ? view->GetComponent<INotificationContent>() : nullptr;
    // An entry whose type has no view, or whose view has no content, is dropped. m_IsShowing is
    // still false at this point, so Run can go straight on to the next one.
    if (!content) {
        Run();
        return;
    }

    content->Setup(entry.Type, entry.Message);
    if (auto* needsParameter = dynamic_cast<IRequireParamNotification*>(&*content)) {
        needsParameter->SetupParam(entry.Parameter);
    }
    const auto* ownKey = dynamic_cast<const IHasUniqueAnimationKey*>(&*content);
    // Set before Play, so that a Run call from then on leaves its entry queued until EndShowing.
    m_IsShowing = true;
    m_AnimationController->Play(ownKey ? ownKey->GetAnimationKey() : m_AnimationKey,
                                SimpleAnimationPlayer::DEFAULT_FADE, 1, {this, &UINotification::EndShowing});
}

void UINotification::EndShowing() {
    // Cleared first, or Run would return at once. If the lock is held by now, the next entry waits
    // for the unlock.
    m_IsShowing = false;
    Run();
}

Handle<SceneObject> UINotification::ViewOf(InAppNotificationType type) const {
    switch (type) {
    case InAppNotificationType::SideQuestClear:
        return m_SideQuestClearView;
    case InAppNotificationType::MissionClear:
        return m_MissionClearView;
    case InAppNotificationType::FastTravelActivate:
        return m_FastTravelView;
    case InAppNotificationType::InviteMultiDungeon:
        return m_MultiInviteView;
    // Friend breeding invitations share the farm view.
    case InAppNotificationType::InviteFriendBreeding:
    case InAppNotificationType::FarmUpdate:
        return m_FarmUpdateView;
    case InAppNotificationType::BreederMissionComplete:
        return m_BreederMissionView;
    case InAppNotificationType::Other:
        return m_OtherView;
    default:
        return nullptr;
    }
}

void UINotification::WhenDestroyed() {
    // The queue is shared and may outlive the window, so its callback has to go first.
    if (m_Entries) {
        m_Entries->OnEnqueue.Remove(this, &UINotification::Run);
    }
    UIWindowBase::WhenDestroyed();
}

} // namespace Velk
