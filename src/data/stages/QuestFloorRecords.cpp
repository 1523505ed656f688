/*
 * Registers the records for the floor being played, the progress of the run and what was picked up
 * on the way. The floor record is the root that ties map, events, enemies, gimmicks and challenges
 * together.
 */
#include "data/stages/QuestFloorRecords.h"

#include "data/characters/CharacterRecords.h"
#include "data/dungeons/DungeonInstallationRecords.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/record/RecordRegistration.h"
#include "data/stages/ChallengeRecords.h"
#include "data/stages/QuestEventModel.h"

namespace Velk {

VELK_RECORD(QuestCurrentFloorModel, SceneId, MapId, Floor, HasDestination, DestinationGimmickId, Destination,
            MasterDataSet, QuestEventDataSet, MapEnemyGroups, Gimmicks, ShrineExists, FieldBonusChallengeAreas,
            FieldBonusChallengeContainer, DungeonPartInstallations, EnvState, DungeonBonusChallenges, Seed,
            CharacterDialogs);
VELK_RECORD(QuestFloorMasterDataSetModel, RewardDataSet, Characters);
// `IsQuestEnter` is not listed, so reading the record does not set it; code that receives the
// progress has to.
VELK_RECORD(QuestProgressModel, UserMountMonsterIds, OtherRewards, ActivatedChallengeMissionGimmickIds);
VELK_RECORD(QuestInGameInteractionModel, Type, Id);

} // namespace Velk
