/*
 * Collects the passive skills that a unit's equipment brings into battle. For each equipped item,
 * the skill records it carries are filtered by the ids listed as available in the unit's
 * additional data, and the rest go to PassiveSkill::AddPassiveSkill. One list of used records
 * spans all the items, so the order of the items decides which of them owns a shared record.
 */
#include "combat/passive/PassiveSkillFactory.h"

#include "combat/passive/PassiveSkill.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

namespace {

// Missing data gives an empty list, and with it the item contributes no skills.
template <class T>
std::vector<int32_t> AvailableIds(const Ptr<T>& data) {
    if (!data)
        return {};
    return {data->AvaiablePassiveSkillIds.begin(), data->AvaiablePassiveSkillIds.end()};
}

std::vector<int32_t> AccessoryIds(const UnitAdditionalDataModel& entry, const Ptr<UserAccessoryModel>& accessory) {
    if (!accessory)
        return {};
    // Matched by the user's accessory id, not by slot or position; the first match wins, and
    // without one nothing is available.
    for (const Ptr<UserAccessoryAdditionalDataModel>& data : entry.UserAccessoryAdditionalDataList)
        if (data && data->UserAccessoryId == accessory->UserAccessoryId)
            return AvailableIds(data);
    return {};
}

} // namespace

void PassiveSkillFactory::Create(const UserPartyUnitModel& unit, const UnitAdditionalDataModel& entry,
                                 const Handle<Character>& player, const Ptr<PlayerUnitAbility>& ownerUnit,
                                 std::vector<Ptr<PassiveSkill>>& skills) {
    std::vector<Ptr<PassiveSkillModel>> made;
    const auto add = [&](const std::vector<Ptr<PassiveSkillModel>>& records, const std::vector<int32_t>& available,
                         PassiveSkillOwnerType owner) {
        for (const Ptr<PassiveSkillModel>& record : records) {
            // Availability is tested before the record is noted as made, so a record that is
            // locked on the weapon can still come from an accessory. If both accessories offer the
            // same record, it is made once, as Accessory1.
            if (!record || std::ranges::find(available, record->PassiveSkillId) == available.end() ||
                std::ranges::find(made, record) != made.end())
                continue;
            made.push_back(record);
            PassiveSkill::AddPassiveSkill(skills, player, ownerUnit, PassiveSkillTargetType::Self, record, owner);
        }
    };
    if (const Ptr<UserMountMonsterModel> mountMonster = unit.UserMountMonster())
        add(mountMonster->PassiveSkillModels(), AvailableIds(entry.UserMountMonsterAdditionalData),
            PassiveSkillOwnerType::MountMonster);
    if (const Ptr<UserWeaponModel> weapon = unit.UserWeapon())
        add(weapon->PassiveSkills(), AvailableIds(entry.UserWeaponAdditionalData), PassiveSkillOwnerType::Weapon);
    if (const Ptr<UserAccessoryModel> accessory = unit.UserAccessory1())
        add(accessory->PassiveSkills(), AccessoryIds(entry, accessory), PassiveSkillOwnerType::Accessory1);
    if (const Ptr<UserAccessoryModel> accessory = unit.UserAccessory2())
        add(accessory->PassiveSkills(), AccessoryIds(entry, accessory), PassiveSkillOwnerType::Accessory2);
}

} // namespace Velk
