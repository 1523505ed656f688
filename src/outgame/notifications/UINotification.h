#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "framework/core/Locker.h"
#include "outgame/notifications/INotificationContent.h"

namespace Velk {

class InAppNotificationQueue;
class SimpleAnimationController;
struct InAppNotificationEntry;

/// The banner of the system layer that shows the notification queue's entries one at a time, each with its clip.
/// Nothing new starts while a Suppress handle is held; the one on screen plays to its end.
class UINotification : public UIWindowBase, public ILockerHandler {
public:
    Routine Init() override;

    /// Holds new notifications back until the handle is disposed.
    Ptr<LockHandle> Suppress() { return m_Locker->HandledLock(); }
    /// Follows this queue in place of the previous one, and shows what it holds.
    void SetInAppNotificationQueue(Ptr<InAppNotificationQueue> queue);
    /// Shows the next entry, unless one is on screen or the banner is held back.
    void Run();
    int CurrentQueueCount() const;

    /// The type of each entry taken from the queue; none when the queue was found empty.
    Action<std::optional<InAppNotificationType>> OnUpdate;

private:
    VELK_REFLECT(UINotification);

    void WhenDestroyed() override;
    void OnLocked(Locker&) override {}
    void OnUnlocked(Locker&) override { Run(); }
    void Show(const InAppNotificationEntry& entry);
    void EndShowing();
    /// None for a type that has no view.
    Handle<SceneObject> ViewOf(InAppNotificationType type) const;

    Handle<SimpleAnimationController> m_AnimationController;
    std::string m_AnimationKey;
    Handle<SceneObject> m_SideQuestClearView;
    Handle<SceneObject> m_MissionClearView;
    Handle<SceneObject> m_FastTravelView;
    Handle<SceneObject> m_FarmUpdateView;
    Handle<SceneObject> m_MultiInviteView;
    Handle<SceneObject> m_BreederMissionView;
    Handle<SceneObject> m_OtherView;

    Ptr<Locker> m_Locker = Make<Locker>(this);
    Ptr<InAppNotificationQueue> m_Entries;
    bool m_IsShowing = false;
};

} // namespace Velk
