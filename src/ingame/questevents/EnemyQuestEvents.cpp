/*
 * Runs the quest events that pop, swap and watch enemies or watch the player's hit points. OnEnter
 * starts a coroutine on EnemyManager or QuestEventManager and keeps its handle; the coroutine, a
 * manager callback or a timer then leads to CompleteEvent, and OnExit stops what is still pending.
 * A coroutine that completes its event clears its own handle first, so clean-up reached from there
 * does not stop the routine that is still running.
 */
#include "ingame/questevents/EnemyQuestEvents.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "combat/boss/BossBattle.h"
#include "combat/boss/BossBattleController.h"
#include "combat/status/CharacterStatus.h"
#include "data/maps/MapGenerateRecords.h"
#include "framework/futures/Future.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/questevents/QuestEventManager.h"

namespace Velk {

VELK_REGISTER(WaitEnemyPopDefeatQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::WaitEnemyPopDefeat, "敵出現＆撃破待ち", 502});
}
VELK_REGISTER(WaitBelowEnemyHpQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::WaitBelowEnemyHp, "敵HP低下待ち", 503});
}
VELK_REGISTER(ChangeEnemyQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::ChangeEnemy, "敵切り替え", 504});
}
VELK_REGISTER(WaitBelowPlayerHpQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::WaitBelowPlayerHp, "プレイヤーHP低下待ち", 505});
}
namespace {

constexpr float PERCENT = 100;

/// A share that equals the limit counts as below it.
bool IsAtOrBelow(const Handle<Character>& character, int32_t belowHpRate) {
    // No character or no status gives false, so an enemy that is gone cannot satisfy a wait.
    // HpRate() is scaled to a percentage: 0.25 becomes 25 and meets a limit of 25, while 0.5
    // becomes 50 and does not.
    const Ptr<CharacterStatus> status = character ? character->Status() : nullptr;
    return status && status->HpRate() * PERCENT <= static_cast<float>(belowHpRate);
}

Handle<Character> CurrentPlayer() {
    return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
}

} // namespace

void WaitEnemyPopDefeatQuestEvent::OnEnter() {
    if (EnemyManager::IsValid())
        m_Routine = EnemyManager::I()->StartRoutine(PopAndListen());
}

// The listener is added only once the pop has finished, and the flag records it, so an exit during
// the pop has nothing to remove.
Routine WaitEnemyPopDefeatQuestEvent::PopAndListen() {
    co_await EnemyManager::I()->EventEnemyGroupPop(Param->EnemyGroupId, {});
    EnemyManager::I()->onDeadEnemyGroup.Add(this, &WaitEnemyPopDefeatQuestEvent::OnDefeatEnemyGroup);
    m_IsOnDefeatEnemy = true;
}

// Deaths of other groups arrive through the same event and are skipped. Listener and flag are
// cleared before completion, so a later OnExit does not remove the listener a second time.
void WaitEnemyPopDefeatQuestEvent::OnDefeatEnemyGroup(const Ptr<EnemyGroupState>& group) {
    if (!group || !group->EnemyGroupModel || group->EnemyGroupModel->No != Param->EnemyGroupId)
        return;
    EnemyManager::I()->onDeadEnemyGroup.Remove(this, &WaitEnemyPopDefeatQuestEvent::OnDefeatEnemyGroup);
    m_IsOnDefeatEnemy = false;
    CompleteEvent();
}

void WaitEnemyPopDefeatQuestEvent::OnExit() {
    std::exchange(m_Routine, nullptr).Stop();
    if (std::exchange(m_IsOnDefeatEnemy, false) && EnemyManager::IsValid())
        EnemyManager::I()->onDeadEnemyGroup.Remove(this, &WaitEnemyPopDefeatQuestEvent::OnDefeatEnemyGroup);
}

void WaitBelowEnemyHpQuestEvent::OnEnter() {
    // The targets are fixed at entry: an enemy that joins the group later is not watched.
    if (EnemyManager::IsValid())
        m_TargetEnemyList = EnemyManager::I()->GetGroupEnemyList(Param->GroupId, Param->EnemyId);
    if (m_TargetEnemyList.empty()) {
        VELK_LOG_ERROR(Log(), "[{0}] 対象となる敵グループの敵が見つかりませんでした。GroupId={1}",
                       "Velk.WaitBelowEnemyHpQuestEvent", Param->GroupId);
        return;
    }
    m_Routine = QuestEventManager::I()->StartRoutine(Watch());
}

Routine WaitBelowEnemyHpQuestEvent::Watch() {
    while (true) {
        for (auto enemy = m_TargetEnemyList.rbegin(); enemy != m_TargetEnemyList.rend(); ++enemy) {
            if (IsAtOrBelow(*enemy, Param->BelowHpRate)) {
                // Clearing the list invalidates the iterator of the loop around it, so the routine
                // has to return without another step.
                m_TargetEnemyList.clear();
                m_Routine = nullptr;
                CompleteEvent();
                co_return;
            }
        }
        co_await NextFrame();
    }
}

