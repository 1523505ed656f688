/*
 * Turns the JSON text in a gimmick's Param into a typed parameter object chosen by the gimmick's
 * type. After loading, OnAfterDeserialize starts the decoding; ParamClass looks up the schema for
 * the type, and DecodeParam creates an object of that class and fills it from ParamJson. One table
 * serves both this path and ValidateParam, so the two agree on which class belongs to a type. The
 * parsed JSON is kept beside the text it came from.
 */
#include "data/gimmicks/GimmickModel.h"

#include "data/battle/AttackRecords.h"
#include "data/battle/BattleRecords.h"
#include "data/gimmicks/GimmickParams.h"
#include "data/record/ParamBinding.h"
#include "data/record/RecordJson.h"
#include "data/record/RecordRegistration.h"
#include "data/record/RecordSchema.h"
#include "engine/core/format/Json.h"
#include "engine/core/strings/Strings.h"

namespace Velk {

VELK_RECORD(GimmickModel, GimmickId, AreaId, GimmickType, RelativePosition, RelativeRotation, AdditionalEffectIds,
            Param, MapId, DefaultEnable, Description)
    .Key("GimmickId");
VELK_RECORD(GimmickDataSetModel, AdditionalEffects, StatusHolderObjects);

namespace {

// Pairs each gimmick type with the address of the schema of its parameter class. The type and the
// class in a row must belong together, as the JSON is read into whatever class the row names.
constexpr ParamBinding<GimmickType> PARAM_CLASSES[] = {
    {GimmickType::Warp, &SchemaOf<WarpGimmickParamModel>},
    {GimmickType::ForceMove, &SchemaOf<ForceMoveGimmickParamModel>},
    {GimmickType::Ruin, &SchemaOf<RuinGimmickParamModel>},
    {GimmickType::Breakable, &SchemaOf<BreakableGimmickParamModel>},
    {GimmickType::RecoveryObject, &SchemaOf<RecoveryObjectGimmickParamModel>},
    {GimmickType::Npc, &SchemaOf<NpcGimmickParamModel>},
    {GimmickType::StartPoint, &SchemaOf<StartPointGimmickParamModel>},
    {GimmickType::TreasureBox, &SchemaOf<TreasureBoxGimmickParamModel>},
    {GimmickType::StationalDamage, &SchemaOf<StationalDamageGimmickParamModel>},
    {GimmickType::Shrine, &SchemaOf<ShrineGimmickParamModel>},
    {GimmickType::Obstacle, &SchemaOf<ObstacleGimmickParamModel>},
    {GimmickType::DamageArea, &SchemaOf<DamageAreaGimmickParamModel>},
    {GimmickType::RandomTreasureBox, &SchemaOf<RandomTreasureBoxGimmickParamModel>},
    {GimmickType::Egg, &SchemaOf<EggGimmickParamModel>},
    {GimmickType::RandomEgg, &SchemaOf<RandomEggGimmickParamModel>},
    {GimmickType::PositionNode, &SchemaOf<PositionNodeGimmickParamModel>},
    {GimmickType::StatusHolderObject, &SchemaOf<StatusHolderObjectGimmickParamModel>},
    {GimmickType::ChangeCamera, &SchemaOf<ChangeCameraGimmickParamModel>},
    {GimmickType::EnteringMap, &SchemaOf<EnteringMapGimmickParamModel>},
    {GimmickType::PickUp, &SchemaOf<PickUpGimmickParamModel>},
    {GimmickType::RandomPickUp, &SchemaOf<RandomPickUpGimmickParamModel>},
    {GimmickType::AnnihilationTrigger, &SchemaOf<AnnihilationTriggerGimmickParamModel>},
    {GimmickType::Door, &SchemaOf<DoorGimmickParamModel>},
    {GimmickType::DungeonAnnihilation, &SchemaOf<DungeonAnnihilationGimmickParamModel>},
    {GimmickType::DungeonFloorWarp, &SchemaOf<DungeonFloorWarpGimmickParamModel>},
    {GimmickType::DungeonChallengeMission, &SchemaOf<DungeonChallengeMissionGimmickParamModel>},
    {GimmickType::DungeonWarpInFloor, &SchemaOf<DungeonWarpInFloorGimmickParamModel>},
    {GimmickType::DungeonBonusChallenge, &SchemaOf<DungeonBonusChallengeGimmickParamModel>},
};

} // namespace

// Checks against the type passed in, not the type of a gimmick, so a parameter object can be
// tested before a gimmick holds it.
bool GimmickModel::ValidateParam(Velk::GimmickType type, const Ptr<Model>& param) {
    return IsOfClass(param, FindParamClass(PARAM_CLASSES, type));
}

// The registered RelativePosition and RelativeRotation keep their values; the two caches are set
// together so that they describe the same placement.
void GimmickModel::UpdatePositioningCache(Vector3 position, Vector3 rotation) {
    m_PositionCache = position;
    m_RotationCache = rotation;
}

// Parses on the first call and again whenever Param differs from the text parsed last. The
// returned reference is good until such a new parse replaces the object behind it.
const Json& GimmickModel::ParamJson() const {
    // The null test is needed for an empty Param: on the first call it could equal the still empty
    // remembered text, and nothing would have been parsed yet.
    if (!m_ParsedParam || m_ParsedParamText != Param) {
        // Blank text is not valid JSON, so it becomes a default Json without going through the
        // parser.
        m_ParsedParam = std::make_shared<const Json>(Strings::IsBlank(Param) ? Json() : Json::Parse(Param));
        // Remembered after the parse, so if that throws, the old text still belongs to the old
        // result and the next call tries again.
        m_ParsedParamText = Param;
    }
    return *m_ParsedParam;
}

void GimmickModel::OnAfterDeserialize() {
    DecodeParamOrWarn(GimmickType);
}

const RecordSchema* GimmickModel::ParamClass() const {
    return FindParamClass(PARAM_CLASSES, GimmickType);
}

// The schema decides the concrete class, while callers receive it as a plain Model.
Ptr<Model> GimmickModel::DecodeParam(const RecordSchema& paramClass) const {
    const Ptr<Model> param = paramClass.Create();
    ReadRecordFromJson(ParamJson(), *param);
    return param;
}

// Takes over the decoded parameters alone; the id, the placement and the Param text stay as they
// are. The other record must be a GimmickModel, because the cast does not check it.
void GimmickModel::UpdateByOther(const Model& other) {
    m_Param = static_cast<const GimmickModel&>(other).m_Param;
}

} // namespace Velk
