#pragma once

#include "data/battle/BattleRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "support/services/Records.h"

namespace Testing {

/// What the boot puts into the registry and a test without the boot lacks: the combat power coefficients, the
/// companions' limit-break coefficients and the skill ranks, as the sample boot data has them.
inline void StoreBootData() {
    Velk::Database::I().SetCombatPowerCoefficient(Record<Velk::CombatPowerCoefficientModel>(R"({
        "HpCoefficient": 0.1, "HpFixedValue": 10, "SpCoefficient": 0.1, "SpFixedValue": 5, "AttackCoefficient": 1,
        "AttackFixedValue": 10, "PhysicalDefenseCoefficient": 0.5, "PhysicalDefenseFixedValue": 5,
        "MagicalDefenseCoefficient": 0.5, "MagicalDefenseFixedValue": 5, "ElementalPointCoefficient": 0.5,
        "ElementalPointFixedValue": 5, "Correction": 1})"));
    std::string rarities;
    for (int rarity = 1; rarity <= 5; ++rarity)
        rarities += (rarity > 1 ? "," : "") + std::string(R"({"Rarity": )") + std::to_string(rarity) +
                    R"(, "OptionMonsterLimitBreakDependences": [{"LimitBreakStep": 0, "EvaluationCoefficient": 1}]})";
    Velk::Database::I().SetOptionMonsterUpgradeData(Record<Velk::OptionMonsterUpgradeDataModel>(
        R"({"MaxLimitBreakStep": 5, "OptionMonsterRarityDependences": [)" + rarities + "]}"));
    Store<Velk::PlayerSkillCommonDataModel>(R"({"SkillRank": 1, "MinSkillLevel": 1, "MaxSkillLevel": 10})");
}

} // namespace Testing
