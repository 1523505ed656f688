#pragma once

#include "combat/passive/AbilityValueSet.h"
#include "data/GameEnums.h"
#include "data/RecordsFwd.h"

namespace Velk {

class StatusValueSet;

/// Decides which passive skills of a unit act unconditionally outside battle: those of effects on the owner alone,
/// without duration or count, whose composition triggers the unit's character, mount monster and companions meet.
class AlwaysActiveAbilityFilter final {
public:
    AlwaysActiveAbilityFilter() = default;
    explicit AlwaysActiveAbilityFilter(const UserPartyUnitModel& unit);
    /// Each master record is looked up only when its user record is present.
    AlwaysActiveAbilityFilter(Ptr<UserCharacterModel> character, Ptr<UserMountMonsterModel> mountMonster,
                              Ptr<UserWeaponModel> weapon, Ptr<UserOptionMonsterModel> optionMonster1,
                              Ptr<UserOptionMonsterModel> optionMonster2);
    explicit AlwaysActiveAbilityFilter(Ptr<UserMountMonsterModel> mountMonster);
    explicit AlwaysActiveAbilityFilter(Ptr<UserWeaponModel> weapon);

    bool IsEnable(const PassiveSkillModel& skill) const;
    bool IsEnable(const PassiveSkillTriggerModel& trigger) const;

    bool CharacterElementType(const std::vector<int32_t>& values) const;
    bool MountMonsterElementType(const std::vector<int32_t>& values) const;
    bool WeaponElementType(const std::vector<int32_t>& values) const;
    /// Companion 1's element, else companion 2's.
    bool OptionMonsterElementType(const std::vector<int32_t>& values) const;
    bool MountType(const std::vector<int32_t>& values) const;
    /// Companion 1's role, else companion 2's.
    bool OptionMonsterRole(const std::vector<int32_t>& values) const;
    /// Character and mount monster present and of one element.
    bool UnitSameElementType() const;
    bool AllSameElementType() const { return UnitSameElementType(); }
    static bool ElementType(ElementalType element, const std::vector<int32_t>& values);
    static bool OptionMonsterElement(const OptionMonsterModel* optionMonster, const std::vector<int32_t>& values);
    static bool OptionMonsterRole(const OptionMonsterModel* optionMonster, const std::vector<int32_t>& values);

private:
    Ptr<UserCharacterModel> m_UserCharacter;
    Ptr<PlayableCharacterModel> m_PlayableCharacter;
    Ptr<UserMountMonsterModel> m_UserMountMonster;
    Ptr<MountMonsterModel> m_MountMonster;
    Ptr<UserWeaponModel> m_UserWeapon;
    Ptr<WeaponModel> m_Weapon;
    Ptr<UserOptionMonsterModel> m_UserOptionMonster1;
    Ptr<UserOptionMonsterModel> m_UserOptionMonster2;
    Ptr<OptionMonsterModel> m_OptionMonster1;
    Ptr<OptionMonsterModel> m_OptionMonster2;
};

/// The always-active abilities of a unit or of one of its items, as ability value sets.
namespace AlwaysActiveAbility {

Ptr<AbilityValueSet> CreateAbilityValueSet(const std::vector<Ptr<PassiveSkillStatusModel>>& slots,
                                           const AlwaysActiveAbilityFilter& filter);
Ptr<AbilityValueSet> CreateAbilityValueSet(const std::vector<Ptr<PassiveSkillModel>>& skills,
                                           const AlwaysActiveAbilityFilter& filter);
/// A part the unit lacks gives none.
Ptr<UnitAbilityValueSet> Get(const UserPartyUnitModel& unit);
/// Without a filter: one of the item alone (an empty one for an accessory).
Ptr<AbilityValueSet> Get(const Ptr<UserMountMonsterModel>& mountMonster,
                         const AlwaysActiveAbilityFilter* filter = nullptr);
Ptr<AbilityValueSet> Get(const Ptr<UserWeaponModel>& weapon, const AlwaysActiveAbilityFilter* filter = nullptr);
Ptr<AbilityValueSet> Get(const Ptr<UserAccessoryModel>& accessory, const AlwaysActiveAbilityFilter* filter = nullptr);

} // namespace AlwaysActiveAbility

/// Statuses with the always-active abilities applied, as the screens around the party show them.
namespace AbilityAppliedStatusCalculator {

Ptr<StatusValueSet> Calc(const UserPartyUnitModel& unit);
Ptr<StatusValueSet> Calc(const Ptr<UserMountMonsterModel>& mountMonster,
                         const AlwaysActiveAbilityFilter* filter = nullptr);
Ptr<StatusValueSet> Calc(const Ptr<UserWeaponModel>& weapon, const AlwaysActiveAbilityFilter* filter = nullptr);
Ptr<StatusValueSet> Calc(const Ptr<UserAccessoryModel>& accessory, const AlwaysActiveAbilityFilter* filter = nullptr);

} // namespace AbilityAppliedStatusCalculator

} // namespace Velk
