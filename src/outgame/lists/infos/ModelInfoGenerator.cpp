#include "outgame/lists/infos/ModelInfoGenerator.h"

#include "combat/passive/AlwaysActiveAbility.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/MaterialRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"

namespace Velk {
namespace {

using IdField = WireString UserPartyUnitModel::*;
using Assignments = std::unordered_map<std::string, std::vector<Ptr<UserPartyUnitModel>>>;

/// For each record id, the units that name it in one of the fields, in the order of the units.
Assignments MapAssignments(const std::vector<Ptr<UserPartyUnitModel>>& units, std::initializer_list<IdField> fields) {
    Assignments assignments;
    for (const Ptr<UserPartyUnitModel>& unit : units) {
        if (!unit)
            continue;
        for (const IdField field : fields) {
            const std::string id = (*unit).*field;
            if (!id.empty())
                assignments[id].push_back(unit);
        }
    }
    return assignments;
}

PartyUnits Find(const Assignments& assignments, std::string_view id) {
    const auto found = assignments.find(std::string(id));
    return found != assignments.end() ? PartyUnits(found->second) : std::nullopt;
}

} // namespace

std::vector<Ptr<UserCharacterInfo>> ModelInfoGenerator::CreateCharacterInfoArray(
    const std::vector<Ptr<UserCharacterModel>>& userCharacterModels,
    const std::vector<Ptr<UserPartyUnitModel>>& usePartyUnits, const Regulations* regulationModels) const {
    const Assignments assignments = MapAssignments(usePartyUnits, {&UserPartyUnitModel::UserCharacterId});
    std::vector<Ptr<UserCharacterInfo>> infos;
    infos.reserve(userCharacterModels.size());
    for (const Ptr<UserCharacterModel>& character : userCharacterModels)
        infos.push_back(Make<UserCharacterInfo>(character, nullptr, Find(assignments, character->UserCharacterId), true,
                                                regulationModels));
    return infos;
}

std::vector<Ptr<WeaponInfo>> ModelInfoGenerator::CreateWeaponInfoArray(
    const std::vector<Ptr<UserWeaponModel>>& weaponModels, const std::vector<Ptr<UserPartyUnitModel>>& usePartyUnits,
    const Ptr<UserPartyUnitModel>& currentEditUnit) const {
    const Assignments assignments = MapAssignments(usePartyUnits, {&UserPartyUnitModel::UserWeaponId});
    std::vector<Ptr<WeaponInfo>> infos;
    infos.reserve(weaponModels.size());
    for (const Ptr<UserWeaponModel>& weapon : weaponModels) {
        const PartyUnits units = Find(assignments, weapon->UserWeaponId);
        if (currentEditUnit)
            infos.push_back(WeaponInfo::CreateAbilityAppliedInfo(
                weapon,
                AlwaysActiveAbilityFilter(currentEditUnit->UserCharacter(), currentEditUnit->UserMountMonster(), weapon,
                                          currentEditUnit->LeftUserOptionMonster(),
                                          currentEditUnit->RightUserOptionMonster()),
                units, true));
        else
            infos.push_back(Make<WeaponInfo>(weapon, nullptr, units, true));
    }
    return infos;
}

std::vector<Ptr<AccessoryInfo>> ModelInfoGenerator::CreateAccessoryInfoArray(
    const std::vector<Ptr<UserAccessoryModel>>& accessoryModels,
    const std::vector<Ptr<UserPartyUnitModel>>& userPartyUnits, const Ptr<UserPartyUnitModel>& currentEditUnit) const {
    const Assignments assignments =
        MapAssignments(userPartyUnits, {&UserPartyUnitModel::UserAccessory1Id, &UserPartyUnitModel::UserAccessory2Id});
    std::optional<AlwaysActiveAbilityFilter> filter;
    if (currentEditUnit)
        filter.emplace(currentEditUnit->UserCharacter(), currentEditUnit->UserMountMonster(),
                       currentEditUnit->UserWeapon(), currentEditUnit->LeftUserOptionMonster(),
                       currentEditUnit->RightUserOptionMonster());
    std::vector<Ptr<AccessoryInfo>> infos;
    infos.reserve(accessoryModels.size());
    for (const Ptr<UserAccessoryModel>& accessory : accessoryModels) {
        const PartyUnits units = Find(assignments, accessory->UserAccessoryId);
        if (filter)
            infos.push_back(AccessoryInfo::CreateAbilityAppliedInfo(accessory, filter, units, true));
        else
            infos.push_back(Make<AccessoryInfo>(accessory, nullptr, units, true));
    }
    return infos;
}

std::vector<Ptr<MountMonsterInfo>> ModelInfoGenerator::CreateMountMonsterInfoArray(
    const std::vector<Ptr<UserMountMonsterModel>>& mountMonsterModels,
    const std::vector<Ptr<UserPartyUnitModel>>& userPartyUnits) const {
    const Assignments assignments = MapAssignments(userPartyUnits, {&UserPartyUnitModel::UserMountMonsterId});
    std::vector<Ptr<MountMonsterInfo>> infos;
    infos.reserve(mountMonsterModels.size());
    for (const Ptr<UserMountMonsterModel>& monster : mountMonsterModels)
        infos.push_back(Make<MountMonsterInfo>(monster, nullptr, Find(assignments, monster->UserMountMonsterId), true));
    return infos;
}

std::vector<Ptr<MountMonsterInfo>> ModelInfoGenerator::CreateMountMonsterInfoArray(
    const std::vector<Ptr<UserMountMonsterModel>>& mountMonsterModels,
    const std::vector<Ptr<UserPartyUnitModel>>& userPartyUnits, const UserPartyUnitModel& currentEditUnit,
    bool activeParameterMax) const {
    const Assignments assignments = MapAssignments(userPartyUnits, {&UserPartyUnitModel::UserMountMonsterId});
    std::vector<Ptr<MountMonsterInfo>> infos;
    infos.reserve(mountMonsterModels.size());
    for (const Ptr<UserMountMonsterModel>& monster : mountMonsterModels)
        infos.push_back(MountMonsterInfo::CreateAbilityAppliedInfo(
            monster,
            AlwaysActiveAbilityFilter(currentEditUnit.UserCharacter(), monster, currentEditUnit.UserWeapon(),
                                      currentEditUnit.LeftUserOptionMonster(),
                                      currentEditUnit.RightUserOptionMonster()),
            Find(assignments, monster->UserMountMonsterId), true, activeParameterMax));
    return infos;
}

std::vector<Ptr<OptionMonsterInfo>> ModelInfoGenerator::CreateOptionMonsterInfoArray(
    const std::vector<Ptr<UserOptionMonsterModel>>& optionMonsterModels,
    const std::vector<Ptr<UserPartyUnitModel>>& userPartyUnits) const {
    const Assignments assignments = MapAssignments(
        userPartyUnits, {&UserPartyUnitModel::LeftUserOptionMonsterId, &UserPartyUnitModel::RightUserOptionMonsterId});
    std::vector<Ptr<OptionMonsterInfo>> infos;
    infos.reserve(optionMonsterModels.size());
    for (const Ptr<UserOptionMonsterModel>& monster : optionMonsterModels)
        infos.push_back(
            Make<OptionMonsterInfo>(monster, nullptr, Find(assignments, monster->UserOptionMonsterId), true));
    return infos;
}

namespace ActiveModelArrayGenerator {
namespace {

template <class R>
std::vector<Ptr<R>> WithSomeLeft(const std::vector<Ptr<R>>& items) {
    std::vector<Ptr<R>> kept;
    for (const Ptr<R>& item : items)
        if (item && item->Count > 0)
            kept.push_back(item);
    return kept;
}

} // namespace

bool IsActive(const UserWeaponModel& record) {
    return record.Status == EquipmentStatus::Active;
}
bool IsActive(const UserAccessoryModel& record) {
    return record.Status == EquipmentStatus::Active;
}
bool IsActive(const UserMountMonsterModel& record) {
    return record.Status != MonsterStatus::Deleted;
}
bool IsActive(const UserOptionMonsterModel& record) {
    return record.Status != MonsterStatus::Deleted;
}

std::vector<Ptr<UserMaterialModel>> GenerateMaterial(const std::vector<Ptr<UserMaterialModel>>& materials) {
    return WithSomeLeft(materials);
}

std::vector<Ptr<UserLimitBreakMaterialModel>> GenerateLimitBreakMaterial(
    const std::vector<Ptr<UserLimitBreakMaterialModel>>& materials) {
    return WithSomeLeft(materials);
}

std::vector<Ptr<UserUpgradeMaterialModel>> GenerateUpgradeMaterial(
    const std::vector<Ptr<UserUpgradeMaterialModel>>& materials) {
    return WithSomeLeft(materials);
}

} // namespace ActiveModelArrayGenerator

} // namespace Velk
