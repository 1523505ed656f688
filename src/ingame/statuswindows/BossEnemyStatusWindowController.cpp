/*
 * Builds status windows for threat enemies, tears each one down when its enemy resets or dies, and
 * picks the one to highlight. A ThreatEnemyBattle ties enemy and window together and sits in a map
 * under the enemy's UniqueId, while the windows also stand in a list that the highlight, pause and
 * icon loops walk. The end of a battle travels from the enemy's event through its
 * ThreatEnemyBattle back to UnRegisterTargetCharacter. The highlight follows the lock-on first and
 * the plain target second, and both paths pass over a pending window.
 */
#include "ingame/statuswindows/BossEnemyStatusWindowController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/party/PlayerUnit.h"
#include "actors/players/BattleModule.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "combat/boss/BossBattleSituation.h"
#include "ingame/statuswindows/StatusWindowUtility.h"
#include "ingame/statuswindows/UIBossEnemyStatusWindow.h"

namespace Velk {

namespace {

// Activity is read through the hierarchy, so a living enemy under a switched-off parent does not
// count as shown.
bool IsShownAlive(const Character& target) {
    return !target.IsDead() && target.GetSceneObject()->IsActiveInHierarchy();
}

bool HasEnabledPopState(const Character& target) {
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(target);
    // An enemy placed without the population (a test, a scripted scene) counts as appeared.
    return !parameter || !parameter->PopState || parameter->PopState->IsEnable();
}

} // namespace

BossEnemyStatusWindowController::ThreatEnemyBattle::ThreatEnemyBattle(const Handle<Character>& target,
                                                                      Action<Handle<Character>> unregister,
                                                                      const Handle<UIBossEnemyStatusWindow>& window)
    : Target(target), StatusWindow(window), m_UnregisterTargetCharacter(std::move(unregister)) {
    // Reset and death both lead to OnEnd, so whichever comes first ends the binding.
    target->onReset.Add(this, &ThreatEnemyBattle::OnEnd);
    target->onDied.Add(this, &ThreatEnemyBattle::OnEnd);
    // Tells the current player's battle module which boss it faces. Without a manager, a player or
    // that module only this step is left out, and the binding still works.
    if (CharacterManager::IsValid())
        if (const Handle<Character> player = CharacterManager::I()->CurrentPlayerCharacter())
            if (const Ptr<BattleModule>& battle = player->Optional().BattleModule.Module())
                battle->SetBossBattle(target);
}

void BossEnemyStatusWindowController::ThreatEnemyBattle::OnEnd() {
    // The unregistering drops the controller's hold on this.
    const Ptr<ThreatEnemyBattle> self = this;
    const Handle<Character> target = Target;
    m_UnregisterTargetCharacter(target);
    // When the map held this battle, the unregistering has already detached it through Dispose;
    // the repeat covers an enemy that had no entry. Clearing Target afterwards turns a later
    // Dispose into a no-op.
    StopListening();
    Target = nullptr;
}

// The events are reached through Target, so an empty one leaves nothing to detach from.
void BossEnemyStatusWindowController::ThreatEnemyBattle::StopListening() {
    if (!Target)
        return;
    Target->onReset.RemoveAll(this);
    Target->onDied.RemoveAll(this);
}

void BossEnemyStatusWindowController::ThreatEnemyBattle::Dispose() {
    StopListening();
}

BossEnemyStatusWindowController::~BossEnemyStatusWindowController() {
    StopListeningToLockOn();
}

void BossEnemyStatusWindowController::RegisterTargetCharacter(const Handle<Character>& target,
                                                              const Ptr<BossBattleSituation>& situation,
                                                              Func<Handle<SceneObject>()> create) {
    if (!target)
        return;
    // An enemy already in the map never gets a second window, which makes repeated registration
    // harmless. At most its switched-off window comes back, and only while the enemy it shows is
    // alive and active.
    if (const auto found = m_BossDictionary.find(target->UniqueId()); found != m_BossDictionary.end()) {
        const Handle<UIBossEnemyStatusWindow>& window = found->second->StatusWindow;
        if (window && !window->GetSceneObject()->IsActiveSelf()) {
            const Handle<Character>& shown = window->Target();
            if (shown && IsShownAlive(*shown))
                window->SetEnabled(true);
        }
        return;
    }
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(*target);
    const bool questMark = m_IsDefeatBossQuest && parameter && parameter->IsBoss;
    // Every refusal comes before create() is called, so a rejected enemy leaves no scene object
    // behind.
    if (!StatusWindowUtility::IsThreatWindow(*target) || target->IsDead() || !HasEnabledPopState(*target) || !create)
        return;
    const Handle<SceneObject> object = create();
    const Handle<UIBossEnemyStatusWindow> window = object ? object->GetComponent<UIBossEnemyStatusWindow>() : nullptr;
    if (!window)
        return;
    window->SetTarget(target);
    window->SetEnabled(true);
    // A new window starts highlighted. The UpdateHighlight call below takes that back if another
    // enemy is locked on; with no locked enemy it returns early and the highlight stays.
    window->SetHighlight(true);
    window->SetActiveQuestTargetIcon(questMark);
    if (situation)
        ListenToSituation(window, situation);
    m_StatusWindowList.push_back(window);
    if (m_LockonTargetingSelecter)
        UpdateHighlight(m_LockonTargetingSelecter->CurrentLockOnEnemy());
    // The binding is made last, once the window is fully set up, because its constructor starts
    // listening for the events that tear the window down again.
    m_BossDictionary[target->UniqueId()] = Make<ThreatEnemyBattle>(
        target, Action<Handle<Character>>(this, [this](Handle<Character> boss) { UnRegisterTargetCharacter(boss); }),
        window);
}

// The window itself is the key of all three listeners, so they can be removed per window while
// others stay on the same situation.
void BossEnemyStatusWindowController::ListenToSituation(const Handle<UIBossEnemyStatusWindow>& window,
                                                        const Ptr<BossBattleSituation>& situation) {
    UIBossEnemyStatusWindow* owner = window.Get();
    situation->OnBattlePending.Add(owner, [owner] {
        owner->SetHighlight(false);
        owner->SetPending(true);
    });
    // SetPending has to run first, since the highlight is worked out from IsPending as it stands
    // after that call.
    situation->OnBattleActive.Add(owner, [owner] {
        owner->SetPending(false);
        owner->SetHighlight(!owner->IsPending);
    });
    // This lambda is stored in the situation's own event. A strong pointer here would make the
    // situation keep itself alive, so it is held weakly and pinned only for the call.
    const Weak<BossBattleSituation> weak = situation;
    situation->OnBattleInActive.Add(owner, [owner, weak] {
        if (const Ptr<BossBattleSituation> held = weak.Pin()) {
            held->OnBattlePending.RemoveAll(owner);
            held->OnBattleActive.RemoveAll(owner);
            held->OnBattleInActive.RemoveAll(owner);
        }
    });
}

// Sweeps out windows of vanished enemies first, so that happens even when boss is null or not
// registered.
void BossEnemyStatusWindowController::UnRegisterTargetCharacter(const Handle<Character>& boss) {
    RefreshThreatEnemyBattle();
    if (!boss)
        return;
    const auto found = m_BossDictionary.find(boss->UniqueId());
    if (found == m_BossDictionary.end())
        return;
    // The map may hold the last reference, so this one keeps the battle alive past the erase for
    // the Dispose and the window handling below.
    const Ptr<ThreatEnemyBattle> battle = found->second;
    m_BossDictionary.erase(found);
    battle->Dispose();
    if (const Handle<UIBossEnemyStatusWindow> window = battle->StatusWindow) {
        std::erase(m_StatusWindowList, window);
        window->Dispose();
        Destroy(window->GetSceneObject());
    }
}

// An entry stays only while both its window and the enemy that window shows still exist.
void BossEnemyStatusWindowController::RefreshThreatEnemyBattle() {
    std::vector<int32_t> gone;
    for (const auto& [id, battle] : m_BossDictionary) {
        const Handle<UIBossEnemyStatusWindow>& window = battle->StatusWindow;
        if (window && window->Target())
            continue;
        if (window)
            std::erase(m_StatusWindowList, window);
        battle->Dispose();
        if (window)
            Destroy(window->GetSceneObject());
        gone.push_back(id);
    }
    // Erasing inside the loop above would invalidate the iterator it stands on, so the ids are
    // collected and removed afterwards.
    for (const int32_t id : gone)
        m_BossDictionary.erase(id);
}

Handle<UIBossEnemyStatusWindow> BossEnemyStatusWindowController::GetWindow(const Handle<Character>& target) const {
    if (!target)
        return nullptr;
    const auto found = m_BossDictionary.find(target->UniqueId());
    return found == m_BossDictionary.end() ? nullptr : found->second->StatusWindow;
}

// The selector's lambdas capture this controller, so they are taken off both when another unit
// takes over and at destruction.
void BossEnemyStatusWindowController::StopListeningToLockOn() {
    if (!m_LockonTargetingSelecter)
        return;
    m_LockonTargetingSelecter->onEnableLockOn.RemoveAll(this);
    m_LockonTargetingSelecter->onDisableLockOn.RemoveAll(this);
    m_LockonTargetingSelecter = nullptr;
}

// The old selector is released before the new one is fetched, so only the controlled unit's
// lock-on moves the highlight. A null unit leaves no selector, and the plain target then decides.
void BossEnemyStatusWindowController::OnChangePlayerUnit(const Ptr<PlayerUnit>& unit) {
    StopListeningToLockOn();
    const Handle<Character> player = unit ? unit->Player : nullptr;
    if (player)
        m_LockonTargetingSelecter = player->Optional().LockOnTargetingSelector.Module();
    if (m_LockonTargetingSelecter) {
        m_LockonTargetingSelecter->onEnableLockOn.Add(this,
                                                      [this](Handle<Character> enemy) { UpdateHighlight(enemy); });
        m_LockonTargetingSelecter->onDisableLockOn.Add(this, [this] { UnsetAllHighlight(); });
    }
    for (const Handle<UIBossEnemyStatusWindow>& window : m_StatusWindowList)
        window->UpdateStrongIcon(player);
}

bool BossEnemyStatusWindowController::IsLockedOn() const {
    return m_LockonTargetingSelecter && m_LockonTargetingSelecter->IsCurrentLockOn();
}

// While an enemy is locked on, a change of plain target is dropped here, not stored for later.
void BossEnemyStatusWindowController::SetPlayerTarget(const Handle<Character>& target) {
    if (!IsLockedOn())
        UpdateHighlight(target);
}

void BossEnemyStatusWindowController::UnSetPlayerTarget() {
    if (!IsLockedOn())
        UnsetAllHighlight();
}

// A null target changes nothing. A target without a window here takes the highlight off the
// windows that do have an enemy.
void BossEnemyStatusWindowController::UpdateHighlight(const Handle<Character>& target) {
    if (!target)
        return;
    for (const Handle<UIBossEnemyStatusWindow>& window : m_StatusWindowList)
        if (window->Target())
            window->SetHighlight(window->Target() == target && !window->IsPending);
}

// Does not clear every highlight, despite the name: the window with the highest sibling index
// keeps it unless it is pending. With indices 0, 2 and 1 the second window stays highlighted; if
// that one is pending, none is.
void BossEnemyStatusWindowController::UnsetAllHighlight() {
    Handle<UIBossEnemyStatusWindow> top;
    for (const Handle<UIBossEnemyStatusWindow>& window : m_StatusWindowList)
        if (!top || window->GetTransform()->SiblingIndex() > top->GetTransform()->SiblingIndex())
            top = window;
    for (const Handle<UIBossEnemyStatusWindow>& window : m_StatusWindowList)
        window->SetHighlight(window == top && !window->IsPending);
}

void BossEnemyStatusWindowController::Pause() {
    for (const Handle<UIBossEnemyStatusWindow>& window : m_StatusWindowList)
        window->Pause();
}

void BossEnemyStatusWindowController::Resume() {
    for (const Handle<UIBossEnemyStatusWindow>& window : m_StatusWindowList)
        window->Resume();
}

// Each battle stops listening before the map lets go of it, so a later reset or death of its enemy
// no longer reaches OnEnd.
void BossEnemyStatusWindowController::Clear() {
    for (const auto& [id, battle] : m_BossDictionary) {
        battle->Dispose();
        if (battle->StatusWindow)
            Destroy(battle->StatusWindow->GetSceneObject());
    }
    m_BossDictionary.clear();
}

} // namespace Velk
