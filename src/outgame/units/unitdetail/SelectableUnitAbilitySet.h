#pragma once

#include "data/RecordsFwd.h"
#include "outgame/lists/selection/SelectableCollection.h"

namespace Velk {

/// A party unit's abilities by where they come from: its mount monster's slots, its weapon's and its two accessories'
/// abilities, with one selection across the four lists. A part the unit lacks leaves its list empty.
class SelectableUnitAbilitySet final : public Object {
public:
    explicit SelectableUnitAbilitySet(const UserPartyUnitModel& unit);

    Ptr<UserMountMonsterModel> UserMountMonster;
    Ptr<UserWeaponModel> UserWeapon;
    Ptr<UserAccessoryModel> UserAccessory1;
    Ptr<UserAccessoryModel> UserAccessory2;
    /// Filled slots first, then empty ones, each by falling rarity.
    const Ptr<SelectableCollection<PassiveSkillStatusModel>> MountMonsterAbilities =
        Make<SelectableCollection<PassiveSkillStatusModel>>();
    const Ptr<SelectableCollection<PassiveSkillModel>> WeaponAbilities =
        Make<SelectableCollection<PassiveSkillModel>>();
    const Ptr<SelectableCollection<PassiveSkillModel>> Accessory1Abilities =
        Make<SelectableCollection<PassiveSkillModel>>();
    const Ptr<SelectableCollection<PassiveSkillModel>> Accessory2Abilities =
        Make<SelectableCollection<PassiveSkillModel>>();

private:
    /// A selection in one list clears those of the other three.
    void ClearOthers(const Object* selectedIn);
};

} // namespace Velk
