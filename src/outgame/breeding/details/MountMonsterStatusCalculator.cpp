#include "outgame/breeding/details/MountMonsterStatusCalculator.h"

#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"

#include <cmath>

namespace Velk {

void MountMonsterStatusCalculator::SetMountMonster(const MountMonsterModel& master) {
    ApplyBaseStats(master);
    ApplyTrainingCoefficient(master);
}

void MountMonsterStatusCalculator::SetUserMountMonster(const UserMountMonsterModel& monster) {
    if (const Ptr<MountMonsterModel> master = monster.MountMonster())
        SetMountMonster(*master);
    ApplyTraining(monster);
}

void MountMonsterStatusCalculator::ApplyBaseStats(const MountMonsterModel& master) {
    HpFactor.BaseStats = master.BaseHp;
    SpFactor.BaseStats = master.BaseSp;
    AtkFactor.BaseStats = master.BaseAttack;
    PhysicalDefFactor.BaseStats = master.BasePhysicalDefense;
    MagicalDefFactor.BaseStats = master.BaseMagicalDefense;
    ElementPointFactor.BaseStats = master.BaseElementalPoint;
}

void MountMonsterStatusCalculator::ApplyTrainingCoefficient(const MountMonsterModel& master) {
    HpFactor.TrainingLevelCoefficient = master.HpLevelCoefficient;
    SpFactor.TrainingLevelCoefficient = master.SpLevelCoefficient;
    AtkFactor.TrainingLevelCoefficient = master.AttackLevelCoefficient;
    PhysicalDefFactor.TrainingLevelCoefficient = master.PhysicalDefenseLevelCoefficient;
    MagicalDefFactor.TrainingLevelCoefficient = master.MagicalDefenseLevelCoefficient;
    ElementPointFactor.TrainingLevelCoefficient = master.ElementalPointLevelCoefficient;
}

void MountMonsterStatusCalculator::ApplyTraining(const UserMountMonsterModel& monster) {
    HpFactor.TrainingLevel = monster.HpLevel;
    SpFactor.TrainingLevel = monster.SpLevel;
    AtkFactor.TrainingLevel = monster.AttackLevel;
    PhysicalDefFactor.TrainingLevel = monster.PhysicalDefenseLevel;
    MagicalDefFactor.TrainingLevel = monster.MagicalDefenseLevel;
    ElementPointFactor.TrainingLevel = monster.ElementalPointLevel;
}

int32_t MountMonsterStatusCalculator::CalcStatus(const StatusFactor& factor) {
    return CalcStatus(factor.BaseStats, factor.TrainingLevel, factor.TrainingLevelCoefficient);
}

int32_t MountMonsterStatusCalculator::CalcStatus(int32_t base, int32_t trainingLevel, float coefficient) {
    const float levels = static_cast<float>(trainingLevel - 1);
    const float gained = levels * coefficient;
    const double value = std::floor(gained + static_cast<float>(base));
    // Master data out of range saturates rather than overflowing.
    return static_cast<int32_t>(
        std::clamp(value, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max())));
}

} // namespace Velk
