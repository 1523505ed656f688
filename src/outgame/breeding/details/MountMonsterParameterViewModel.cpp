/*
 * Fills the rows of a monster's six parameters and its element with level, experience and value.
 * One Setup takes an owned monster, with its trained levels and its values after abilities; the
 * other takes a kind, shown at level 1 with a level cap that depends on the breed count. Both
 * gather a table of rows first and leave the writing to Fill, which also decides whether the
 * element row shows anything. Within a row, Set works out the gauge.
 */
#include "outgame/breeding/details/MountMonsterParameterViewModel.h"

#include "combat/passive/AlwaysActiveAbility.h"
#include "combat/status/UnitStatusCalculator.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/breeding/details/MountMonsterStatusCalculator.h"
#include "outgame/farm/MountMonsterParameterCalculators.h"

namespace Velk {

VELK_REGISTER(MountMonsterParameterLevelViewModel) {}
VELK_REGISTER(MountMonsterParameterLevelAndValueViewModel) {}
VELK_REGISTER(MountMonsterElementLevelAndValueViewModel) {}
VELK_REGISTER(MountMonsterParameterViewModel) {}

namespace {

/// A parameter's level, experience and value, in the rows' order.
struct RowValues {
    int32_t Level = 1;
    Exp Experience;
    int32_t Value = 0;
};

} // namespace

void MountMonsterParameterLevelViewModel::Set(int32_t currentLevel, int32_t maxLevel, int32_t currentExp,
                                              int32_t maxExp) {
    // A row marked as having nothing to show becomes a normal row again.
    m_IsNone.Set(false);
    m_CurrentLevel.Set(currentLevel);
    m_CurrentExp.Set(currentExp);
    m_MaxExp.Set(maxExp);
    // At the cap the gauge is full whatever the experience. Below it, 30 of 120 gives 0.25, and a
    // requirement of 0 gives 0 instead of a division by zero.
    const bool isMax = currentLevel == maxLevel;
    // A level that needs nothing more has no fraction to show.
    const float rate = isMax ? 1.0f : maxExp > 0 ? static_cast<float>(currentExp) / static_cast<float>(maxExp) : 0.0f;
    m_ExpRate.Set(rate);
    m_IsMax.Set(isMax);
}

namespace {

void Fill(MountMonsterParameterViewModel& view, int32_t maxLevel, const std::array<RowValues, 6>& rows,
          ElementalType element, const RowValues& elementRow) {
    // Matched with the rows by index alone, so this order and the order in both Setups must change
    // together.
    const Ptr<MountMonsterParameterLevelAndValueViewModel> shown[] = {view.HpLevel(),
                                                                      view.SpLevel(),
                                                                      view.PhysicalAttackLevel(),
                                                                      view.PhysicalDefenseLevel(),
                                                                      view.MagicalAttackLevel(),
                                                                      view.MagicalDefenseLevel()};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        shown[i]->Set(rows[i].Level, maxLevel, rows[i].Experience.Current, rows[i].Experience.NextLevel);
        shown[i]->SetValue(rows[i].Value);
    }
    const Ptr<MountMonsterElementLevelAndValueViewModel> elementView = view.ElementValueLevel();
    elementView->SetElement(element);
    // The element itself is passed on first; without one the row's level and value are skipped,
    // whatever elementRow holds.
    if (element == ElementalType::None) {
        elementView->SetNone();
        return;
    }
    elementView->Set(elementRow.Level, maxLevel, elementRow.Experience.Current, elementRow.Experience.NextLevel);
    elementView->SetValue(elementRow.Value);
}

} // namespace

void MountMonsterParameterViewModel::Setup(const Ptr<UserMountMonsterModel>& userMountMonster) {
    if (!userMountMonster)
        return;
    const UserMountMonsterModel& monster = *userMountMonster;
    m_MaxLevel.Set(monster.ParameterMaxLevel);
    MountMonsterParameterExpCalculator exp;
    exp.Calc(monster);
    const Ptr<StatusValueSet> values = AbilityAppliedStatusCalculator::Calc(userMountMonster);
    const StatusValueSet none;
    // When Calc gives no set, a default one takes its place. Both are kept as locals because this
    // reference needs them until the rows are read.
    const StatusValueSet& applied = values ? *values : none;
    // The third and fifth rows, physical and magical attack, share one attack level, experience
    // and value.
    const std::array<RowValues, 6> rows{{{monster.HpLevel, exp.Hp(), applied.Hp()},
                                         {monster.SpLevel, exp.Sp(), applied.Sp()},
                                         {monster.AttackLevel, exp.Atk(), applied.Atk()},
                                         {monster.PhysicalDefenseLevel, exp.Def(), applied.Def()},
                                         {monster.AttackLevel, exp.Atk(), applied.Atk()},
                                         {monster.MagicalDefenseLevel, exp.Mdef(), applied.Mdef()}}};
    // Read once for both the row's element and its value, so that the two can't disagree.
    const ElementalType element = monster.GetElementalType();
    Fill(*this, monster.ParameterMaxLevel, rows, element,
         {monster.ElementalPointLevel, exp.Elem(), applied.GetElementValue(element)});
}

void MountMonsterParameterViewModel::Setup(const MountMonsterModel& mountMonster, int32_t breedCount) {
    constexpr int32_t BASE_MAX_LEVEL = 10;
    // A breed count of 0 gives a cap of 10, and 3 gives 13.
    const int32_t maxLevel = breedCount + BASE_MAX_LEVEL;
    m_MaxLevel.Set(maxLevel);
    MountMonsterStatusCalculator calculator;
    // The base stats go in before the training coefficient, and the values are read only after
    // both.
    calculator.ApplyBaseStats(mountMonster);
    calculator.ApplyTrainingCoefficient(mountMonster);
    MountMonsterParameterExpCalculator exp;
    exp.Calc(mountMonster);
    const std::array<RowValues, 6> rows{{{1, exp.Hp(), calculator.Hp()},
                                         {1, exp.Sp(), calculator.Sp()},
                                         {1, exp.Atk(), calculator.Attack()},
                                         {1, exp.Def(), calculator.PhysicalDefense()},
                                         {1, exp.Atk(), calculator.Attack()},
                                         {1, exp.Mdef(), calculator.MagicalDefense()}}};
    Fill(*this, maxLevel, rows, mountMonster.ElementalType, {1, exp.Elem(), calculator.ElementPoint()});
}

} // namespace Velk
