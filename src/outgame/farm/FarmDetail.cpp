/*
 * Sums what a farm's buildings train into per-step experience and decides from those sums whether
 * a monster can still grow. A FarmDetail fills its FarmExp once, in its constructor, and its later
 * queries compare those sums with the monsters in the slots. The checks for stored levels and for
 * the levels of special training both gather six levels in the same order and end in CanGrow, so
 * one rule serves both.
 */
#include "outgame/farm/FarmDetail.h"

#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/farm/specialtraining/FarmSpecialTraining.h"

namespace Velk {

namespace {

/// The slot of one of the six elements; none for None and for values outside them.
std::optional<size_t> ElementSlot(ElementalType element) {
    // Relies on the elements being numbered without gaps from Fire to Dark: Fire gives slot 0 and
    // Dark slot 5, the order in which the named getters of FarmExp read the array.
    const auto number = ToNumber(element);
    if (number < ToNumber(ElementalType::Fire) || number > ToNumber(ElementalType::Dark))
        return std::nullopt;
    return static_cast<size_t>(number - ToNumber(ElementalType::Fire));
}

} // namespace

void FarmExp::Add(const UserFarmBuildingModel& building) {
    // A building without an upgrade record for its current level trains nothing, so the sums stay
    // as they are.
    const Ptr<FarmBuildingUpgradeModel> upgrade = building.CurrentLevelUpgradeModel();
    if (!upgrade)
        return;
    for (const Ptr<FarmEffectModel>& effect : upgrade->Effects) {
        if (!effect)
            continue;
        switch (effect->Type) {
        case FarmEffectType::ExpHP:
            m_Hp += effect->Value;
            break;
        case FarmEffectType::ExpAttack:
            m_Attack += effect->Value;
            break;
        case FarmEffectType::ExpPhysicalDefense:
            m_PhysicalDefense += effect->Value;
            break;
        case FarmEffectType::ExpMagicalDefense:
            m_MagicalDefense += effect->Value;
            break;
        case FarmEffectType::ExpElement:
            // For this type TargetValue holds the number of the element; AddElement drops a number
            // outside the six.
            AddElement(static_cast<ElementalType>(effect->TargetValue), effect->Value);
            break;
        case FarmEffectType::ExpSP:
            m_Sp += effect->Value;
            break;
        default:
            break;
        }
    }
}

void FarmExp::AddElement(ElementalType element, int32_t value) {
    if (const auto slot = ElementSlot(element))
        m_Elements[*slot] += value;
}

int32_t FarmExp::GetElement(ElementalType element) const {
    const auto slot = ElementSlot(element);
    return slot ? m_Elements[*slot] : 0;
}

void FarmExp::Multiply(int32_t factor) {
    // Goes through pointers so that the members themselves are scaled; a list of the plain values
    // would only scale copies.
    for (int32_t* value : {&m_Hp, &m_Sp, &m_Attack, &m_PhysicalDefense, &m_MagicalDefense})
        *value *= factor;
    for (int32_t& value : m_Elements)
        value *= factor;
}

FarmExp FarmExp::Multiply(const FarmExp& exp, int32_t factor) {
    FarmExp multiplied = exp;
    multiplied.Multiply(factor);
    return multiplied;
}

bool FarmExp::CanGrowMountMonster(const UserMountMonsterModel& monster) const {
    const Ptr<MountMonsterModel> master = monster.MountMonster();
    // The order must be that of CanGrow, which pairs levels with step values by index. Without a
    // master record the element is None, and the elemental point then does not count.
    return CanGrow({monster.HpLevel, monster.SpLevel, monster.AttackLevel, monster.PhysicalDefenseLevel,
                    monster.MagicalDefenseLevel, monster.ElementalPointLevel},
                   monster.ParameterMaxLevel, master ? master->ElementalType : ElementalType::None);
}

bool FarmExp::CanGrowMountMonster(const FarmSpecialTrainingMountMonster& monster) const {
    // The maximum level comes from the owned monster, so without one there is nothing to compare
    // with and the answer is no.
    const Ptr<UserMountMonsterModel>& owned = monster.UserMountMonster();
    if (!owned)
        return false;
    return CanGrow({monster.HpLevel(), monster.SpLevel(), monster.AttackLevel(), monster.PhysicalDefenseLevel(),
                    monster.MagicalDefenseLevel(), monster.ElementalPointLevel()},
                   owned->ParameterMaxLevel, monster.ElementalType());
}

bool FarmExp::CanGrow(const std::array<int32_t, 6>& levels, int32_t max, ElementalType element) const {
    // Same order as the first five levels. One parameter must pass both tests: with a maximum of
    // 50, HP at level 50 with 12 per step and SP at level 30 with 0 per step do not count, while
    // attack at level 49 with 1 per step does.
    const int32_t perStep[] = {m_Hp, m_Sp, m_Attack, m_PhysicalDefense, m_MagicalDefense};
    for (size_t i = 0; i < std::size(perStep); ++i)
        if (levels[i] < max && perStep[i] >= 1)
            return true;
    // Only the monster's own element matters: a Fire monster gains no elemental point on a farm
    // that trains Water alone.
    return element != ElementalType::None && levels[5] < max && GetElement(element) > 0;
}

FarmDetail::FarmDetail(Ptr<UserFarmModel> farm, std::vector<Ptr<UserFarmBuildingModel>> buildings,
                       std::vector<Ptr<UserFarmMountMonsterModel>> slots)
    : m_UserFarm(std::move(farm)), m_UserFarmBuildings(std::move(buildings)),
      m_UserFarmMountMonsters(std::move(slots)) {
    // Reads the member, since the parameter has already been moved from. Null buildings stay in
    // the list but add nothing.
    for (const Ptr<UserFarmBuildingModel>& building : m_UserFarmBuildings)
        if (building)
            m_Exp.Add(*building);
}

bool FarmDetail::HasGrowLimitMountMonster() const {
    for (const Ptr<UserFarmMountMonsterModel>& slot : m_UserFarmMountMonsters) {
        if (!slot || slot->UserMountMonsterId.empty())
            continue;
        // On a farm whose sums are all zero no monster can grow, so a single monster that is found
        // makes the answer true whatever its levels.
        if (const Ptr<UserMountMonsterModel> monster = slot->UserMountMonster();
            monster && !CanGrowMountMonster(*monster))
            return true;
    }
    return false;
}

int32_t FarmDetail::GetAssignedMountMonsterCount() const {
    // Goes by the id alone, so a slot whose monster cannot be found is counted here although
    // HasGrowLimitMountMonster passes over it.
    return static_cast<int32_t>(std::ranges::count_if(
        m_UserFarmMountMonsters, [](const auto& slot) { return slot && !slot->UserMountMonsterId.empty(); }));
}

} // namespace Velk
