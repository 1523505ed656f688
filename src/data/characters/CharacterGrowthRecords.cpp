/*
 * Registers the character growth tables and converts between experience and levels.
 * CalcNeedExpToNextLevel gives the cost of a single level, and the other methods build on it: one
 * sums the costs, one spends experience against them, and one combines both into a fractional
 * level. The walks check the level against a fixed bound because their length depends on numbers
 * in the data.
 */
#include "data/characters/CharacterGrowthRecords.h"

#include "data/record/RecordRegistration.h"
#include "data/record/RecordValues.h"
#include "engine/core/format/Format.h"

namespace Velk {

VELK_RECORD(CharacterUpgradeDataModel, CharacterRarityDependences);
VELK_RECORD(CharacterRarityDependenceModel, Rarity, UpgradeCostExponent, UpgradeCostConstant, LevelLimit,
            PlayerSkillLevelUpLevels);

namespace {

/// The curve is walked level by level, so a flat one must not be followed as far as the server's numbers say.
void ExpectPlausibleLevel(int32_t level) {
    constexpr int32_t farBeyondAnyLimit = 100'000;
    if (level > farBeyondAnyLimit) {
        throw OutOfRangeException(Format("No character reaches level {0}", level));
    }
}

} // namespace

int32_t CharacterRarityDependenceModel::CalcNeedExpToNextLevel(int32_t nextLevel) const {
    // With exponent 2 and constant 10, level 3 costs 9 + 10 = 19. The constant is added in double,
    // which holds both operands exactly.
    const float curve = std::ceil(std::pow(static_cast<float>(nextLevel), UpgradeCostExponent));
    return ToExperience(static_cast<double>(curve) + UpgradeCostConstant);
}

int32_t CharacterRarityDependenceModel::CalcNeedExpFromInit(int32_t level) const {
    ExpectPlausibleLevel(level);
    int32_t total = 0;
    // Level 1 and below need no experience. With exponent 2 and constant 10, level 3 begins at 14
    // + 19 = 33.
    for (int32_t reached = 1; reached < level; ++reached) {
        total = ToExperience(static_cast<double>(total) + CalcNeedExpToNextLevel(reached + 1));
    }
    return total;
}

int32_t CharacterRarityDependenceModel::CalcLevelFromExp(int32_t exp) const {
    int32_t steps = 0;
    // With those numbers 33 experience takes 2 steps, although level 3 begins there, and 34 takes
    // 3. The 64-bit total can pass exp without overflowing.
    for (int64_t total = 0; total < exp; ++steps) {
        ExpectPlausibleLevel(steps);
        const int32_t cost = CalcNeedExpToNextLevel(steps + 2);
        // A free step would leave the total where it is and a negative one would move it back, so
        // neither brings the walk closer to exp.
        if (cost <= 0) {
            throw InvalidOperationException(Format("The step to level {0} costs {1} experience", steps + 2, cost));
        }
        total += cost;
    }
    return steps;
}

float CharacterRarityDependenceModel::NormalizeExpToLevelRate(int32_t exp, int32_t currentLevel) const {
    const int32_t level = currentLevel < 0 ? CalcLevelFromExp(exp) : currentLevel;
    // With those numbers, 20 experience at level 2 has earned 20 - 14 = 6 of 19, which gives about
    // 2.32. When the level is worked out from exp, a threshold gives a full fraction: 33 becomes 2
    // + 19/19 = 3.
    const auto earned = static_cast<float>(int64_t{exp} - CalcNeedExpFromInit(level));
    return static_cast<float>(level) + earned / static_cast<float>(CalcNeedExpToNextLevel(level + 1));
}

} // namespace Velk
