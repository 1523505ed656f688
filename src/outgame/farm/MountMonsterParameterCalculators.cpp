/*
 * Relates a mount monster's gathered experience to its levels, for six parameters that each pass
 * their own coefficient to the curve of the monster's grade. The first calculator splits a stored
 * total into the part within the current level and the need of the next. The second sums the needs
 * once, in its constructor, into a cumulative table per parameter, and reads levels, missing
 * experience and step counts from those tables. Sums run in 64 bits and are capped at the largest
 * int32_t before they are stored.
 */
#include "outgame/farm/MountMonsterParameterCalculators.h"

#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"

namespace Velk {
namespace {

constexpr int64_t EXP_LIMIT = std::numeric_limits<int32_t>::max();

// A negative value becomes 0 and one above the limit becomes the limit, so the narrowing cast
// cannot wrap.
int32_t Saturated(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, EXP_LIMIT));
}

/// The coefficients of the six parameters in the calculators' order.
std::array<float, 6> Coefficients(const MountMonsterModel* master) {
    // The zeros returned here have no effect on the result: without a master NeedToLevel returns
    // before it uses the coefficient.
    if (!master)
        return {};
    return {master->HpExpCoefficient,
            master->SpExpCoefficient,
            master->AttackExpCoefficient,
            master->PhysicalDefenseExpCoefficient,
            master->MagicalDefenseExpCoefficient,
            master->ElementalPointExpCoefficient};
}

/// What a parameter needs to go from level - 1 to level; a grade without a curve (or no curves at all) never rises.
int64_t NeedToLevel(const MountMonsterModel* master, float coefficient, int32_t level) {
    const Ptr<MountMonsterDataModel> data = Database::I().MountMonsterData();
    // The limit stands for "out of reach": a single such need fills a whole sum.
    if (!data || !master)
        return EXP_LIMIT;
    return data->CalcNeedExpToNextLevel(level, master->Grade, coefficient);
}

/// The experience within the level and what the next needs, from a total at a level.
Exp ExpAt(const MountMonsterModel* master, float coefficient, int32_t total, int32_t level) {
    // Experience spent on the levels already reached. If level 2 needs 100 and level 3 needs 120,
    // a total of 250 at level 3 has 220 below it and shows 30 within the level.
    int64_t below = 0;
    // Starts at 2 because level 1 costs nothing, and stops once the limit is reached, since
    // further needs could not change the capped result.
    for (int32_t reached = 2; reached <= level && below < EXP_LIMIT; ++reached)
        below += NeedToLevel(master, coefficient, reached);
    return {total, Saturated(total - std::min(below, EXP_LIMIT)),
            Saturated(NeedToLevel(master, coefficient, level + 1))};
}

} // namespace

void MountMonsterParameterExpCalculator::Calc(const UserMountMonsterModel& monster) {
    const Ptr<MountMonsterModel> master = monster.MountMonster();
    const std::array<float, 6> coefficients = Coefficients(master.Get());
    m_Hp = ExpAt(master.Get(), coefficients[0], monster.HpExp, monster.HpLevel);
    m_Sp = ExpAt(master.Get(), coefficients[1], monster.SpExp, monster.SpLevel);
    m_Atk = ExpAt(master.Get(), coefficients[2], monster.AttackExp, monster.AttackLevel);
    m_Def = ExpAt(master.Get(), coefficients[3], monster.PhysicalDefenseExp, monster.PhysicalDefenseLevel);
    m_Mdef = ExpAt(master.Get(), coefficients[4], monster.MagicalDefenseExp, monster.MagicalDefenseLevel);
    m_Elem = ExpAt(master.Get(), coefficients[5], monster.ElementalPointExp, monster.ElementalPointLevel);
}

void MountMonsterParameterExpCalculator::Calc(const MountMonsterModel& master) {
    const std::array<float, 6> coefficients = Coefficients(&master);
    // Must keep the order of Coefficients, because entry i is computed with coefficient i.
    Velk::Exp* results[] = {&m_Hp, &m_Sp, &m_Atk, &m_Def, &m_Mdef, &m_Elem};
    // A total of 0 at level 1 leaves nothing to subtract, so only the need to reach level 2 is
    // filled in.
    for (size_t i = 0; i < std::size(results); ++i)
        *results[i] = ExpAt(&master, coefficients[i], 0, 1);
}

