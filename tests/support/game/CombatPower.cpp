/*
 * Hands the shared database a coefficient model whose hit point factor and correction are both 1.
 */
#include "support/game/CombatPower.h"

#include "data/battle/BattleRecords.h"
#include "data/registry/Database.h"

namespace Testing {

void UsePlainCombatPower() {
    const auto coefficients = Engine::Make<Velk::CombatPowerCoefficientModel>();
    coefficients->HpCoefficient = 1;
    coefficients->Correction = 1;
    Velk::Database::I().SetCombatPowerCoefficient(coefficients);
}

} // namespace Testing
