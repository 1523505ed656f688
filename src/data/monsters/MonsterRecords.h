#pragma once

#include "data/RecordsFwd.h"
#include "data/monsters/MonsterEnums.h"
#include "data/record/Model.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Velk {

/// The body of a creature: model, motions and voice. Mount monsters, option monsters and enemies refer to it.
struct MonsterModel final : Model {
    int32_t MonsterId = 0;
    WireString Name;
    int32_t EvolutionStep = 0;
    int32_t BlowRate = 0;
    MonsterCategory Category{};
    MonsterSpecies Species{};
    MonsterVoiceCategory VoiceCategory{};
    int32_t ModelId = 0;
    int32_t MotionId = 0;
    int32_t SequenceId = 0;

    /// A monster without a motion set of its own uses its model's.
    int32_t GetMotionId() const;
    static std::string ConvertToIconNamePartyUnit(int32_t id);
    std::string GetIconNamePartyUnit() const;
    std::string GetIconNamePartyUnitReverse() const;
    std::string GetIconNamePartyUnitRound() const;
    std::string GetIconNameMonsterGetEffect() const;
    std::string GetIconNameMonsterEgg() const;
};

/// The pattern on one monster's skin.
struct MonsterDesignModel final : Model {
    WireString TextureName;
    /// RRGGBB in hexadecimal.
    WireString Color;
    float TilingX = 0;
    float TilingY = 0;
    float OffsetX = 0;
    float OffsetY = 0;
    float Rotate = 0;
    float Power = 0;

    /// Throws when `Color` is malformed.
    Engine::Color GetColor() const;
    Vector2 GetTiling() const { return {TilingX, TilingY}; }
    Vector2 GetOffset() const { return {OffsetX, OffsetY}; }
};

/// The experience curve of one grade.
struct MonsterGradeDependenceModel final : Model {
    int32_t Grade = 0;
    float RequiredExpExponent = 0;
    int32_t RequiredExpConstant = 0;

    int32_t CalcNeedExpToNextLevel(int32_t nextLevel, float coefficient) const;
};

/// The constants from which one kind of monster status is calculated.
struct MonsterStatusConstantModel final : Model {
    MonsterStatusConstantType Type{};
    float BaseStatsCoefficient = 0;
    float BaseStatsCoefficient2 = 0;
    float IndividualValueCoefficient = 0;
    float TrainedValueCoefficient = 0;
    float GradeCoefficient = 0;
    float GradeCoefficient2 = 0;
    float FixedValue = 0;
    float FixedValue2 = 0;
    int32_t MinIndividualValue = 0;
    int32_t MaxIndividualValue = 0;
    int32_t MaxLevelLimit = 0;
    int32_t ZeroPointLevel = 0;
    int32_t BaseStatusCorrection = 0;
    int32_t MaxIndividualValueCorrection = 0;
    int32_t MaxTrainedValueCoefficient = 0;
    int32_t MaxTotalTrainedValueCoefficient = 0;
    int32_t MaxTrainedValueCorrection = 0;
};

/// A player skill that a mount monster holds.
struct MonsterPlayerSkillModel final : Model {
    int32_t PlayerSkillId = 0;
    int32_t Level = 0;

    Ptr<PlayerSkillModel> GetPlayerSkill() const;
};

} // namespace Velk
