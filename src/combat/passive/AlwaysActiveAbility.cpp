/*
 * Works out which passive skills of a unit or a single item hold at all times, sums them and
 * applies them to statuses. A filter is built from the unit's parts; the Get functions collect an
 * item's skills and hand them with the filter to CreateAbilityValueSet, which adds up the details
 * of the skills that pass IsEnable. The Calc functions then apply those sums to the status of the
 * unit or item. One filter serves all parts of a unit, so a weapon's skill can depend on the
 * character or the companions.
 */
#include "combat/passive/AlwaysActiveAbility.h"

#include "combat/status/UnitStatusCalculator.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

namespace {

// An empty list matches nothing, so an element, role or mount trigger without values is never met.
bool Contains(const std::vector<int32_t>& values, int32_t value) {
    return std::ranges::find(values, value) != values.end();
}

// Copies any range of numbers into the vector type that the trigger checks take.
template <class T>
std::vector<int32_t> ValuesOf(const T& values) {
    return {values.begin(), values.end()};
}

} // namespace

// The left companion becomes number 1 and the right one number 2; the checks treat both alike.
AlwaysActiveAbilityFilter::AlwaysActiveAbilityFilter(const UserPartyUnitModel& unit)
    : AlwaysActiveAbilityFilter(unit.UserCharacter(), unit.UserMountMonster(), unit.UserWeapon(),
                                unit.LeftUserOptionMonster(), unit.RightUserOptionMonster()) {}

AlwaysActiveAbilityFilter::AlwaysActiveAbilityFilter(Ptr<UserCharacterModel> character,
                                                     Ptr<UserMountMonsterModel> mountMonster,
                                                     Ptr<UserWeaponModel> weapon,
                                                     Ptr<UserOptionMonsterModel> optionMonster1,
                                                     Ptr<UserOptionMonsterModel> optionMonster2)
    : m_UserCharacter(std::move(character)), m_UserMountMonster(std::move(mountMonster)),
      m_UserWeapon(std::move(weapon)), m_UserOptionMonster1(std::move(optionMonster1)),
      m_UserOptionMonster2(std::move(optionMonster2)) {
    // The parameters have been moved from by now, so the body must read the members. A part that
    // is absent leaves its master record null, and each check that needs the record then fails.
    if (m_UserCharacter)
        m_PlayableCharacter = m_UserCharacter->PlayableCharacter();
    if (m_UserMountMonster)
        m_MountMonster = m_UserMountMonster->MountMonster();
    if (m_UserWeapon)
        m_Weapon = m_UserWeapon->Weapon();
    if (m_UserOptionMonster1)
        m_OptionMonster1 = m_UserOptionMonster1->OptionMonster();
    if (m_UserOptionMonster2)
        m_OptionMonster2 = m_UserOptionMonster2->OptionMonster();
}

// With the mount monster alone, only its own element and mount type triggers can be met; triggers
// on the character, weapon or companions fail.
AlwaysActiveAbilityFilter::AlwaysActiveAbilityFilter(Ptr<UserMountMonsterModel> mountMonster)
    : AlwaysActiveAbilityFilter(nullptr, std::move(mountMonster), nullptr, nullptr, nullptr) {}

// With the weapon alone, only the weapon element trigger can be met.
AlwaysActiveAbilityFilter::AlwaysActiveAbilityFilter(Ptr<UserWeaponModel> weapon)
    : AlwaysActiveAbilityFilter(nullptr, nullptr, std::move(weapon), nullptr, nullptr) {}

// One unsuitable detail rejects the whole skill, so a skill never counts in part. A skill with an
// effect on Self and another on a different target adds neither.
bool AlwaysActiveAbilityFilter::IsEnable(const PassiveSkillModel& skill) const {
    for (const Ptr<PassiveSkillDetailModel>& detail : skill.Details) {
        if (!detail)
            continue;
        if (detail->TargetType != PassiveSkillTargetType::Self ||
            detail->Type == PassiveSkillType::PassiveSkillDuration ||
            detail->Type == PassiveSkillType::PassiveSkillCount)
            return false;
    }
    // Triggers combine with "and", while the values inside one trigger are alternatives. A skill
    // without triggers passes, because all_of is true for an empty list. A null trigger fails the
    // skill, whereas a null detail above is merely skipped.
    return std::ranges::all_of(
        skill.Triggers, [this](const Ptr<PassiveSkillTriggerModel>& trigger) { return trigger && IsEnable(*trigger); });
}

