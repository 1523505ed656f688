#pragma once

#include "data/RecordsFwd.h"
#include "data/dungeons/DungeonEnums.h"
#include "data/record/Model.h"
#include "data/stages/StageEnums.h"
#include "engine/math/Vector3.h"

namespace Velk {

/// A part placed on a floor. It forms one area, by whose id others refer to it.
struct DungeonPartInstallationModel final : Model {
    int32_t AreaId = 0;
    Vector3 Position;
    int32_t AngleY = 0;
    bool IsFloorEntrance = false;
    uint64_t DungeonPartId = 0;
    WireString DungeonPartName;
    int32_t VisualId = 0;
    int32_t EventId = 0;
    WireArray<Ptr<DungeonGateConnectionModel>> GateConnections;
    WireArray<Ptr<MapEnemyGroupModel>> MapEnemyGroups;
    WireArray<Ptr<GimmickModel>> Gimmicks;
    Ptr<DungeonPartChallengeMissionModel> ChallengeMission;
    Ptr<DungeonBossBattleModel> BossBattle;
};

/// Where one gate of a part leads.
struct DungeonGateConnectionModel final : Model {
    int32_t GateNo = 0;
    int32_t PartnerAreaId = 0;
    int32_t PartnerGateNo = 0;
};

/// The boss round that is fought in a part.
struct DungeonBossBattleModel final : Model {
    int32_t Round = 0;
    bool StartHere = false;
    BattleOutbreakType OutbreakType{};
};

/// The three rooms of a challenge mission.
struct DungeonPartChallengeMissionModel final : Model {
    int32_t TaskRoomAreaId = 0;
    int32_t TransRoomAreaId = 0;
    int32_t RewardRoomAreaId = 0;
    Ptr<DungeonChallengeMissionModel> ChallengeMissionDetail;
};

struct DungeonChallengeMissionModel final : Model {
    int32_t ChallengeMissionId = 0;
    /// In seconds.
    int32_t TimeLimit = 0;
    ChallengeMissionDifficulty Difficulty{};
    int32_t FailBrokenStatusHolderObjectCount = 0;
    int32_t No = 0;

    /// Carries over only the id and the time limit.
    Ptr<DungeonChallengeMissionGimmickParamModel> ConvertToGimmickModel() const;
};

/// A challenge that a gimmick of the floor names by its id.
struct DungeonBonusChallengeModel final : Model {
    int32_t DungeonBonusChallengeId = 0;
    WireString Description;
    WireArray<Ptr<DungeonBonusChallengeTaskModel>> Tasks;
};

struct DungeonBonusChallengeTaskModel final : Model {
    DungeonBonusChallengeTaskType TaskType{};
    int32_t TaskValue = 0;
};

} // namespace Velk
