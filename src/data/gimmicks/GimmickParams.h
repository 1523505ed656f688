#pragma once

#include "data/RecordsFwd.h"
#include "data/characters/CharacterEnums.h"
#include "data/gimmicks/GimmickEnums.h"
#include "data/maps/MapEnums.h"
#include "data/record/Model.h"
#include "data/stages/StageEnums.h"
#include "engine/math/Vector3.h"

namespace Velk {

/// Takes the player to a warp point of another map.
struct WarpGimmickParamModel final : Model {
    uint64_t MapId = 0;
    int32_t WarpId = 0;
    MapTransitionType TransitionType{};
    Vector3 ColliderSize;
};

/// Moves the player elsewhere, with some talk.
struct ForceMoveGimmickParamModel final : Model {
    Vector3 ColliderSize;
    Vector3 MovePosition;
    WireArray<Ptr<TalkDataModel>> TalkDatas;
};

/// One line of that talk.
struct TalkDataModel final : Model {
    int32_t CharacterId = 0;
    CutInFaceIconType FaceIconType{};
    WireString Name;
    WireString Text;
};

/// The way into a ruin.
struct RuinGimmickParamModel final : Model {
    uint64_t MapId = 0;
    WireString Name;
    /// The free-walk quest that opens it; below 1 for none.
    int32_t QuestId = 0;
    bool IsOpened = false;
};

struct BreakableGimmickParamModel final : Model {
    WireString AssetName;
    int32_t CharacterGroup = 0;
};

struct RecoveryObjectGimmickParamModel final : Model {
    WireString AssetName;
    /// Seconds until it is back; below 1 for never.
    int32_t ReuseTime = 0;
};

/// Someone who hands out a quest.
struct NpcGimmickParamModel final : Model {
    int32_t CharacterId = 0;
    int32_t QuestId = 0;
    float Radius = 0;
    Ptr<QuestModel> Quest;
};

/// Where players arrive.
struct StartPointGimmickParamModel final : Model {
    int32_t WarpId = 0;
    WireString FadeParamName;
    WireString Name;
    bool IsFreeWalkQuestAvailable = false;
};

struct TreasureBoxGimmickParamModel final : Model {
    WireArray<Ptr<GeneralItemModel>> Rewards;
    /// Seconds until it is back on a free-walk field; 0 or less for never.
    float RepopTime = 0;
};

struct RandomTreasureBoxGimmickParamModel final : Model {
    int32_t Group = 0;
    int32_t Probability = 0;
    float RepopTime = 0;
};

struct StationalDamageGimmickParamModel final : Model {
    WireString AssetName;
    int32_t Amount = 0;
};

/// The entrance of a shrine, found by entering a sphere.
struct ShrineGimmickParamModel final : Model {
    int32_t QuestId = 0;
    uint64_t MapId = 0;
    Vector3 FindPosition;
    float FindRadius = 0;
    int32_t EntranceWarpId = 0;
};

struct ObstacleGimmickParamModel final : Model {
    WireString AssetName;
};

struct DamageAreaGimmickParamModel final : Model {
    WireString AssetName;
    Vector3 Range;
};

struct EggGimmickParamModel final : Model {
    WireArray<Ptr<GeneralItemModel>> Rewards;
};

struct RandomEggGimmickParamModel final : Model {
    int32_t Group = 0;
    int32_t Probability = 0;
};

/// A named spot for the farm, the home field, performances and menus.
struct PositionNodeGimmickParamModel final : Model {
    PositionNodeGroup GroupType{};
    int32_t No = 0;
    WireString StringValue;
};

struct StatusHolderObjectGimmickParamModel final : Model {
    int32_t StatusHolderObjectId = 0;
};

/// Switches the follow camera's setting.
struct ChangeCameraGimmickParamModel final : Model {
    WireString CameraSettingName;
    float Radius = 0;
};

struct EnteringMapGimmickParamModel final : Model {
    int32_t PointId = 0;
    WireString FadeParamName;
};

struct PickUpGimmickParamModel final : Model {
    WireArray<Ptr<GeneralItemModel>> Rewards;
    float RepopTime = 0;
};

struct RandomPickUpGimmickParamModel final : Model {
    int32_t Group = 0;
    int32_t Probability = 0;
    float RepopTime = 0;
};

/// Opens doors once an enemy group is defeated.
struct AnnihilationTriggerGimmickParamModel final : Model {
    int32_t DefeatGroupId = 0;
    WireArray<int32_t> OpenDoorIds;
};

struct DoorGimmickParamModel final : Model {
    bool IsDefaultOpen = false;
    bool IsNotOpenPassed = false;
    /// The gate of the dungeon part that it sits in.
    int32_t GateIndex = 0;
    WireString AssetName;
    bool Closed = false;
};

/// A room that stays shut until an enemy group is defeated.
struct DungeonAnnihilationGimmickParamModel final : Model {
    Vector3 Range;
    int32_t DefeatGroupId = 0;
    bool IsBoss = false;
    bool IsShowEncountDirection = false;
    WireArray<int32_t> DoorIds;
};

struct DungeonFloorWarpGimmickParamModel final : Model {
    float Scale = 0;
};

struct DungeonChallengeMissionGimmickParamModel final : Model {
    Vector3 Range;
    int32_t MissionId = 0;
    /// In seconds.
    int32_t TimeLimit = 0;
    ChallengeMissionDifficulty Difficulty{};
    int32_t FailBrokenStatusHolderObjectCount = 0;
    WireArray<int32_t> RewardDoorIds;
    WireArray<int32_t> DoorIds;
};

struct DungeonWarpInFloorGimmickParamModel final : Model {
    int32_t ToWarpId = 0;
    MapTransitionType TransitionType{};
    Vector3 ColliderSize;
};

struct DungeonBonusChallengeGimmickParamModel final : Model {
    Vector3 Range;
    int32_t DungeonBonusChallengeId = 0;
    int32_t Probability = 0;
    /// In seconds.
    int32_t TimeLimit = 0;
    ChallengeMissionDifficulty Difficulty{};
    WireArray<uint64_t> IgnoreGimmickIdsWhenChallengeEnable;
    WireArray<uint64_t> IgnoreGimmickIdsWhenChallengeDisable;
    WireArray<int32_t> RewardDoorIds;
    WireArray<int32_t> DoorIds;
};

} // namespace Velk