// A null monster gives a maximum level of 0, empty tables and level 0 in every parameter.
MountMonsterParameterLevelCalculator::MountMonsterParameterLevelCalculator(const Ptr<UserMountMonsterModel>& monster)
    : m_Monster(monster), m_Master(monster ? monster->MountMonster() : nullptr),
      m_MaxLevel(monster ? monster->ParameterMaxLevel : 0) {
    const std::array<float, 6> coefficients = Coefficients(m_Master.Get());
    for (size_t parameter = 0; parameter < PARAMETER_COUNT; ++parameter) {
        std::vector<int32_t>& table = m_Tables[parameter];
        int64_t total = 0;
        for (int32_t level = 2; level <= m_MaxLevel; ++level) {
            // Capping at each step keeps every entry within int32_t and the table in ascending
            // order, which LevelOf relies on. Needs of 100, 120 and 150 with a maximum level of 4
            // give the entries 100, 220 and 370.
            total = std::min(EXP_LIMIT, total + NeedToLevel(m_Master.Get(), coefficients[parameter], level));
            table.push_back(static_cast<int32_t>(total));
        }
    }
    // Has to follow the table loop, as the levels are looked up in the tables.
    SetAddExp({});
}

void MountMonsterParameterLevelCalculator::SetAddExp(const FarmExp& exp) {
    m_AddExp.CopyFrom(exp);
    for (size_t parameter = 0; parameter < PARAMETER_COUNT; ++parameter) {
        const auto which = static_cast<Parameter>(parameter);
        // Starts from the stored experience each time, so a second call replaces the earlier
        // addition instead of adding to it.
        m_Levels[parameter] = LevelOf(which, StoredExp(which) + StepValue(m_AddExp, which));
    }
}

int32_t MountMonsterParameterLevelCalculator::CalcMaxStep(const FarmExp& stepExp) const {
    int32_t steps = 0;
    for (size_t parameter = 0; parameter < PARAMETER_COUNT; ++parameter) {
        const auto which = static_cast<Parameter>(parameter);
        const int64_t perStep = StepValue(stepExp, which);
        // A parameter that gains nothing per step is left out: no number of steps would raise it,
        // and the division below needs a divisor above 0.
        if (perStep <= 0)
            continue;
        const int64_t need = MaxNeed(which);
        // Rounds up, as a partly used step still has to be taken: a need of 250 at 100 per step
        // gives 2 + 1 = 3. The slowest parameter decides the result.
        steps = std::max(steps, Saturated(need / perStep + (need % perStep > 0 ? 1 : 0)));
    }
    return steps;
}

int32_t MountMonsterParameterLevelCalculator::TotalNeed(Parameter parameter) const {
    const std::vector<int32_t>& table = m_Tables[parameter];
    return table.empty() ? 0 : table.back();
}

int32_t MountMonsterParameterLevelCalculator::MaxNeed(Parameter parameter) const {
    // A monster that has gathered more than the table's last entry would come out negative; the
    // clamp makes that 0.
    return Saturated(TotalNeed(parameter) - StoredExp(parameter));
}

int32_t MountMonsterParameterLevelCalculator::Need(Parameter parameter, int32_t level) const {
    if (level < 2 || level > m_MaxLevel - 1)
        return 0;
    const std::vector<int32_t>& table = m_Tables[parameter];
    // With entries 100, 220 and 370, level 2 gives 220 - 100 = 120, the need from level 2 to 3.
    // Level 1 has no entry before it, hence the lower bound above.
    return table.at(level - 1) - table.at(level - 2);
}

int64_t MountMonsterParameterLevelCalculator::StoredExp(Parameter parameter) const {
    if (!m_Monster)
        return 0;
    switch (parameter) {
    case HP:
        return m_Monster->HpExp;
    case SP:
        return m_Monster->SpExp;
    case ATK:
        return m_Monster->AttackExp;
    case DEF:
        return m_Monster->PhysicalDefenseExp;
    case MDEF:
        return m_Monster->MagicalDefenseExp;
    default:
        return m_Monster->ElementalPointExp;
    }
}

int64_t MountMonsterParameterLevelCalculator::StepValue(const FarmExp& exp, Parameter parameter) const {
    switch (parameter) {
    case HP:
        return exp.Hp();
    case SP:
        return exp.Sp();
    case ATK:
        return exp.Attack();
    case DEF:
        return exp.PhysicalDefense();
    case MDEF:
        return exp.MagicalDefense();
    default:
        // Farm experience is kept per element, and just the amount for the monster's own element
        // counts here.
        return exp.GetElement(m_Master ? m_Master->ElementalType : ElementalType::None);
    }
}

int32_t MountMonsterParameterLevelCalculator::LevelOf(Parameter parameter, int64_t exp) const {
    const std::vector<int32_t>& table = m_Tables[parameter];
    // The first entry above the experience marks the level not yet reached. With entries 100, 220
    // and 370, 99 gives level 1, 100 gives level 2 and 370 passes them all, which gives the
    // maximum level.
    for (size_t i = 0; i < table.size(); ++i)
        if (exp < table[i])
            return static_cast<int32_t>(i) + 1;
    return m_MaxLevel;
}

} // namespace Velk
