/*
 * Runs one show or hide at a time on an object and reports its end through OnComplete, while the
 * group starts several players and waits for them all. m_PlayCoroutine and m_IsPlaying describe
 * the current play, and StopPlay resets both before another begins.
 */
#include "app/transitions/UITransitionPlayer.h"

#include "app/transitions/UITransitionOperationBehaviour.h"

namespace Velk {

VELK_REGISTER(UITransitionPlayer) {
    VELK_FIELDS(m_Show, m_Hide, m_IsIndependent);
    VELK_STORED_EVENT(OnComplete);
    VELK_METHODS(PlayShow, PlayHide);
}

void UITransitionPlayer::Initialize() {
    const auto build = [&](const Ptr<UITransitionOperationSet>& set,
                           Ptr<UITransitionOperationBehaviourSet>& animation) {
        // An animation is built only once, since building it again after a play would take the
        // values left by that play as the new base.
        if (set && !animation) {
            animation = set->CreateBehaviourSet();
            animation->Initialize(*GetSceneObject());
        }
    };
    build(m_Show, m_ShowAnimation);
    build(m_Hide, m_HideAnimation);
}

RoutineHandle UITransitionPlayer::Play(const Ptr<UITransitionOperationBehaviourSet>& animation) {
    if (!animation) {
        return m_PlayCoroutine;
    }
    StopPlay();
    if (!GetSceneObject()->IsActiveInHierarchy()) {
        animation->Apply(animation->Length());
        return {};
    }

    // An empty animation completes inside the start, and its listeners may have begun the next play by then.
    const RoutineHandle started = StartRoutine(PlayRoutine(animation));
    if (started.IsRunning()) {
        m_PlayCoroutine = started;
    }
    return started;
}

void UITransitionPlayer::WhenDisabled() {
    // Whoever waits for the end still hears of a play that is cut off here. The flag keeps an idle
    // player from raising the event when it is disabled.
    if (m_IsPlaying) {
        StopPlay();
        OnComplete();
    }
}

Routine UITransitionPlayer::PlayRoutine(Ptr<UITransitionOperationBehaviourSet> animation) {
    m_IsPlaying = true;
    co_await animation->Play();
    // Both fields are cleared before the event, so a listener that begins the next play finds a
    // clean state, and its new handle is not overwritten afterwards.
    m_IsPlaying = false;
    m_PlayCoroutine = nullptr;
    OnComplete();
}

void UITransitionPlayer::StopPlay() {
    std::exchange(m_PlayCoroutine, {}).Stop();
    m_IsPlaying = false;
}

VELK_REGISTER(UITransitionGroup) {
    VELK_FIELDS(m_Players);
    VELK_STORED_EVENT(OnComplete);
    VELK_METHODS(PlayShow, PlayHide);
}

RoutineHandle UITransitionGroup::Start(const Routine& routine) {
    if (!GetSceneObject()->IsActiveInHierarchy()) {
        routine.Step(); // takes the inactive players to their ends
        return {};
    }
    return StartRoutine(routine);
}

Routine UITransitionGroup::PlayAll(RoutineHandle (UITransitionPlayer::*play)()) {
    for (const Handle<UITransitionPlayer>& player : m_Players) {
        std::invoke(play, *player);
    }
    for (const Handle<UITransitionPlayer>& player : m_Players) {
        // All players are already running, so the total is the longest play: with 0.3 and 0.2
        // seconds, the second wait finds its player finished. The handle is tested each time
        // because a player may be gone by then.
        co_await WaitWhile([&] { return player && player->IsPlaying(); });
    }
    OnComplete();
}

} // namespace Velk
