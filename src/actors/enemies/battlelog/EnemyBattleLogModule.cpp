/*
 * Counts the breaks and weak-point breaks of one character and adds them to the quest log when
 * that character's life ends. Module events raise the counters; death, removal by the manager,
 * detach, destroy and reset all lead to OnRelease, which stops listening and sends the totals.
 * Only a reset subscribes to the modules again.
 */
#include "actors/enemies/battlelog/EnemyBattleLogModule.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/Dead.h"
#include "combat/damage/WeakPointModule.h"

namespace Velk {

void EnemyBattleLogModule::OnAttach(Character& character) {
    m_Character = &character;
    m_QuestBattleLog = {};
    SubscribeModules();
    if (EnemyManager::IsValid()) {
        EnemyManager::I()->onReleaseEnemy.Add(this, &EnemyBattleLogModule::OnRemove);
        m_IsSubscribedToManager = true;
    }
}

// Listens only to modules present at this moment, so one that appears later is not heard until the
// next reset.
void EnemyBattleLogModule::SubscribeModules() {
    if (!m_Character) {
        return;
    }
    CharacterOptionalModule& optional = m_Character->Optional();
    if (const Ptr<BreakModule>& breakModule = optional.Break.Module()) {
        breakModule->onBreakStart.Add(this, &EnemyBattleLogModule::UpdateBreakCount);
    }
    if (const Ptr<WeakPointModule>& weakPoint = optional.WeakPoint.Module()) {
        weakPoint->onBreakWeakMarker.Add(this, &EnemyBattleLogModule::IncreaseWeakPointBreakCount);
    }
    if (const Ptr<Dead> dead = m_Character->GetDead()) {
        dead->onActivate.Add(this, &EnemyBattleLogModule::OnRelease);
    }
}

// Mirrors SubscribeModules and needs m_Character still set, since the modules are reached through
// it.
void EnemyBattleLogModule::UnsubscribeModules() {
    if (!m_Character) {
        return;
    }
    CharacterOptionalModule& optional = m_Character->Optional();
    if (const Ptr<BreakModule>& breakModule = optional.Break.Module()) {
        breakModule->onBreakStart.Remove(this, &EnemyBattleLogModule::UpdateBreakCount);
    }
    if (const Ptr<WeakPointModule>& weakPoint = optional.WeakPoint.Module()) {
        weakPoint->onBreakWeakMarker.Remove(this, &EnemyBattleLogModule::IncreaseWeakPointBreakCount);
    }
    if (const Ptr<Dead> dead = m_Character->GetDead()) {
        dead->onActivate.Remove(this, &EnemyBattleLogModule::OnRelease);
    }
}

void EnemyBattleLogModule::UnsubscribeManager() {
    // The manager outlives every actor: a module that is gone must not stay among its listeners.
    if (m_IsSubscribedToManager && EnemyManager::IsValid()) {
        EnemyManager::I()->onReleaseEnemy.Remove(this, &EnemyBattleLogModule::OnRemove);
    }
    // Cleared even when the manager is already gone, which makes a second call do nothing.
    m_IsSubscribedToManager = false;
}

void EnemyBattleLogModule::UpdateBreakCount() {
    const Ptr<BreakModule> breakModule = m_Character ? m_Character->Optional().Break.Module() : nullptr;
    if (breakModule) {
        // One break per break start of this life, whatever the module counted in earlier lives.
        ++m_QuestBattleLog.TotalBreakCount;
    }
}

void EnemyBattleLogModule::IncreaseWeakPointBreakCount() {
    ++m_QuestBattleLog.TotalWeakPointBreakCount;
}

// The manager reports released enemies in general, so the unique id picks out this module's own
// character. A null slot or one without an enemy is ignored.
void EnemyBattleLogModule::OnRemove(const Ptr<EnemyPopState>& slot,
                                    const Handle<DeadMountMonsterGimmickObject>& /*mergePoint*/) {
    const Handle<Character> released = slot ? slot->Enemy : nullptr;
    if (m_Character && released && released->UniqueId() == m_Character->UniqueId()) {
        OnRelease();
    }
}

// May run several times for one life. If death sends 2 breaks, the removal that follows finds zero
// counts and sends nothing.
void EnemyBattleLogModule::OnRelease() {
    UnsubscribeModules();
    SendLog();
}

void EnemyBattleLogModule::SendLog() {
    if (m_QuestBattleLog.TotalBreakCount <= 0 && m_QuestBattleLog.TotalWeakPointBreakCount <= 0) {
        return;
    }
    QuestLogSaveData::AddAndSaveTotalBattleCount(m_QuestBattleLog);
    // Zeroed after saving, or the next release would add the same totals again.
    m_QuestBattleLog = {};
}

void EnemyBattleLogModule::OnDetach() {
    OnRelease();
    UnsubscribeManager();
    // Cleared last, because OnRelease would otherwise return early from unsubscribing and leave
    // the handlers registered.
    m_Character = nullptr;
}

void EnemyBattleLogModule::OnDestroy() {
    OnRelease();
    UnsubscribeManager();
}

// Closes the finished life before listening for the next one. Releasing first removes the old
// handlers, so they are not registered on top of themselves. The manager subscription carries on
// unchanged.
void EnemyBattleLogModule::OnReset() {
    OnRelease();
    SubscribeModules();
}

} // namespace Velk
