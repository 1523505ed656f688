#pragma once

#include "data/RecordsFwd.h"
#include "data/dungeons/DungeonEnums.h"
#include "data/record/Model.h"
#include "data/stages/StageEnums.h"
#include "engine/math/Vector3.h"

namespace Velk {

/// The floor that is being played.
struct QuestCurrentFloorModel final : Model {
    uint64_t SceneId = 0;
    uint64_t MapId = 0;
    /// Counts from 1.
    int32_t Floor = 0;
    bool HasDestination = false;
    uint64_t DestinationGimmickId = 0;
    Vector3 Destination;
    Ptr<QuestFloorMasterDataSetModel> MasterDataSet;
    Ptr<QuestEventDataSetModel> QuestEventDataSet;
    WireArray<Ptr<MapEnemyGroupModel>> MapEnemyGroups;
    WireArray<Ptr<GimmickModel>> Gimmicks;
    bool ShrineExists = false;
    WireArray<Ptr<FieldBonusChallengeAreaModel>> FieldBonusChallengeAreas;
    Ptr<FieldBonusChallengeContainerModel> FieldBonusChallengeContainer;
    WireArray<Ptr<DungeonPartInstallationModel>> DungeonPartInstallations;
    DungeonEnvState EnvState{};
    WireArray<Ptr<DungeonBonusChallengeModel>> DungeonBonusChallenges;
    int32_t Seed = 0;
    WireArray<Ptr<CharacterDialogModel>> CharacterDialogs;

    bool IsFirstFloor() const { return Floor == 1; }
};

/// The master records that a floor needs.
struct QuestFloorMasterDataSetModel final : Model {
    Ptr<GeneralItemDataSetModel> RewardDataSet;
    WireArray<Ptr<CharacterModel>> Characters;
};

/// What the run has brought so far.
struct QuestProgressModel final : Model {
    WireArray<WireString> UserMountMonsterIds;
    WireArray<Ptr<GeneralItemModel>> OtherRewards;
    WireArray<uint64_t> ActivatedChallengeMissionGimmickIds;

    bool IsQuestEnter = false; ///< It came with entering the quest, not with a later floor.
};

/// Something obtained in the field, to be reported with the next request.
struct QuestInGameInteractionModel final : Model {
    QuestInGameInteractionType Type{};
    /// Of the map enemy or the gimmick.
    uint64_t Id = 0;
};

} // namespace Velk
