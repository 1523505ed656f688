/*
 * Keeps the running floor's log in local save data and builds the result log from it. The writers
 * go through `ChangeAndSave`, which loads the record, changes it and stores it again, so no copy
 * in memory has to be kept in step. `CreateQuestResultLog` joins the saved lists with live data
 * from the party, the quest manager and enemies still alive. It has to run before
 * `ResetCurrentQuestLogs`, which wipes the timer, action record and saved record that it reads.
 */
#include "ingame/quests/QuestLogSaveData.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/PlayerActionRecord.h"
#include "actors/enemies/battlelog/EnemyBattleLogModule.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "combat/status/CharacterStatus.h"
#include "data/characters/UserCharacterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/record/RecordRegistration.h"
#include "data/stages/QuestLogRecords.h"
#include "ingame/quests/QuestManager.h"
#include "net/store/SaveData.h"

namespace Velk {

VELK_REGISTER(QuestChallengeMissionLogEntry) {
    VELK_FIELDS(AreaId, MissionId, Result);
}
VELK_REGISTER(QuestBossWeakPointLogEntry) {
    VELK_FIELDS(No, Count);
}
VELK_REGISTER(QuestBossLogEntry) {
    VELK_FIELDS(EnemyId, ClearTime, Hp, TotalDamage, BreakCount, WeakPointLogs);
}
VELK_REGISTER(QuestBossDetailedLog) {
    VELK_FIELDS(UniqueId, Log);
}
VELK_REGISTER(QuestLogSaveData) {
    VELK_FIELDS(m_ChallengeMissionLogs, m_QuestBossLogs, TotalQuestBreakCount, TotalQuestWeakPointBreakCount);
}

namespace {

constexpr SaveData::Key KEY = SaveData::Key::QuestLog;

// Each call works on a freshly loaded copy, so successive changes add up. `change` must not itself
// save the log: the outer save would write its older copy over that result.
template <class Change>
void ChangeAndSave(Change change) {
    QuestLogSaveData record = QuestLogSaveData::Load();
    change(record);
    QuestLogSaveData::Save(record);
}

/// Enemies still alive add the breaks they hold to the saved totals.
void FlushEnemyBattleLogs() {
    if (!CharacterManager::IsValid())
        return;
    // Walks its own copy of the list, so a change to the manager's list during `SendLog` does not
    // upset the loop. Empty handles and characters without the module are skipped.
    const std::vector<Handle<Character>> characters = CharacterManager::I()->GetCharacterList();
    for (auto character = characters.rbegin(); character != characters.rend(); ++character) {
        if (*character) {
            if (const auto battleLog = (*character)->GetModule<EnemyBattleLogModule>())
                battleLog->SendLog();
        }
    }
}

} // namespace

// Empty weak point entries are dropped, so three points with one null give two saved entries.
QuestBossLogEntry QuestBossLogEntry::From(const QuestBossLogModel& log) {
    QuestBossLogEntry entry{log.EnemyId, log.ClearTime, log.Hp, log.TotalDamage, log.BreakCount, {}};
    for (const auto& point : log.WeakPointLogs) {
        if (point)
            entry.WeakPointLogs.push_back({point->No, point->Count});
    }
    return entry;
}

// Builds new objects throughout, so changing the model does not touch the saved entry.
Ptr<QuestBossLogModel> QuestBossLogEntry::ToModel() const {
    const auto model = Make<QuestBossLogModel>();
    model->EnemyId = EnemyId;
    model->ClearTime = ClearTime;
    model->Hp = Hp;
    model->TotalDamage = TotalDamage;
    model->BreakCount = BreakCount;
    for (const auto& point : WeakPointLogs) {
        const auto weakPoint = Make<QuestBossWeakPointLogModel>();
        weakPoint->No = point.No;
        weakPoint->Count = point.Count;
        model->WeakPointLogs.push_back(weakPoint);
    }
    return model;
}

// Returns a separate copy; changes to it are lost unless they are passed to `Save`.
QuestLogSaveData QuestLogSaveData::Load() {
    return SaveData::GetData<QuestLogSaveData>(KEY);
}

// Replaces the whole record, so the caller must start from a loaded one to keep the other fields.
void QuestLogSaveData::Save(const QuestLogSaveData& record) {
    SaveData::SetData(KEY, "", record);
    SaveData::Save();
}

void QuestLogSaveData::ResetSaveData() {
    Save(QuestLogSaveData());
}

// Appends without looking for an earlier entry, so logging one mission twice saves two entries.
void QuestLogSaveData::AddAndSaveChallengeMissionLog(const QuestChallengeMissionLogModel& log) {
    ChangeAndSave([&](QuestLogSaveData& record) {
        record.m_ChallengeMissionLogs.push_back({log.AreaId, log.MissionId, log.Result});
    });
}

void QuestLogSaveData::ClearAndSaveChallengeMissionLog() {
    ChangeAndSave([](QuestLogSaveData& record) { record.m_ChallengeMissionLogs.clear(); });
}

// Merges by `UniqueId`, not by enemy id, so two bosses of the same kind keep separate logs. With 1
// and 2 saved and 2 and 3 coming in, 2 is overwritten in place, `logs` shrinks to 3 and the saved
// list becomes 1, 2, 3.
void QuestLogSaveData::AddAndSaveBossBattleLog(std::vector<QuestBossDetailedLog>& logs) {
    ChangeAndSave([&](QuestLogSaveData& record) {
        const auto isSaved = [&](const QuestBossDetailedLog& incoming) {
            return std::ranges::any_of(record.m_QuestBossLogs, [&](const QuestBossDetailedLog& saved) {
                return saved.UniqueId == incoming.UniqueId;
            });
        };
        for (const QuestBossDetailedLog& incoming : logs) {
            for (QuestBossDetailedLog& saved : record.m_QuestBossLogs) {
                if (saved.UniqueId == incoming.UniqueId)
                    saved.Log = incoming.Log;
            }
        }
        // The caller's list keeps only the entries that were new.
        std::erase_if(logs, isSaved);
        // Must follow the erase: if the new entries were inserted first, `isSaved` would match
        // them all and empty the caller's list.
        record.m_QuestBossLogs.insert(record.m_QuestBossLogs.end(), logs.begin(), logs.end());
    });
}

void QuestLogSaveData::ClearAndSaveBossBattleLog() {
    ChangeAndSave([](QuestLogSaveData& record) { record.m_QuestBossLogs.clear(); });
}

// Adds to the totals, so a caller must pass only counts not yet sent: 5 saved and 2 passed give 7,
// and passing the same 2 again gives 9.
void QuestLogSaveData::AddAndSaveTotalBattleCount(const QuestBattleLog& battleLog) {
    ChangeAndSave([&](QuestLogSaveData& record) {
        record.TotalQuestBreakCount += battleLog.TotalBreakCount;
        record.TotalQuestWeakPointBreakCount += battleLog.TotalWeakPointBreakCount;
    });
}

// Zeroes the two totals and leaves the mission and boss lists as they are.
void QuestLogSaveData::ClearAndSaveQuestBattleLog() {
    ChangeAndSave([](QuestLogSaveData& record) {
        record.TotalQuestBreakCount = 0;
        record.TotalQuestWeakPointBreakCount = 0;
    });
}

WireArray<Ptr<QuestChallengeMissionLogModel>> QuestLogSaveData::ChallengeMissionLogs() const {
    WireArray<Ptr<QuestChallengeMissionLogModel>> logs;
    for (const auto& entry : m_ChallengeMissionLogs) {
        const auto log = Make<QuestChallengeMissionLogModel>();
        log->AreaId = entry.AreaId;
        log->MissionId = entry.MissionId;
        log->Result = entry.Result;
        logs.push_back(log);
    }
    return logs;
}

// The `UniqueId` is left out, since it serves only to match entries while the floor runs.
WireArray<Ptr<QuestBossLogModel>> QuestLogSaveData::QuestBossLogs() const {
    WireArray<Ptr<QuestBossLogModel>> logs;
    for (const auto& entry : m_QuestBossLogs)
        logs.push_back(entry.Log.ToModel());
    return logs;
}

// Has a side effect: flushing the living enemies writes their breaks to the save data.
Ptr<QuestResultLogModel> QuestLogSaveData::CreateQuestResultLog() {
    const QuestLogSaveData saved = Load();
    const auto log = Make<QuestResultLogModel>();
    log->ChallengeMissionLogs = saved.ChallengeMissionLogs();
    log->BossLogs = saved.QuestBossLogs();
    log->Characters = CreateCurrentQuestCharacterLogs();
    if (QuestManager::IsValid()) {
        // The cast drops any fraction, so 59.9 would be sent as 59. Without a quest manager both
        // fields keep their defaults.
        log->ClearTime = static_cast<int32_t>(QuestManager::I()->GetQuestElapesedTime());
        log->EncountRareMountMonster = QuestManager::I()->EncountRareMountMonsterCount;
    }
    FlushEnemyBattleLogs();
    // The flush changed the stored totals but not the copy in `saved`, hence the second load. With
    // 4 breaks saved and 3 held by a living enemy, `saved` still says 4 and `flushed` says 7.
    const QuestLogSaveData flushed = Load();
    log->TotalBreakCount = flushed.TotalQuestBreakCount;
    log->TotalWeakPointBreakCount = flushed.TotalQuestWeakPointBreakCount;
    return log;
}

// Gives an empty list when there is no party. Otherwise each unit gets an entry even if parts of
// it are missing, and the fields concerned keep their defaults.
WireArray<Ptr<QuestCharacterLogModel>> QuestLogSaveData::CreateCurrentQuestCharacterLogs() {
    WireArray<Ptr<QuestCharacterLogModel>> logs;
    const Ptr<PlayerUnitSet> party = CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
    if (!party)
        return logs;
    const Ptr<PlayerActionRecord> record =
        QuestManager::IsValid() ? QuestManager::I()->GetPlayerActionRecord() : nullptr;
    const Ptr<PlayerUnit> current = party->Current();
    const auto& units = party->PlayerUnits();
    // The index is also the key into the action record, so skipping a unit must not shift the
    // numbers of those after it.
    for (std::size_t index = 0; index < units.size(); ++index) {
        const Ptr<PlayerUnit>& unit = units[index];
        const auto log = Make<QuestCharacterLogModel>();
        if (unit->UserPartyUnit) {
            log->UserPartyUnitId = unit->UserPartyUnit->UserPartyUnitId;
            if (const auto character = unit->UserPartyUnit->UserCharacter())
                log->PlayableCharacterId = character->PlayableCharacterId;
        }
        // Compares the objects themselves, so at most the one active unit is marked.
        log->IsCurrent = unit == current;
        if (unit->Player && unit->Player->Status())
            log->Hp = unit->Player->Status()->Hp();
        if (record) {
            log->UseSp = record->GetUnitRecord(static_cast<int32_t>(index)).ConsumedSp;
            log->MultiSkillChain = record->GetUnitRecord(static_cast<int32_t>(index)).FullSkillChainCount;
        }
        logs.push_back(log);
    }
    return logs;
}

// The saved record is emptied even when there is no quest manager; the timer and the action record
// are then left alone.
void QuestLogSaveData::ResetCurrentQuestLogs() {
    if (QuestManager::IsValid()) {
        QuestManager::I()->DeleteQuestElapesedTimer();
        if (const Ptr<PlayerActionRecord>& record = QuestManager::I()->GetPlayerActionRecord())
            record->Reset();
    }
    ResetSaveData();
}

} // namespace Velk
