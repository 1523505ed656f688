/*
 * Keeps a battle record for each boss added and hands the records to the quest log when the battle
 * ends. OnAddBoss builds an entry whose subscriptions update Hp, damage and break count as the
 * boss fights. OnBattleEnd reads the timer begun by StartTime, stamps that one time on the
 * entries, saves them and empties the list. ForceFinishBattle releases the entries by hand first,
 * because weak-point results are otherwise gathered only when a boss dies.
 */
#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/WeakPointModule.h"
#include "combat/status/CharacterStatus.h"
#include "data/stages/QuestLogRecords.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/questevents/QuestEventClock.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestLogSaveData.h"

namespace Velk {

/// One logged boss: its record and the subscriptions that keep the record up to date.
class InGameSituationManager::BossBattleLogger::Entry final : public Object {
public:
    Entry(const Handle<Character>& boss, const EnemyParameter& parameter)
        : m_Boss(boss), m_UniqueId(boss->UniqueId()), m_Log(Make<QuestBossLogModel>()) {
        // The starting Hp is the baseline from which OnUpdateHp measures the first change.
        m_Log->Hp = boss->Status() ? boss->Status()->Hp() : 0;
        m_Log->BreakCount = 0;
        m_Log->EnemyId = parameter.EnemyId();
        m_Log->TotalDamage = 0;
    }

    // A boss without a status or a break module is still logged; its damage or its break count
    // then stays at 0.
    void Subscribe() {
        if (const Ptr<CharacterStatus> status = m_Boss->Status())
            m_HpSubscription = status->onUpdateHp.Subscribe(this, [this] { OnUpdateHp(); });
        if (const Ptr<BreakModule> breaking = m_Boss->GetModule<BreakModule>())
            m_BreakSubscription = breaking->onBreakStart.Subscribe(this, [this] { ++m_Log->BreakCount; });
        m_DiedSubscription = m_Boss->onDied.Subscribe(this, [this] { Release(); });
    }

    /// Stops following a boss that still exists, keeping its weak-point results.
    void Release() {
        if (!m_Boss)
            return;
        m_HpSubscription.Dispose();
        m_DiedSubscription.Dispose();
        m_BreakSubscription.Dispose();
        if (const Ptr<WeakPointModule> weakPoints = m_Boss->GetModule<WeakPointModule>()) {
            // Release can run twice for one boss, on its death and again from ForceFinishBattle,
            // so the old results go first or they would be listed double.
            m_Log->WeakPointLogs.clear();
            for (const Ptr<QuestBossWeakPointLogModel>& log : weakPoints->CreateWeakPointLogs())
                m_Log->WeakPointLogs.push_back(log);
        }
    }

    int32_t UniqueId() const { return m_UniqueId; }
    const Ptr<QuestBossLogModel>& Log() const { return m_Log; }

private:
    /// A heal lowers the total.
    void OnUpdateHp() {
        if (!m_Boss || !m_Boss->Status())
            return;
        const int hp = m_Boss->Status()->Hp();
        // From 1000 Hp a drop to 700 adds 300, and a heal to 800 then adds -100, leaving 200: the
        // total is the starting Hp minus the current one.
        m_Log->TotalDamage += m_Log->Hp - hp;
        m_Log->Hp = hp;
    }

    Handle<Character> m_Boss;
    // Copied at construction, so that the entry can still be saved after the boss is gone.
    int32_t m_UniqueId = 0;
    Ptr<QuestBossLogModel> m_Log;
    Subscription m_HpSubscription;
    Subscription m_DiedSubscription;
    Subscription m_BreakSubscription;
};

InGameSituationManager::BossBattleLogger::~BossBattleLogger() = default;

void InGameSituationManager::BossBattleLogger::OnAddBoss(const Handle<Character>& chara) {
    if (!chara)
        return;
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(*chara);
    if (!parameter)
        return;
    const auto entry = Make<Entry>(chara, *parameter);
    entry->Subscribe();
    m_TemporaryBossLog.push_back(entry);
}

void InGameSituationManager::BossBattleLogger::StartTime() {
    if (!QuestEventManager::IsValid())
        return;
    // A timer still running is deleted first, as its id is about to be overwritten and could not
    // be deleted later.
    StopTimer();
    m_BossBattleTimerId = QuestEventManager::I()->AddCountupTimer(m_BossBattleTimer);
}

// An id of 0 means no timer. The fields are reset even when the manager is gone, so that no stale
// id is used later.
void InGameSituationManager::BossBattleLogger::StopTimer() {
    if (m_BossBattleTimerId != 0 && QuestEventManager::IsValid())
        QuestEventManager::I()->DeleteCountupTimer(m_BossBattleTimerId);
    m_BossBattleTimerId = 0;
    m_BossBattleTimer = nullptr;
}

void InGameSituationManager::BossBattleLogger::OnBattleEnd() {
    if (m_TemporaryBossLog.empty())
        return;
    // The time has to be read before StopTimer, which sets the id to 0. Without a timer the battle
    // counts as 0 seconds.
    const float seconds = m_BossBattleTimerId != 0 && QuestEventManager::IsValid()
                              ? QuestEventManager::I()->GetProgressTime(m_BossBattleTimerId)
                              : 0.0f;
    StopTimer();
    SaveTemporaryData(seconds);
    m_TemporaryBossLog.clear();
}

void InGameSituationManager::BossBattleLogger::SaveTemporaryData(float seconds) {
    // Part seconds round up, so 61.2 becomes 62. Each boss gets this same time, even one that died
    // earlier.
    const auto clearTime = static_cast<int32_t>(std::ceil(seconds));
    std::vector<QuestBossDetailedLog> logs;
    for (const Ptr<Entry>& entry : m_TemporaryBossLog) {
        entry->Log()->ClearTime = clearTime;
        logs.push_back({entry->UniqueId(), QuestBossLogEntry::From(*entry->Log())});
    }
    QuestLogSaveData::AddAndSaveBossBattleLog(logs);
}

void InGameSituationManager::BossBattleLogger::ForceFinishBattle() {
    if (m_TemporaryBossLog.empty())
        return;
    for (const Ptr<Entry>& entry : m_TemporaryBossLog)
        entry->Release();
    OnBattleEnd();
}

} // namespace Velk
