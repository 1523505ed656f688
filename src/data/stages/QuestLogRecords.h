/*
 * Holds the numbers collected during a run, in plain records without logic. `QuestResultLogModel`
 * is the root and owns lists of entries per unit, boss, mission and enemy, while
 * `QuestClearOptionModel` stands beside it with values for the clear request. Nothing here
 * computes or checks a value, so the code that fills the log answers for units and totals.
 */
#pragma once

#include "data/RecordsFwd.h"
#include "data/record/Model.h"
#include "data/stages/StageEnums.h"

namespace Velk {

/// What the clear request adds to the log.
struct QuestClearOptionModel final : Model {
    /// In hundredths of a second; only in a ranking quest.
    int32_t ClearTime = 0;
    int32_t MaxDamage = 0;
    uint64_t ShrineGimmickId = 0;
};

/// The play log of a run.
struct QuestResultLogModel final : Model {
    /// In seconds.
    int32_t ClearTime = 0;
    WireArray<Ptr<QuestCharacterLogModel>> Characters;
    WireArray<Ptr<QuestBossLogModel>> BossLogs;
    int32_t EncountRareMountMonster = 0;
    WireArray<Ptr<QuestChallengeMissionLogModel>> ChallengeMissionLogs;
    WireArray<Ptr<QuestDamageLogModel>> DamageLogs;
    // A stored total, not derived from `BreakCount` in `BossLogs`; changing one leaves the other
    // as it was.
    int32_t TotalBreakCount = 0;
    int32_t TotalWeakPointBreakCount = 0;
};

/// What one unit did.
struct QuestCharacterLogModel final : Model {
    WireString UserPartyUnitId;
    int32_t PlayableCharacterId = 0;
    bool IsCurrent = false;
    int32_t Hp = 0;
    int32_t UseSp = 0;
    int32_t FlickForwardSkillCount = 0;
    int32_t FlickLeftSkillCount = 0;
    int32_t FlickRightSkillCount = 0;
    int32_t FlickBackSkillCount = 0;
    int32_t LongTapSkillCount = 0;
    int32_t LeftOptionMonsterSkillCount = 0;
    int32_t RightOptionMonsterSkillCount = 0;
    int32_t OmegaDriveCount = 0;
    int32_t JustDodgeCount = 0;
    int32_t ChangeNum = 0;
    int32_t MultiSkillChain = 0;
};

/// One boss fight.
struct QuestBossLogModel final : Model {
    int64_t EnemyId = 0;
    // Covers this fight, whereas `ClearTime` in `QuestResultLogModel` covers the run.
    int32_t ClearTime = 0;
    int32_t Hp = 0;
    // Has 32 bits, so a sum above 2,147,483,647 does not fit.
    int32_t TotalDamage = 0;
    int32_t BreakCount = 0;
    WireArray<Ptr<QuestBossWeakPointLogModel>> WeakPointLogs;
};

struct QuestBossWeakPointLogModel final : Model {
    int64_t No = 0;
    int32_t Count = 0;
};

struct QuestChallengeMissionLogModel final : Model {
    int32_t AreaId = 0;
    int32_t MissionId = 0;
    QuestLogResultType Result{};
};

struct QuestDamageLogModel final : Model {
    int64_t EnemyId = 0;
    int32_t Count = 0;
    int32_t Damage = 0;
    // Kept apart from `Count`; nothing here ties the two camera counts to it.
    int32_t InCameraCount = 0;
    int32_t OutCameraCount = 0;
};

struct QuestBreakLogModel final : Model {
    int64_t EnemyId = 0;
    int32_t Count = 0;
};

struct QuestEnterLogModel final : Model {
    bool FreeCtrlCameraEnabled = false;
};

} // namespace Velk
