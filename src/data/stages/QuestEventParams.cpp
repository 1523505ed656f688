/*
 * Registers the parameter classes that the table in `QuestEventModel.cpp` picks from, together
 * with the hint entries that some of them hold. Each line lists fields by name, so a field added
 * to a struct also has to be added here to become part of its schema. Classes built on
 * `QuestEventTriggerParam` repeat its five fields, since that base has no registration of its own.
 */
#include "data/stages/QuestEventParams.h"

#include "data/items/GeneralItemModel.h"
#include "data/record/RecordRegistration.h"

namespace Velk {

// `IsShowHint` is left out: it is state kept at run time and starts false. A `Value` of 30 makes
// the hint due at 30 percent.
VELK_RECORD(QuestEventHintDataModel, Value, QuestEpisodeId);
VELK_RECORD(MultiEventQuestEventParamModel, EventIds);
// Registered even without fields, because the table of event types refers to its schema.
VELK_RECORD(QuestCompleteQuestEventParamModel);
VELK_RECORD(WaitEnemyDefeatQuestEventParamModel, GroupId, EnemyIds, Count, IsWaitMerge, AnnihilationGimmickId,
            HintDatas);
VELK_RECORD(WaitEnemyPopDefeatQuestEventParamModel, EnemyGroupId);
VELK_RECORD(WaitBelowEnemyHpQuestEventParamModel, GroupId, EnemyId, BelowHpRate);
VELK_RECORD(WaitBelowPlayerHpQuestEventParamModel, BelowHpRate, TimeOutTime);
VELK_RECORD(WaitCollectItemQuestEventParamModel, Items);
VELK_RECORD(WaitBattleBossStartQuestEventParamModel);
VELK_RECORD(WaitDefenseSuccessQuestEventParamModel);
VELK_RECORD(WaitTimeElapseQuestEventParamModel, Time);
VELK_RECORD(ChangeEnemyQuestEventParamModel, EraseGroupIds, PopGroupIds, IsBossSituation, IsFadeIn);
VELK_RECORD(BattleBossQuestEventParamModel, Pos, Rot, CollisionType, ColliderCenter, ColliderSize, QuestEpisodeId,
            StartTransType, EndTransType, AnnihilationGimmickId, IsOpenDoor, PlayerPosition, PlayerRotate, BossGroupId,
            EnemyId, BossBgmId, Count, IsWaitMerge, QuestTalkEpisodeId, HintDatas);
// Compared with `BattleBoss`, this drops `IsOpenDoor` and what concerns the defeat and after:
// `Count`, `IsWaitMerge`, `QuestTalkEpisodeId` and `HintDatas`.
VELK_RECORD(BattleBossStartQuestEventParamModel, Pos, Rot, CollisionType, ColliderCenter, ColliderSize, QuestEpisodeId,
            StartTransType, EndTransType, AnnihilationGimmickId, PlayerPosition, PlayerRotate, BossGroupId, EnemyId,
            BossBgmId);
VELK_RECORD(TalkCutInQuestEventParamModel, Pos, Rot, CollisionType, ColliderCenter, ColliderSize, QuestEpisodeId);
// The `Start` variant has no trigger volume, unlike `TalkCutIn`; the dialog and tutorial pairs
// differ in the same way.
VELK_RECORD(TalkCutInStartQuestEventParamModel, QuestEpisodeId);
VELK_RECORD(TalkCheckPointQuestEventParamModel, Pos, Rot, CollisionType, ColliderCenter, ColliderSize, QuestEpisodeId,
            StartTransType, EndTransType);
VELK_RECORD(TalkStartQuestEventParamModel, QuestEpisodeId, StartTransType, EndTransType, RecoveryPlayerHp,
            RepositionEnemyGroupId, SetPositionPlayer, PlayerPosition, PlayerRotate);
VELK_RECORD(GimmickEnableDisableQuestEventParamModel, GimmickId, IsEnable);
VELK_RECORD(ShowDialogQuestEventParamModel, Pos, Rot, CollisionType, ColliderCenter, ColliderSize, Title, Message);
VELK_RECORD(ShowDialogStartQuestEventParamModel, Title, Message);
VELK_RECORD(ShowTutorialQuestEventParamModel, Pos, Rot, CollisionType, ColliderCenter, ColliderSize, TutorialName);
VELK_RECORD(ShowTutorialStartQuestEventParamModel, TutorialName);
VELK_RECORD(TutorialQuestEventParamModel, TutorialType);

} // namespace Velk
