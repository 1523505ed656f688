#include "data/gimmicks/GimmickModel.h"

#include "data/battle/AttackRecords.h"
#include "data/battle/BattleRecords.h"
#include "data/gimmicks/GimmickParams.h"
#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(GimmickModel, GimmickId, AreaId, GimmickType, RelativePosition, RelativeRotation, AdditionalEffectIds,
            Param, MapId, DefaultEnable, Description)
    .Key("GimmickId");
VELK_RECORD(GimmickDataSetModel, AdditionalEffects, StatusHolderObjects);

namespace {

const RecordSchema* ParamClassOf(GimmickType type) {
    switch (type) {
    case GimmickType::Warp:
        return &SchemaOf<WarpGimmickParamModel>();
    case GimmickType::ForceMove:
        return &SchemaOf<ForceMoveGimmickParamModel>();
    case GimmickType::Ruin:
        return &SchemaOf<RuinGimmickParamModel>();
    case GimmickType::Breakable:
        return &SchemaOf<BreakableGimmickParamModel>();
    case GimmickType::RecoveryObject:
        return &SchemaOf<RecoveryObjectGimmickParamModel>();
    case GimmickType::Npc:
        return &SchemaOf<NpcGimmickParamModel>();
    case GimmickType::StartPoint:
        return &SchemaOf<StartPointGimmickParamModel>();
    case GimmickType::TreasureBox:
        return &SchemaOf<TreasureBoxGimmickParamModel>();
    case GimmickType::StationalDamage:
        return &SchemaOf<StationalDamageGimmickParamModel>();
    case GimmickType::Shrine:
        return &SchemaOf<ShrineGimmickParamModel>();
    case GimmickType::Obstacle:
        return &SchemaOf<ObstacleGimmickParamModel>();
    case GimmickType::DamageArea:
        return &SchemaOf<DamageAreaGimmickParamModel>();
    case GimmickType::RandomTreasureBox:
        return &SchemaOf<RandomTreasureBoxGimmickParamModel>();
    case GimmickType::Egg:
        return &SchemaOf<EggGimmickParamModel>();
    case GimmickType::RandomEgg:
        return &SchemaOf<RandomEggGimmickParamModel>();
    case GimmickType::PositionNode:
        return &SchemaOf<PositionNodeGimmickParamModel>();
    case GimmickType::StatusHolderObject:
        return &SchemaOf<StatusHolderObjectGimmickParamModel>();
    case GimmickType::ChangeCamera:
        return &SchemaOf<ChangeCameraGimmickParamModel>();
    case GimmickType::EnteringMap:
        return &SchemaOf<EnteringMapGimmickParamModel>();
    case GimmickType::PickUp:
        return &SchemaOf<PickUpGimmickParamModel>();
    case GimmickType::RandomPickUp:
        return &SchemaOf<RandomPickUpGimmickParamModel>();
    case GimmickType::AnnihilationTrigger:
        return &SchemaOf<AnnihilationTriggerGimmickParamModel>();
    case GimmickType::Door:
        return &SchemaOf<DoorGimmickParamModel>();
    case GimmickType::DungeonAnnihilation:
        return &SchemaOf<DungeonAnnihilationGimmickParamModel>();
    case GimmickType::DungeonFloorWarp:
        return &SchemaOf<DungeonFloorWarpGimmickParamModel>();
    case GimmickType::DungeonChallengeMission:
        return &SchemaOf<DungeonChallengeMissionGimmickParamModel>();
    case GimmickType::DungeonWarpInFloor:
        return &SchemaOf<DungeonWarpInFloorGimmickParamModel>();
    case GimmickType::DungeonBonusChallenge:
        return &SchemaOf<DungeonBonusChallengeGimmickParamModel>();
    default:
        return nullptr;
    }
}

} // namespace

bool GimmickModel::ValidateParam(Velk::GimmickType type, const Ptr<Model>& param) {
    return IsOfClass(param, ParamClassOf(type));
}

void GimmickModel::UpdatePositioningCache(Vector3 position, Vector3 rotation) {
    m_PositionCache = position;
    m_RotationCache = rotation;
}

void GimmickModel::OnAfterDeserialize() {
    DecodeParamOrWarn(GimmickType);
}

const RecordSchema* GimmickModel::ParamClass() const {
    return ParamClassOf(GimmickType);
}

void GimmickModel::UpdateByOther(const Model& other) {
    m_Param = static_cast<const GimmickModel&>(other).m_Param;
}

} // namespace Velk
