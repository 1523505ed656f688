/*
 * Registers the records for gimmicks, for entering a map and for the dungeon's boss drop bonus.
 * Responses without fields are registered by type alone.
 */
#include "net/endpoints/quests/MapApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(GimmickCompleteNpcTalkRequest, GimmickId);
VELK_RECORD(GimmickCompleteNpcTalkResponse);
VELK_RECORD(GimmickFindShrineRequest, GimmickId);
VELK_RECORD(GimmickFindShrineResponse);
VELK_RECORD(GimmickOpenTreasureBoxRequest, GimmickId);
VELK_RECORD(GimmickOpenTreasureBoxResponse, Rewards, UserGeneralItemDataSet);
VELK_RECORD(MapEnterRequest, MapId, WarpId);
VELK_RECORD(MapEnterResponse, UserAttribute, MapGenerateInfo, EnemyDataSet, MapEnemyGroups, DropItemDataSet,
            CharacterDialogs, ShouldShowMapName);
VELK_RECORD(DungeonEnableBossDropBonusRequest, UserUtilityTicketId, ConsumedCount, CurrentCount);
VELK_RECORD(DungeonEnableBossDropBonusResponse, UserAttribute, UserUtilityTicket);

} // namespace Velk