bool AlwaysActiveAbilityFilter::IsEnable(const PassiveSkillTriggerModel& trigger) const {
    const std::vector<int32_t> values = ValuesOf(trigger.Values);
    using enum PassiveSkillTriggerType;
    // The using enum above brings in enumerators with the same names as the member functions and
    // hides them, so the calls below need this-> to reach the functions.
    switch (trigger.Type) {
    case CharacterElementType:
        return this->CharacterElementType(values);
    case MountMonsterElementType:
        return this->MountMonsterElementType(values);
    case WeaponElementType:
        return this->WeaponElementType(values);
    case OptionMonsterElementType:
        return this->OptionMonsterElementType(values);
    case MountType:
        return this->MountType(values);
    case OptionMonsterRole:
        return this->OptionMonsterRole(values);
    case UnitSameElementType:
        return this->UnitSameElementType();
    case AllSameElementType:
        return this->AllSameElementType();
    // Any other trigger type counts as not met, and through all_of that switches off the whole
    // skill.
    default:
        return false;
    }
}

// The trigger stores elements as plain numbers, hence the cast: values {1, 3} accept an element
// whose enumerator is 1 or 3.
bool AlwaysActiveAbilityFilter::ElementType(ElementalType element, const std::vector<int32_t>& values) {
    return Contains(values, static_cast<int32_t>(element));
}

bool AlwaysActiveAbilityFilter::CharacterElementType(const std::vector<int32_t>& values) const {
    return m_PlayableCharacter && ElementType(m_PlayableCharacter->ElementalType, values);
}

bool AlwaysActiveAbilityFilter::MountMonsterElementType(const std::vector<int32_t>& values) const {
    return m_MountMonster && ElementType(m_MountMonster->ElementalType, values);
}

bool AlwaysActiveAbilityFilter::WeaponElementType(const std::vector<int32_t>& values) const {
    return m_Weapon && ElementType(m_Weapon->ElementalType, values);
}

// Null stands for an empty companion slot and matches nothing, which lets the caller test both
// slots without checking them first.
bool AlwaysActiveAbilityFilter::OptionMonsterElement(const OptionMonsterModel* optionMonster,
                                                     const std::vector<int32_t>& values) {
    return optionMonster && ElementType(optionMonster->ElementalType, values);
}

bool AlwaysActiveAbilityFilter::OptionMonsterRole(const OptionMonsterModel* optionMonster,
                                                  const std::vector<int32_t>& values) {
    return optionMonster && Contains(values, static_cast<int32_t>(optionMonster->Role));
}

// One matching companion is enough; the two need not share an element.
bool AlwaysActiveAbilityFilter::OptionMonsterElementType(const std::vector<int32_t>& values) const {
    return OptionMonsterElement(m_OptionMonster1.Get(), values) || OptionMonsterElement(m_OptionMonster2.Get(), values);
}

bool AlwaysActiveAbilityFilter::MountType(const std::vector<int32_t>& values) const {
    return m_MountMonster && Contains(values, static_cast<int32_t>(m_MountMonster->MountType));
}

bool AlwaysActiveAbilityFilter::OptionMonsterRole(const std::vector<int32_t>& values) const {
    return OptionMonsterRole(m_OptionMonster1.Get(), values) || OptionMonsterRole(m_OptionMonster2.Get(), values);
}

// Both records are tested before the comparison, so two absent parts do not count as being of the
// same element.
bool AlwaysActiveAbilityFilter::UnitSameElementType() const {
    return m_PlayableCharacter && m_MountMonster && m_PlayableCharacter->ElementalType == m_MountMonster->ElementalType;
}

// The value sets.

Ptr<AbilityValueSet> AlwaysActiveAbility::CreateAbilityValueSet(const std::vector<Ptr<PassiveSkillStatusModel>>& slots,
                                                                const AlwaysActiveAbilityFilter& filter) {
    // Reduces the slots to their skills, dropping null slots, slots without a skill and skills
    // that come back null, then lets the other overload do the filtering and summing.
    std::vector<Ptr<PassiveSkillModel>> skills;
    for (const Ptr<PassiveSkillStatusModel>& slot : slots)
        if (slot && slot->HasPassiveSkill())
            if (const Ptr<PassiveSkillModel> skill = slot->PassiveSkill())
                skills.push_back(skill);
    return CreateAbilityValueSet(skills, filter);
}

Ptr<AbilityValueSet> AlwaysActiveAbility::CreateAbilityValueSet(const std::vector<Ptr<PassiveSkillModel>>& skills,
                                                                const AlwaysActiveAbilityFilter& filter) {
    // The result is never null; with no enabled skill all its fields are 0. The same skill listed
    // twice counts twice: two entries with AttackUp 10 give an AtkAddValue of 20.
    const auto set = Make<AbilityValueSet>();
    for (const Ptr<PassiveSkillModel>& skill : skills)
        if (skill && filter.IsEnable(*skill))
            for (const Ptr<PassiveSkillDetailModel>& detail : skill->Details)
                if (detail)
                    set->AddAbility(*detail);
    return set;
}

