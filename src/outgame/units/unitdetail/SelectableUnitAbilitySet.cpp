/*
 * Gathers a unit's abilities into four selectable lists and keeps the selection to one list at a
 * time. The constructor resolves the equipped parts, fills the lists and only then adds the
 * selection handlers, each of which calls ClearOthers. Clearing is itself a selection, of null,
 * and the handlers ignore null, so one pick does not set off a chain.
 */
#include "outgame/units/unitdetail/SelectableUnitAbilitySet.h"

#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {
namespace {

/// A slot that holds a skill ranks above every empty one.
constexpr int FILLED_SLOT_RANK = 100;

// An empty slot of rarity 5 gets 5 and a filled one of rarity 1 gets 101, so the filled one comes
// first. This holds while rarity values lie between 0 and 99.
int SlotKey(const Ptr<PassiveSkillStatusModel>& slot) {
    return static_cast<int>(slot->Rarity) + (slot->HasPassiveSkill() ? FILLED_SLOT_RANK : 0);
}

} // namespace

// Each lookup is guarded by its id: an empty id gives a null part without asking the unit for it.
SelectableUnitAbilitySet::SelectableUnitAbilitySet(const UserPartyUnitModel& unit)
    : UserMountMonster(unit.UserMountMonsterId.empty() ? nullptr : unit.UserMountMonster()),
      UserWeapon(unit.UserWeaponId.empty() ? nullptr : unit.UserWeapon()),
      UserAccessory1(unit.UserAccessory1Id.empty() ? nullptr : unit.UserAccessory1()),
      UserAccessory2(unit.UserAccessory2Id.empty() ? nullptr : unit.UserAccessory2()) {
    if (UserMountMonster && !UserMountMonster->PassiveSkills.empty()) {
        std::vector<Ptr<PassiveSkillStatusModel>> slots;
        // Null slots are dropped before sorting, because SlotKey reads through the pointer.
        for (const Ptr<PassiveSkillStatusModel>& slot : UserMountMonster->PassiveSkills)
            if (slot)
                slots.push_back(slot);
        // Stable, so slots of equal key keep the monster's order.
        std::ranges::stable_sort(slots, std::greater(), SlotKey);
        MountMonsterAbilities->AddRange(slots);
    }
    const std::pair<const Ptr<SelectableCollection<PassiveSkillModel>>&, std::vector<Ptr<PassiveSkillModel>>>
        equipment[] = {
            {WeaponAbilities, UserWeapon ? UserWeapon->PassiveSkills() : std::vector<Ptr<PassiveSkillModel>>()},
            {Accessory1Abilities,
             UserAccessory1 ? UserAccessory1->PassiveSkills() : std::vector<Ptr<PassiveSkillModel>>()},
            {Accessory2Abilities,
             UserAccessory2 ? UserAccessory2->PassiveSkills() : std::vector<Ptr<PassiveSkillModel>>()}};
    for (const auto& [list, skills] : equipment)
        if (!skills.empty())
            list->AddRange(skills);
    MountMonsterAbilities->OnSelect.Add(this, [this](const Ptr<PassiveSkillStatusModel>& selected) {
        if (selected)
            ClearOthers(MountMonsterAbilities.Get());
    });
    for (const auto& [list, skills] : equipment) {
        // A plain pointer is enough, since ClearOthers only compares it to tell which list to
        // spare.
        const SelectableCollection<PassiveSkillModel>* own = list.Get();
        list->OnSelect.Add(this, [this, own](const Ptr<PassiveSkillModel>& selected) {
            if (selected)
                ClearOthers(own);
        });
    }
}

void SelectableUnitAbilitySet::ClearOthers(const Object* selectedIn) {
    if (selectedIn != MountMonsterAbilities.Get())
        MountMonsterAbilities->Select(nullptr);
    for (const auto& list : {WeaponAbilities, Accessory1Abilities, Accessory2Abilities})
        if (selectedIn != list.Get())
            list->Select(nullptr);
}

} // namespace Velk
