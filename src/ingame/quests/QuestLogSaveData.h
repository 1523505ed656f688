#pragma once

#include "data/RecordsFwd.h"
#include "data/record/WireTypes.h"
#include "data/stages/StageEnums.h"

namespace Velk {

/// A challenge mission of the floor, as saved.
struct QuestChallengeMissionLogEntry {
    int32_t AreaId = 0;
    int32_t MissionId = 0;
    QuestLogResultType Result{};
};

struct QuestBossWeakPointLogEntry {
    int64_t No = 0;
    int32_t Count = 0;
};

/// One boss fight, as saved.
struct QuestBossLogEntry {
    int64_t EnemyId = 0;
    int32_t ClearTime = 0;
    int32_t Hp = 0;
    int32_t TotalDamage = 0;
    int32_t BreakCount = 0;
    std::vector<QuestBossWeakPointLogEntry> WeakPointLogs;

    static QuestBossLogEntry From(const QuestBossLogModel& log);
    Ptr<QuestBossLogModel> ToModel() const;
};

/// A boss character of the running map and its log.
struct QuestBossDetailedLog {
    int32_t UniqueId = 0;
    QuestBossLogEntry Log;
};

/// The counts that one enemy, or the carried-over totals, add to the floor's totals.
struct QuestBattleLog {
    int32_t TotalBreakCount = 0;
    int32_t TotalWeakPointBreakCount = 0;
};

/// The log of the floor being played, saved locally at every change so that it survives a restart. The floor's end
/// turns it into the result log that the next-floor, clear and retire requests send, and resets it.
class QuestLogSaveData {
public:
    /// An unreadable entry is an empty record; the store logs it.
    static QuestLogSaveData Load();
    static void Save(const QuestLogSaveData& record);
    static void ResetSaveData();

    static void AddAndSaveChallengeMissionLog(const QuestChallengeMissionLogModel& log);
    static void ClearAndSaveChallengeMissionLog();
    /// Entries of a boss already saved update it and leave `logs`; the others are appended.
    static void AddAndSaveBossBattleLog(std::vector<QuestBossDetailedLog>& logs);
    static void ClearAndSaveBossBattleLog();
    static void AddAndSaveTotalBattleCount(const QuestBattleLog& battleLog);
    static void ClearAndSaveQuestBattleLog();

    WireArray<Ptr<QuestChallengeMissionLogModel>> ChallengeMissionLogs() const;
    WireArray<Ptr<QuestBossLogModel>> QuestBossLogs() const;

    /// The floor's whole log, with the counts that living enemies still hold.
    static Ptr<QuestResultLogModel> CreateQuestResultLog();
    /// One entry per party unit, in party order.
    static WireArray<Ptr<QuestCharacterLogModel>> CreateCurrentQuestCharacterLogs();
    /// Deletes the elapsed timer, resets the action record and the party's counters, and saves an empty record.
    static void ResetCurrentQuestLogs();

    std::vector<QuestChallengeMissionLogEntry> m_ChallengeMissionLogs;
    std::vector<QuestBossDetailedLog> m_QuestBossLogs;
    int32_t TotalQuestBreakCount = 0;
    int32_t TotalQuestWeakPointBreakCount = 0;
};

} // namespace Velk
