/*
 * Lists the fields of the monster master records and derives values from them: motion ids, icon
 * names, colours, experience needs and skills. The experience formula first cleans its float
 * inputs with ToThreeDecimals, because it rounds up at the end and would turn a tiny excess into a
 * whole point.
 */
#include "data/monsters/MonsterRecords.h"

#include "data/record/RecordRegistration.h"
#include "data/record/RecordValues.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/format/Format.h"

namespace Velk {

VELK_RECORD(MonsterModel, MonsterId, Name, EvolutionStep, BlowRate, Category, Species, VoiceCategory, ModelId, MotionId,
            SequenceId)
    .Key("MonsterId");
VELK_RECORD(MonsterDesignModel, TextureName, Color, TilingX, TilingY, OffsetX, OffsetY, Rotate, Power);
VELK_RECORD(MonsterGradeDependenceModel, Grade, RequiredExpExponent, RequiredExpConstant);
VELK_RECORD(MonsterStatusConstantModel, Type, BaseStatsCoefficient, BaseStatsCoefficient2, IndividualValueCoefficient,
            TrainedValueCoefficient, GradeCoefficient, GradeCoefficient2, FixedValue, FixedValue2, MinIndividualValue,
            MaxIndividualValue, MaxLevelLimit, ZeroPointLevel, BaseStatusCorrection, MaxIndividualValueCorrection,
            MaxTrainedValueCoefficient, MaxTotalTrainedValueCoefficient, MaxTrainedValueCorrection);
VELK_RECORD(MonsterPlayerSkillModel, PlayerSkillId, Level);

namespace {

/// Recovers the number that the designers wrote, such as 2.3, from its nearest float.
double ToThreeDecimals(float value) {
    // The float 2.3 widens to about 2.29999995; times 1000 it rounds to 2300, and dividing gives
    // 2.3 as a double. Digits beyond the third decimal are lost.
    return std::nearbyint(static_cast<double>(value) * 1000) / 1000;
}

} // namespace

int32_t MonsterModel::GetMotionId() const {
    // Zero and negative values both count as having no motion set.
    return MotionId > 0 ? MotionId : ModelId;
}

std::string MonsterModel::ConvertToIconNamePartyUnit(int32_t id) {
    // D4 pads the id with zeros to four digits, so 12 gives icn_mon0012_001.
    return Format("icn_mon{0:D4}_001", id);
}

std::string MonsterModel::GetIconNamePartyUnit() const {
    return ConvertToIconNamePartyUnit(MonsterId);
}

std::string MonsterModel::GetIconNamePartyUnitReverse() const {
    return Format("icn_mon{0:D4}_002", MonsterId);
}

std::string MonsterModel::GetIconNamePartyUnitRound() const {
    return Format("icn_mon{0:D4}_003", MonsterId);
}

std::string MonsterModel::GetIconNameMonsterGetEffect() const {
    // A fixed name that does not depend on MonsterId.
    return "icn_mon0012_004";
}

std::string MonsterModel::GetIconNameMonsterEgg() const {
    return Format("icn_mon{0:D4}_005", MonsterId);
}

Engine::Color MonsterDesignModel::GetColor() const {
    return ParseHexColor(Color);
}

int32_t MonsterGradeDependenceModel::CalcNeedExpToNextLevel(int32_t nextLevel, float coefficient) const {
    const double curve = std::pow(static_cast<double>(nextLevel), ToThreeDecimals(RequiredExpExponent));
    // With nextLevel 10, exponent 2, constant 0 and coefficient 1.2 the result is 120. The raw
    // float 1.2 is slightly too large and would be rounded up to 121.
    return ToExperience(std::ceil(ToThreeDecimals(coefficient) * (curve + RequiredExpConstant)));
}

Ptr<PlayerSkillModel> MonsterPlayerSkillModel::GetPlayerSkill() const {
    return Database::I().PlayerSkills().FindByKey(PlayerSkillId);
}

} // namespace Velk