void WaitBelowEnemyHpQuestEvent::OnExit() {
    m_TargetEnemyList.clear();
    std::exchange(m_Routine, nullptr).Stop();
}

void ChangeEnemyQuestEvent::OnEnter() {
    if (EnemyManager::IsValid())
        m_Routine = EnemyManager::I()->StartRoutine(Change());
}

// The order is pop, start the new bosses, remove the old ones, erase, fade in. The new groups must
// be out before GetGroupEnemyList can supply the boss battles with their enemies.
Routine ChangeEnemyQuestEvent::Change() {
    const Handle<EnemyManager> enemies = EnemyManager::I();
    co_await enemies->EventEnemyGroupPop(std::vector<int32_t>(Param->PopGroupIds.begin(), Param->PopGroupIds.end()));
    if (Param->IsBossSituation) {
        // Each popped group gets a boss battle of its own, started without an encounter direction.
        for (const int32_t groupNo : Param->PopGroupIds)
            BossBattle::Create(enemies->GetGroupEnemyList(groupNo, 0))
                ->SetEncountDirectionType(BossBattle::EncountDirectionType::None)
                ->Start();
    }
    if (!Param->EraseGroupIds.empty()) {
        const Ptr<BossBattleController> boss = InGameManager::IsValid() && InGameManager::I()->Situation()
                                                   ? InGameManager::I()->Situation()->BossBattle()
                                                   : nullptr;
        // The old bosses leave the boss battle before their groups are erased, while the manager
        // can still list them. Outside a boss situation the groups are just erased.
        if (Param->IsBossSituation && boss) {
            for (const int32_t groupNo : Param->EraseGroupIds) {
                const auto group = enemies->GetGroupEnemyList(groupNo, 0);
                for (auto enemy = group.rbegin(); enemy != group.rend(); ++enemy)
                    boss->Remove(*enemy, BOSS_MUSIC_FADE_TIME);
            }
        }
        enemies->EventEnemyGroupErase(std::vector<int32_t>(Param->EraseGroupIds.begin(), Param->EraseGroupIds.end()));
    }
    if (Param->IsFadeIn && UIManager::IsValid() && UIManager::I()->Fade()) {
        const Handle<UIFade> fade = UIManager::I()->Fade();
        // The hold on the black screen is lifted first; the fade-in runs, and is waited for, only
        // if the screen is still faded out.
        fade->SetIsFadeOutKeep(false);
        if (fade->IsFadeOut()) {
            const auto faded = Make<Future<>>();
            // The lambda holds a bare pointer, so the future stays alive through the Ptr in this
            // coroutine and the one passed along with the callback.
            fade->In({faded, [faded = faded.Get()] { faded->Success(); }}, FADE_IN_TIME);
            co_await faded;
        }
    }
    m_Routine = nullptr;
    CompleteEvent();
}

void ChangeEnemyQuestEvent::OnExit() {
    std::exchange(m_Routine, nullptr).Stop();
}

void WaitBelowPlayerHpQuestEvent::OnEnter() {
    const Handle<Character> player = CurrentPlayer();
    // Kept so that a player who enters already below the limit does not complete the event at
    // once. With a limit of 30, entering at 200 of 1000 HP waits although 20 is below 30; a hit to
    // 180 completes it.
    m_StartPlayerHP = player && player->Status() ? player->Status()->Hp() : 0;
    m_Routine = QuestEventManager::I()->StartRoutine(Watch());
    if (Param->TimeOutTime > 0)
        m_TimeOutTimerId = QuestEventManager::I()->AddEventTimer(Param->TimeOutTime, {this, [this] { OnTimeOut(); }});
}

Routine WaitBelowPlayerHpQuestEvent::Watch() {
    while (true) {
        // The current player may have changed since the entry.
        const Handle<Character> player = CurrentPlayer();
        // The comparison is with the HP at entry, whoever held it, so switching to a character
        // with another HP value at or below the limit also completes the event.
        if (player && player->Status() && player->Status()->Hp() != m_StartPlayerHP &&
            IsAtOrBelow(player, Param->BelowHpRate)) {
            m_Routine = nullptr;
            OnCompleteEvent();
            co_return;
        }
        co_await NextFrame();
    }
}

// The timer has already fired, so its id is zeroed first and Release does not delete it. Release
// then stops the watch, which could otherwise complete the event again.
void WaitBelowPlayerHpQuestEvent::OnTimeOut() {
    m_TimeOutTimerId = 0;
    Release();
    CompleteEvent();
}

void WaitBelowPlayerHpQuestEvent::OnCompleteEvent() {
    Release();
    CompleteEvent();
}

// Shared by exit, time-out and completion. It leaves handle and id empty, so running it repeatedly
// does no harm.
void WaitBelowPlayerHpQuestEvent::Release() {
    std::exchange(m_Routine, nullptr).Stop();
    if (m_TimeOutTimerId != 0 && QuestEventManager::IsValid())
        QuestEventManager::I()->DeleteEventTimer(m_TimeOutTimerId);
    m_TimeOutTimerId = 0;
}

} // namespace Velk
