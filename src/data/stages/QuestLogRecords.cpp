/*
 * Registers the play log as a tree: the result log holds character, boss, mission and damage
 * entries, and a boss entry holds its weak point entries. The clear option and the enter log are
 * separate records outside that tree.
 */
#include "data/stages/QuestLogRecords.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(QuestClearOptionModel, ClearTime, MaxDamage, ShrineGimmickId);
// `ClearTime` here is in seconds, but in hundredths in `QuestClearOptionModel`: 90 seconds is 90
// here and 9000 there.
VELK_RECORD(QuestResultLogModel, ClearTime, Characters, BossLogs, EncountRareMountMonster, ChallengeMissionLogs,
            DamageLogs, TotalBreakCount, TotalWeakPointBreakCount);
VELK_RECORD(QuestCharacterLogModel, UserPartyUnitId, PlayableCharacterId, IsCurrent, Hp, UseSp, FlickForwardSkillCount,
            FlickLeftSkillCount, FlickRightSkillCount, FlickBackSkillCount, LongTapSkillCount,
            LeftOptionMonsterSkillCount, RightOptionMonsterSkillCount, OmegaDriveCount, JustDodgeCount, ChangeNum,
            MultiSkillChain);
VELK_RECORD(QuestBossLogModel, EnemyId, ClearTime, Hp, TotalDamage, BreakCount, WeakPointLogs);
VELK_RECORD(QuestBossWeakPointLogModel, No, Count);
VELK_RECORD(QuestChallengeMissionLogModel, AreaId, MissionId, Result);
VELK_RECORD(QuestDamageLogModel, EnemyId, Count, Damage, InCameraCount, OutCameraCount);
VELK_RECORD(QuestBreakLogModel, EnemyId, Count);
VELK_RECORD(QuestEnterLogModel, FreeCtrlCameraEnabled);

} // namespace Velk
