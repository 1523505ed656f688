#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/record/Model.h"

namespace Velk {

/// The growth table of characters.
struct CharacterUpgradeDataModel final : Model {
    WireArray<Ptr<CharacterRarityDependenceModel>> CharacterRarityDependences;
};

/// How characters of one rarity grow. Experience counts from level 1.
struct CharacterRarityDependenceModel final : Model {
    Velk::Rarity Rarity{};
    float UpgradeCostExponent = 0;
    int32_t UpgradeCostConstant = 0;
    int32_t LevelLimit = 0;
    WireArray<int32_t> PlayerSkillLevelUpLevels;

    /// The experience between `nextLevel - 1` and `nextLevel`.
    int32_t CalcNeedExpToNextLevel(int32_t nextLevel) const;

    /// The experience at which `level` begins.
    int32_t CalcNeedExpFromInit(int32_t level) const;

    /// How many steps it takes to reach or pass `exp`: exactly at a threshold that is one less than the level. Throws
    /// when a step costs nothing, or so little that the level is absurd.
    int32_t CalcLevelFromExp(int32_t exp) const;

    /// The level plus the fraction earned towards the next. A negative `currentLevel` is worked out from `exp`.
    float NormalizeExpToLevelRate(int32_t exp, int32_t currentLevel) const;
};

} // namespace Velk
