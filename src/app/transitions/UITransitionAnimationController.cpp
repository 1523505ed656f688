/*
 * Plays an object's show, hide and named clips, the first two together with the transition players
 * under it. The first play finds or adds the animation player and gathers the transitions, and
 * later plays reuse both. Show and hide start everything at once and hand back a routine that
 * waits for the end; a named clip plays alone and gives its own handle.
 */
#include "app/transitions/UITransitionAnimationController.h"

#include "app/animation/SimpleAnimationPlayer.h"
#include "app/transitions/UITransitionPlayer.h"

namespace Velk {

VELK_REGISTER(UITransitionAnimationController) {
    VELK_FIELDS(m_ShowEntry, m_HideEntry, m_ExtendedEntries);
}

std::vector<Handle<UITransitionPlayer>> UITransitionAnimationController::CollectTransitions(const SceneObject& root) {
    // Inactive objects are searched too, because the list is kept and they may be active by a
    // later play.
    auto players = root.GetComponentsInChildren<UITransitionPlayer>(Inactive::Include);
    // Independent players are dropped, so show and hide neither start them nor wait for them.
    std::erase_if(players, [](const auto& player) { return player->IsIndependent(); });
    return players;
}

// Calling it again gathers the players anew, which is needed after the hierarchy changes: the
// check before each play is satisfied once an animation player is known.
void UITransitionAnimationController::Initialize() {
    m_AnimationPlayer = GetSceneObject()->GetOrAddComponent<SimpleAnimationPlayer>();
    m_Players = CollectTransitions(*GetSceneObject());
}

Routine UITransitionAnimationController::PlayShow() {
    return Play(m_ShowEntry, &UITransitionPlayer::PlayShow);
}

Routine UITransitionAnimationController::PlayHide() {
    return Play(m_HideEntry, &UITransitionPlayer::PlayHide);
}

RoutineHandle UITransitionAnimationController::PlayEx(const std::string& name) {
    const auto* entry = SimpleAnimationEntry::Find(m_ExtendedEntries, name);
    // An unknown name plays nothing and gives an empty handle.
    return entry ? PlayAnimation(*entry) : nullptr;
}

RoutineHandle UITransitionAnimationController::PlayEx(const std::string& name, float fadeTime, float speed) {
    const auto* entry = SimpleAnimationEntry::Find(m_ExtendedEntries, name);
    // The fade time and speed come from the caller, while the start position stays that of the
    // entry.
    return entry ? PlayAnimation({name, entry->clip, {fadeTime, speed, entry->config.StartPosition}}) : nullptr;
}

std::vector<SimpleAnimationEntry> UITransitionAnimationController::GetEntries() const {
    std::vector<SimpleAnimationEntry> entries{m_ShowEntry, m_HideEntry};
    // Show and hide are optional and left out when they have no clip; the extended entries follow
    // as they are.
    std::erase_if(entries, [](const SimpleAnimationEntry& entry) { return !entry.clip; });
    entries.insert(entries.end(), m_ExtendedEntries.begin(), m_ExtendedEntries.end());
    return entries;
}

void UITransitionAnimationController::GetAnimationClips(std::vector<Ptr<AnimationClip>>& results) const {
    for (const SimpleAnimationEntry& entry : GetEntries()) {
        results.push_back(entry.clip);
    }
}

void UITransitionAnimationController::EnsureInitialized() {
    if (!m_AnimationPlayer) {
        Initialize();
    }
}

RoutineHandle UITransitionAnimationController::PlayAnimation(const SimpleAnimationEntry& entry) {
    EnsureInitialized();
    return entry.PlayOn(*m_AnimationPlayer);
}

Routine UITransitionAnimationController::Play(const SimpleAnimationEntry& entry,
                                              RoutineHandle (UITransitionPlayer::*play)()) {
    // Must come before the loop, because on the first play this call is also what fills the list
    // of players.
    PlayAnimation(entry);
    for (const Handle<UITransitionPlayer>& player : m_Players) {
        if (player) {
            std::invoke(play, *player);
        }
    }
    // Clip and transitions have been started by now in either case; an inactive object only gives
    // nothing to wait for.
    return GetSceneObject()->IsActiveInHierarchy() ? WaitForPlayEnd() : nullptr;
}

Routine UITransitionAnimationController::WaitForPlayEnd() {
    // A clip makes no progress on an inactive object.
    co_await WaitWhile(
        [&] { return m_AnimationPlayer && m_AnimationPlayer->IsPlaying() && GetSceneObject()->IsActiveInHierarchy(); });
    // Walks a copy, since gathering the players again during a wait would replace the list under
    // the loop. Waiting in turn costs no extra time, as they all run already: players of 0.2 and
    // 0.5 seconds are done after 0.5.
    for (const Handle<UITransitionPlayer>& player : std::vector(m_Players)) {
        co_await WaitWhile([&] { return player && player->IsPlaying(); });
    }
}

} // namespace Velk
