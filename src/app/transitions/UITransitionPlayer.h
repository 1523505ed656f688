#pragma once

#include "app/transitions/UITransitionOperation.h"
#include "engine/ui/events/StoredEvent.h"

namespace Velk {

/// Shows and hides its own object. A show or hide asked for before it has started builds its animations first, so
/// an object that was just activated plays at once.
class UITransitionPlayer : public Component {
public:
    /// Builds the animations that are not built yet, taking the object's present values as their base.
    void Initialize();

    RoutineHandle PlayShow() {
        Initialize();
        return Play(m_ShowAnimation);
    }
    RoutineHandle PlayHide() {
        Initialize();
        return Play(m_HideAnimation);
    }
    /// Cuts a running play off, without an event. An inactive object jumps to the end. None changes nothing.
    RoutineHandle Play(const Ptr<UITransitionOperationBehaviourSet>& animation);

    /// Whether the layout's UITransitionAnimationController leaves it alone.
    bool IsIndependent() const { return m_IsIndependent; }
    bool IsPlaying() const { return m_IsPlaying; }
    bool IsHideAnimation() const { return static_cast<bool>(m_HideAnimation); }

    /// A play ended, or was cut off by disabling.
    StoredEvent<> OnComplete;

protected:
    void WhenStarted() override { Initialize(); }
    void WhenDisabled() override;

private:
    VELK_REFLECT(UITransitionPlayer);

    Routine PlayRoutine(Ptr<UITransitionOperationBehaviourSet> animation);
    void StopPlay();

    Ptr<UITransitionOperationSet> m_Show;
    Ptr<UITransitionOperationSet> m_Hide;
    bool m_IsIndependent = false;

    Ptr<UITransitionOperationBehaviourSet> m_ShowAnimation;
    Ptr<UITransitionOperationBehaviourSet> m_HideAnimation;
    RoutineHandle m_PlayCoroutine;
    bool m_IsPlaying = false;
};

/// Starts its players together and tells when all have finished.
class UITransitionGroup : public Component {
public:
    RoutineHandle PlayShow() { return Start(Show()); }
    RoutineHandle PlayHide() { return Start(Hide()); }
    Routine Show() { return PlayAll(&UITransitionPlayer::PlayShow); }
    Routine Hide() { return PlayAll(&UITransitionPlayer::PlayHide); }

    StoredEvent<> OnComplete;

private:
    VELK_REFLECT(UITransitionGroup);

    RoutineHandle Start(const Routine& routine);
    Routine PlayAll(RoutineHandle (UITransitionPlayer::*play)());

    std::vector<Handle<UITransitionPlayer>> m_Players;
};

} // namespace Velk
