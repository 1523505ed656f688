/*
 * Works out a mount monster's six parameter values from base, training level and coefficient. One
 * table of member pointers ties each factor to its sources, and each Apply method walks it to copy
 * a single field of every factor. The getters compute from the factors at each call, so the
 * setters may run in any order and each overwrites only its own fields.
 */
#include "outgame/breeding/details/MountMonsterStatusCalculator.h"

#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"

#include <array>
#include <cmath>

namespace Velk {

namespace {

/// Where each of the six parameters stands: in the calculator, in its kind's master data and in the owned monster.
struct Parameter {
    MountMonsterStatusCalculator::StatusFactor MountMonsterStatusCalculator::* factor;
    int32_t MountMonsterModel::* base;
    float MountMonsterModel::* coefficient;
    int32_t UserMountMonsterModel::* level;
};

using Calculator = MountMonsterStatusCalculator;
using Master = MountMonsterModel;
using Owned = UserMountMonsterModel;
// Each row is complete in itself, so the order of rows does not matter. A factor without a row
// would keep its defaults and give 0.
constexpr std::array<Parameter, 6> PARAMETERS{{
    {&Calculator::HpFactor, &Master::BaseHp, &Master::HpLevelCoefficient, &Owned::HpLevel},
    {&Calculator::SpFactor, &Master::BaseSp, &Master::SpLevelCoefficient, &Owned::SpLevel},
    {&Calculator::AtkFactor, &Master::BaseAttack, &Master::AttackLevelCoefficient, &Owned::AttackLevel},
    {&Calculator::PhysicalDefFactor, &Master::BasePhysicalDefense, &Master::PhysicalDefenseLevelCoefficient,
     &Owned::PhysicalDefenseLevel},
    {&Calculator::MagicalDefFactor, &Master::BaseMagicalDefense, &Master::MagicalDefenseLevelCoefficient,
     &Owned::MagicalDefenseLevel},
    {&Calculator::ElementPointFactor, &Master::BaseElementalPoint, &Master::ElementalPointLevelCoefficient,
     &Owned::ElementalPointLevel},
}};

} // namespace

void MountMonsterStatusCalculator::SetMountMonster(const MountMonsterModel& master) {
    ApplyBaseStats(master);
    ApplyTrainingCoefficient(master);
}

// When the kind is not found, only the levels change; base values and coefficients stay as last
// set, which is 0 on a fresh calculator.
void MountMonsterStatusCalculator::SetUserMountMonster(const UserMountMonsterModel& monster) {
    if (const Ptr<MountMonsterModel> master = monster.MountMonster())
        SetMountMonster(*master);
    ApplyTraining(monster);
}

void MountMonsterStatusCalculator::ApplyBaseStats(const MountMonsterModel& master) {
    for (const Parameter& parameter : PARAMETERS)
        (this->*parameter.factor).BaseStats = master.*parameter.base;
}

void MountMonsterStatusCalculator::ApplyTrainingCoefficient(const MountMonsterModel& master) {
    for (const Parameter& parameter : PARAMETERS)
        (this->*parameter.factor).TrainingLevelCoefficient = master.*parameter.coefficient;
}

void MountMonsterStatusCalculator::ApplyTraining(const UserMountMonsterModel& monster) {
    for (const Parameter& parameter : PARAMETERS)
        (this->*parameter.factor).TrainingLevel = monster.*parameter.level;
}

int32_t MountMonsterStatusCalculator::CalcStatus(const StatusFactor& factor) {
    return CalcStatus(factor.BaseStats, factor.TrainingLevel, factor.TrainingLevelCoefficient);
}

// Base 100 at level 4 with coefficient 1.5 gains 3 * 1.5 = 4.5, and 104.5 is rounded down to 104.
// At level 1 nothing is gained. The NaN test has to come before the clamp, which would let a NaN
// through to the integer cast. The clamp works in double because a float cannot hold the largest
// int32_t exactly: it would round up to 2147483648, which is out of range for the cast.
int32_t MountMonsterStatusCalculator::CalcStatus(int32_t base, int32_t trainingLevel, float coefficient) {
    const float levels = static_cast<float>(trainingLevel - 1);
    const float gained = levels * coefficient;
    const float value = std::floor(gained + static_cast<float>(base));
    // A coefficient that is not a number adds nothing, as at level 1.
    if (std::isnan(value))
        return base;
    // Master data out of range saturates rather than overflowing.
    return static_cast<int32_t>(std::clamp(static_cast<double>(value), double(std::numeric_limits<int32_t>::min()),
                                           double(std::numeric_limits<int32_t>::max())));
}

} // namespace Velk
