/*
 * Registers the quest structs of the matching header: every VELK_RECORD statement lists a struct's
 * data fields and ends with Key, which names the lookup field as text. Most keys are the row's own
 * id; the ranking aggregation is keyed by its schedule instead. Because the key is a string,
 * renaming such a field means changing it both in the list and in Key. One record has a
 * GeneralItemModel pointer among its fields, hence the include of that model.
 */
#include "data/debug/DebugQuestRecords.h"

#include "data/items/GeneralItemModel.h"
#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(DebugBreederRankModel, BreederRankId, Rank, Name, IconId, RequiredTotalRankPoint, RewardIds, StartAt)
    .Key("BreederRankId");
VELK_RECORD(DebugMainQuestModel, MainQuestId, Name, Description, GimmickId, MapEventId, MapId, Destination)
    .Key("MainQuestId");
VELK_RECORD(DebugQuestEnemyGroupModel, QuestEnemyGroupId, QuestId, Floor, AreaId, No, Name, PopType, Behavior,
            PerformanceType, DefeatCount, PopTriggerNo, PopTime, RepopTime, CanRunAway, Probability, AppearTriggerId,
            IsPcOnly)
    .Key("QuestEnemyGroupId");
VELK_RECORD(DebugQuestEnemyPopModel, QuestEnemyPopId, QuestId, Group, Weight, EnemyId, Level).Key("QuestEnemyPopId");
// The enemy group id is part of the row but not its key, so several points can belong to one
// group: points 11 and 12 may both carry group 5.
VELK_RECORD(DebugQuestEnemyPopPointModel, QuestEnemyPopPointId, QuestEnemyGroupId, EnemyPopGroup, EnemyPopCount,
            RelativePosition, RelativeAngleY, Radius)
    .Key("QuestEnemyPopPointId");
VELK_RECORD(DebugQuestEpisodeModel, QuestEpisodeId, QuestId, No, Type, Title, AssetName).Key("QuestEpisodeId");
VELK_RECORD(DebugQuestEventModel, QuestEventId, QuestId, Floor, QuestEventType, Param, AutoActive, NextQuestEventId,
            Description)
    .Key("QuestEventId");
VELK_RECORD(DebugQuestGimmickModel, QuestGimmickId, QuestId, Floor, AreaId, GimmickType, RelativePosition,
            RelativeRotation, AdditionalEffectId1, AdditionalEffectId2, AdditionalEffectId3, Param, DefaultEnable,
            Description)
    .Key("QuestGimmickId");
// A link row with a key of its own, so one gimmick can appear with several triggers and one
// trigger with several gimmicks.
VELK_RECORD(DebugQuestGimmickTriggerModel, QuestGimmickTriggerId, QuestGimmickId, TriggerId)
    .Key("QuestGimmickTriggerId");
VELK_RECORD(DebugQuestGroupModel, QuestGroupId, Type, Name, IconId, Difficulty, RequiredRank, StartAt, EndAt)
    .Key("QuestGroupId");
VELK_RECORD(DebugQuestModel, QuestId, QuestGroupId, StoryLineNo, Name, Description, Label, ClientPerson, IsRankUpQuest,
            StageType, MapId, BgmId, MidBossBgmId, BossBgmId, RecommendedElementalType, RequiredRankQuestPoint,
            AcceptableCount, ClearableCount, ResetType, ClearCondition, ClearAction, FirstClearRankPoint,
            UsualClearRankPoint, ClearRewardIconType, ClearRewardId1, ClearRewardId2, ClearRewardId3, ClearRewardId4,
            ClearRewardId5, StartAt, EndAt)
    .Key("QuestId");
// Content rows are keyed apart from the treasure they name, so several of them can share one
// QuestRandomTreasureId.
VELK_RECORD(DebugQuestRandomTreasureContentModel, QuestRandomTreasureContentId, QuestRandomTreasureId, GeneralItemType,
            GeneralItemId, GeneralItemCount, GeneralItemParam, GeneralItem)
    .Key("QuestRandomTreasureContentId");
VELK_RECORD(DebugQuestRandomTreasureModel, QuestRandomTreasureId, QuestId, GimmickType, Group, Weight)
    .Key("QuestRandomTreasureId");
// Keyed by the schedule id, not by RankingQuestAggregationId, so a lookup takes the same number as
// one for DebugRankingQuestScheduleModel below.
VELK_RECORD(DebugRankingQuestAggregationModel, RankingQuestAggregationId, RankingQuestScheduleId, State, LastSavedRank,
            CompletedAt, RewardReceivableAt)
    .Key("RankingQuestScheduleId");
VELK_RECORD(DebugRankingQuestScheduleModel, RankingQuestScheduleId, QuestGroupId, Type, No, StartAt, NextPreviewOpenAt,
            EndAt)
    .Key("RankingQuestScheduleId");
// The key is RewardId alone; Group is ordinary data and can repeat.
VELK_RECORD(DebugRewardModel, RewardId, Group, GeneralItemType, GeneralItemId, GeneralItemCount).Key("RewardId");
VELK_RECORD(DebugScenarioMetaModel, ScenarioMetaId, Type, Title, Description, NextScenarioMetaId).Key("ScenarioMetaId");
VELK_RECORD(DebugSideQuestModel, SideQuestId, TriggerMainQuestId, Name, Description, Client, PrologueName, EpilogueName,
            TargetMapId, TargetDungeonId, ClearAction, ClearActionCount, ClearActionDetail, ClearRewardId1,
            ClearRewardId2, ClearRewardId3, ClearRewardId4, ClearRewardId5, StartAt, EndAt)
    .Key("SideQuestId");
VELK_RECORD(DebugTriggerModel, TriggerId, Description, Type).Key("TriggerId");

} // namespace Velk
