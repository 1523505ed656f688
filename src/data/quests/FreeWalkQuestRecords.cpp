/*
 * Registers the records of open-field quests, from the map point and the quest down to costs,
 * boosts, stages and talks. It holds no logic and declares no keys. Prices and lengths of boosts
 * are separate records: a quest lists a price per minute for each boost type, while the boosts
 * chosen on entering name their length by TimeId.
 */
#include "data/quests/FreeWalkQuestRecords.h"

#include "data/enemies/EnemyThumbnailModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/quests/QuestModel.h"
#include "data/quests/TriggerRecords.h"
#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(FreeWalkQuestModel, QuestId, Name, StageType, State, IsBadgeEnable, VisualImageId, VisualType, Difficulty,
            UnlockTriggers, PopEnemyLists, UsuallyObtainableItems, OnceObtainableItems, ObtainedOnceObtainableItems,
            Cost, BoostCosts, NewPopEnemyAfterClear);
VELK_RECORD(FreeWalkQuestGroupModel, MapGroupId, Name, Description, X, Y, IsBadgeEnable, JustOpenedQuestNames);
VELK_RECORD(FreeWalkQuestCostModel, Type, FreeWalkPoint);
VELK_RECORD(FreeWalkQuestBoostCostModel, BoostType, RequiredFreeWalkPointPerMinute);
VELK_RECORD(FreeWalkQuestBoostTimeModel, TimeId, Time);
VELK_RECORD(FreeWalkQuestBoostModel, TimeId, Types, RequiredTotalFreeWalkPoint);
VELK_RECORD(FreeWalkQuestStageModel, FreeWalkQuestTalks, EnemyRunAwayTime, BoostTime, BoostTypes, BoostExpireAt,
            IsBoostStartReady, ManySameEnemyPops, ManySameEnemyPopExpireAt);
VELK_RECORD(FreeWalkQuestTalkModel, TriggerEnemyIds, QuestStartTalk, BattleStartTalk);

} // namespace Velk
