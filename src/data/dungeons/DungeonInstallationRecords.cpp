/*
 * Registers the records for installed dungeon parts, gate connections, boss battles and
 * challenges, and turns a challenge mission into gimmick parameters. Only the bonus challenge
 * names a key; the other records have none.
 */
#include "data/dungeons/DungeonInstallationRecords.h"

#include "data/gimmicks/GimmickModel.h"
#include "data/gimmicks/GimmickParams.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(DungeonPartInstallationModel, AreaId, Position, AngleY, IsFloorEntrance, DungeonPartId, DungeonPartName,
            VisualId, EventId, GateConnections, MapEnemyGroups, Gimmicks, ChallengeMission, BossBattle);
VELK_RECORD(DungeonGateConnectionModel, GateNo, PartnerAreaId, PartnerGateNo);
VELK_RECORD(DungeonBossBattleModel, Round, StartHere, OutbreakType);
VELK_RECORD(DungeonPartChallengeMissionModel, TaskRoomAreaId, TransRoomAreaId, RewardRoomAreaId,
            ChallengeMissionDetail);
VELK_RECORD(DungeonChallengeMissionModel, ChallengeMissionId, TimeLimit, Difficulty, FailBrokenStatusHolderObjectCount,
            No);
VELK_RECORD(DungeonBonusChallengeModel, DungeonBonusChallengeId, Description, Tasks).Key("DungeonBonusChallengeId");
VELK_RECORD(DungeonBonusChallengeTaskModel, TaskType, TaskValue);

// Builds a new parameter object on each call and copies just the mission id and the time limit.
// Difficulty, No and FailBrokenStatusHolderObjectCount are not carried over, so code that needs
// them has to keep this model.
Ptr<DungeonChallengeMissionGimmickParamModel> DungeonChallengeMissionModel::ConvertToGimmickModel() const {
    auto param = Make<DungeonChallengeMissionGimmickParamModel>();
    param->MissionId = ChallengeMissionId;
    param->TimeLimit = TimeLimit;
    return param;
}

} // namespace Velk
