/*
 * Lists, for the parameter record of each kind of gimmick, the fields that belong to it, in the
 * order in which the header declares them. There is no other logic here. The item and quest
 * headers are included because some records point to those types, which the parameter header does
 * not include itself. A field added to a struct needs its name added to the list here too, since
 * the macro knows only the names it is given.
 */
#include "data/gimmicks/GimmickParams.h"

#include "data/items/GeneralItemModel.h"
#include "data/quests/QuestModel.h"
#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(WarpGimmickParamModel, MapId, WarpId, TransitionType, ColliderSize);
VELK_RECORD(ForceMoveGimmickParamModel, ColliderSize, MovePosition, TalkDatas);
VELK_RECORD(TalkDataModel, CharacterId, FaceIconType, Name, Text);
VELK_RECORD(RuinGimmickParamModel, MapId, Name, QuestId, IsOpened);
VELK_RECORD(BreakableGimmickParamModel, AssetName, CharacterGroup);
VELK_RECORD(RecoveryObjectGimmickParamModel, AssetName, ReuseTime);
VELK_RECORD(NpcGimmickParamModel, CharacterId, QuestId, Radius, Quest);
VELK_RECORD(StartPointGimmickParamModel, WarpId, FadeParamName, Name, IsFreeWalkQuestAvailable);
// The rewards are full general items, each with a kind and a typed parameter of its own, so one
// parameter nests others.
VELK_RECORD(TreasureBoxGimmickParamModel, Rewards, RepopTime);
VELK_RECORD(RandomTreasureBoxGimmickParamModel, Group, Probability, RepopTime);
VELK_RECORD(StationalDamageGimmickParamModel, AssetName, Amount);
VELK_RECORD(ShrineGimmickParamModel, QuestId, MapId, FindPosition, FindRadius, EntranceWarpId);
VELK_RECORD(ObstacleGimmickParamModel, AssetName);
VELK_RECORD(DamageAreaGimmickParamModel, AssetName, Range);
VELK_RECORD(EggGimmickParamModel, Rewards);
VELK_RECORD(RandomEggGimmickParamModel, Group, Probability);
VELK_RECORD(PositionNodeGimmickParamModel, GroupType, No, StringValue);
VELK_RECORD(StatusHolderObjectGimmickParamModel, StatusHolderObjectId);
VELK_RECORD(ChangeCameraGimmickParamModel, CameraSettingName, Radius);
VELK_RECORD(EnteringMapGimmickParamModel, PointId, FadeParamName);
VELK_RECORD(PickUpGimmickParamModel, Rewards, RepopTime);
VELK_RECORD(RandomPickUpGimmickParamModel, Group, Probability, RepopTime);
VELK_RECORD(AnnihilationTriggerGimmickParamModel, DefeatGroupId, OpenDoorIds);
VELK_RECORD(DoorGimmickParamModel, IsDefaultOpen, IsNotOpenPassed, GateIndex, AssetName, Closed);
VELK_RECORD(DungeonAnnihilationGimmickParamModel, Range, DefeatGroupId, IsBoss, IsShowEncountDirection, DoorIds);
VELK_RECORD(DungeonFloorWarpGimmickParamModel, Scale);
VELK_RECORD(DungeonChallengeMissionGimmickParamModel, Range, MissionId, TimeLimit, Difficulty,
            FailBrokenStatusHolderObjectCount, RewardDoorIds, DoorIds);
VELK_RECORD(DungeonWarpInFloorGimmickParamModel, ToWarpId, TransitionType, ColliderSize);
// The ignore lists hold 64-bit gimmick ids, unlike the 32-bit door lists: number 7 in scene 3000
// has the id 3,000,000,007, which an int32_t cannot hold.
VELK_RECORD(DungeonBonusChallengeGimmickParamModel, Range, DungeonBonusChallengeId, Probability, TimeLimit, Difficulty,
            IgnoreGimmickIdsWhenChallengeEnable, IgnoreGimmickIdsWhenChallengeDisable, RewardDoorIds, DoorIds);

} // namespace Velk