// The filter is a local lent by pointer to each call below and must not be kept beyond them. Parts
// the unit lacks stay null, so readers of the result have to check each one.
Ptr<UnitAbilityValueSet> AlwaysActiveAbility::Get(const UserPartyUnitModel& unit) {
    const AlwaysActiveAbilityFilter filter(unit);
    const auto set = Make<UnitAbilityValueSet>();
    if (const Ptr<UserMountMonsterModel> mountMonster = unit.UserMountMonster())
        set->MountMonster = Get(mountMonster, &filter);
    if (const Ptr<UserWeaponModel> weapon = unit.UserWeapon())
        set->Weapon = Get(weapon, &filter);
    if (const Ptr<UserAccessoryModel> accessory = unit.UserAccessory1())
        set->Accessory1 = Get(accessory, &filter);
    if (const Ptr<UserAccessoryModel> accessory = unit.UserAccessory2())
        set->Accessory2 = Get(accessory, &filter);
    return set;
}

Ptr<AbilityValueSet> AlwaysActiveAbility::Get(const Ptr<UserMountMonsterModel>& mountMonster,
                                              const AlwaysActiveAbilityFilter* filter) {
    // An absent item gives an empty set and not null, so the result can be dereferenced at once.
    if (!mountMonster)
        return Make<AbilityValueSet>();
    const std::vector<Ptr<PassiveSkillStatusModel>> slots(mountMonster->PassiveSkills.begin(),
                                                          mountMonster->PassiveSkills.end());
    // The conditional yields a temporary filter in both cases, a copy of the given one or a new
    // one from the item. It lives until the call has returned.
    return CreateAbilityValueSet(slots, filter ? *filter : AlwaysActiveAbilityFilter(mountMonster));
}

Ptr<AbilityValueSet> AlwaysActiveAbility::Get(const Ptr<UserWeaponModel>& weapon,
                                              const AlwaysActiveAbilityFilter* filter) {
    if (!weapon)
        return Make<AbilityValueSet>();
    return CreateAbilityValueSet(weapon->PassiveSkills(), filter ? *filter : AlwaysActiveAbilityFilter(weapon));
}

Ptr<AbilityValueSet> AlwaysActiveAbility::Get(const Ptr<UserAccessoryModel>& accessory,
                                              const AlwaysActiveAbilityFilter* filter) {
    if (!accessory)
        return Make<AbilityValueSet>();
    // The default filter holds no parts, so every trigger fails and only skills without triggers
    // count for an accessory on its own.
    return CreateAbilityValueSet(accessory->PassiveSkills(), filter ? *filter : AlwaysActiveAbilityFilter());
}

// The statuses.

Ptr<StatusValueSet> AbilityAppliedStatusCalculator::Calc(const UserPartyUnitModel& unit) {
    // The character is dereferenced in both steps below, so a unit without one gets a newly made
    // status set, whatever else it carries.
    const Ptr<UserCharacterModel> character = unit.UserCharacter();
    if (!character)
        return Make<StatusValueSet>();
    const auto values = Make<UnitStatusValueSet>(unit);
    // The abilities have to be applied before the total is created from these values. The ability
    // set may hold null parts for items the unit lacks.
    values->ApplyAbility(*AlwaysActiveAbility::Get(unit), *character);
    return values->CreateTotalStatus(*character);
}

namespace {

// Shared body of the three item overloads; the type of the item selects the matching Set and
// AlwaysActiveAbility::Get. A null item returns the new set before either is called.
template <class T>
Ptr<StatusValueSet> CalcItem(const Ptr<T>& item, const AlwaysActiveAbilityFilter* filter) {
    const auto values = Make<StatusValueSet>();
    if (!item)
        return values;
    values->Set(*item);
    // A null filter is passed on as it is, and Get then builds one from the item alone.
    values->ApplyAbility(*AlwaysActiveAbility::Get(item, filter));
    return values;
}

} // namespace

Ptr<StatusValueSet> AbilityAppliedStatusCalculator::Calc(const Ptr<UserMountMonsterModel>& mountMonster,
                                                         const AlwaysActiveAbilityFilter* filter) {
    return CalcItem(mountMonster, filter);
}

Ptr<StatusValueSet> AbilityAppliedStatusCalculator::Calc(const Ptr<UserWeaponModel>& weapon,
                                                         const AlwaysActiveAbilityFilter* filter) {
    return CalcItem(weapon, filter);
}

Ptr<StatusValueSet> AbilityAppliedStatusCalculator::Calc(const Ptr<UserAccessoryModel>& accessory,
                                                         const AlwaysActiveAbilityFilter* filter) {
    return CalcItem(accessory, filter);
}

} // namespace Velk
