#pragma once

#include "outgame/lists/infos/ModelInfos.h"

namespace Velk {

struct UserLimitBreakMaterialModel;
struct UserMaterialModel;
struct UserUpgradeMaterialModel;

/// Wraps a list of owned records with the party units that reference each, found in one pass over the units.
class ModelInfoGenerator {
public:
    std::vector<Ptr<UserCharacterInfo>> CreateCharacterInfoArray(
        const std::vector<Ptr<UserCharacterModel>>& userCharacterModels,
        const std::vector<Ptr<UserPartyUnitModel>>& usePartyUnits, const Regulations* regulationModels) const;
    /// With an edited unit, each weapon's status has the abilities applied that it would trigger in that unit.
    std::vector<Ptr<WeaponInfo>> CreateWeaponInfoArray(const std::vector<Ptr<UserWeaponModel>>& weaponModels,
                                                       const std::vector<Ptr<UserPartyUnitModel>>& usePartyUnits,
                                                       const Ptr<UserPartyUnitModel>& currentEditUnit) const;
    /// With an edited unit, one filter of that unit serves every accessory.
    std::vector<Ptr<AccessoryInfo>> CreateAccessoryInfoArray(
        const std::vector<Ptr<UserAccessoryModel>>& accessoryModels,
        const std::vector<Ptr<UserPartyUnitModel>>& userPartyUnits,
        const Ptr<UserPartyUnitModel>& currentEditUnit) const;
    std::vector<Ptr<MountMonsterInfo>> CreateMountMonsterInfoArray(
        const std::vector<Ptr<UserMountMonsterModel>>& mountMonsterModels,
        const std::vector<Ptr<UserPartyUnitModel>>& userPartyUnits) const;
    /// The edited unit is required.
    std::vector<Ptr<MountMonsterInfo>> CreateMountMonsterInfoArray(
        const std::vector<Ptr<UserMountMonsterModel>>& mountMonsterModels,
        const std::vector<Ptr<UserPartyUnitModel>>& userPartyUnits, const UserPartyUnitModel& currentEditUnit,
        bool activeParameterMax) const;
    std::vector<Ptr<OptionMonsterInfo>> CreateOptionMonsterInfoArray(
        const std::vector<Ptr<UserOptionMonsterModel>>& optionMonsterModels,
        const std::vector<Ptr<UserPartyUnitModel>>& userPartyUnits) const;
};

/// Keeps the entries whose record is still there: equipment that is active, monsters that are not deleted, items
/// of which some are left. The order stays.
namespace ActiveModelArrayGenerator {

bool IsActive(const UserWeaponModel& record);
bool IsActive(const UserAccessoryModel& record);
bool IsActive(const UserMountMonsterModel& record);
bool IsActive(const UserOptionMonsterModel& record);

template <class Entry>
std::vector<Ptr<Entry>> GenerateInfo(const std::vector<Ptr<Entry>>& entries, auto record) {
    std::vector<Ptr<Entry>> kept;
    for (const Ptr<Entry>& entry : entries) {
        const auto info = entry ? entry->Info() : nullptr;
        const auto& owned = info ? record(*info) : nullptr;
        if (owned && IsActive(*owned))
            kept.push_back(entry);
    }
    return kept;
}

template <class Entry>
std::vector<Ptr<Entry>> GenerateWeaponInfo(const std::vector<Ptr<Entry>>& weapons) {
    return GenerateInfo(weapons, [](const WeaponInfo& info) { return info.UserWeapon; });
}
template <class Entry>
std::vector<Ptr<Entry>> GenerateAccessoryInfo(const std::vector<Ptr<Entry>>& accessories) {
    return GenerateInfo(accessories, [](const AccessoryInfo& info) { return info.UserAccessory; });
}
template <class Entry>
std::vector<Ptr<Entry>> GenerateMountMonsterInfo(const std::vector<Ptr<Entry>>& moumons) {
    return GenerateInfo(moumons, [](const MountMonsterInfo& info) { return info.UserMountMonster; });
}
template <class Entry>
std::vector<Ptr<Entry>> GenerateOptionMonsterInfo(const std::vector<Ptr<Entry>>& opmons) {
    return GenerateInfo(opmons, [](const OptionMonsterInfo& info) { return info.UserOptionMonster; });
}

std::vector<Ptr<UserMaterialModel>> GenerateMaterial(const std::vector<Ptr<UserMaterialModel>>& materials);
std::vector<Ptr<UserLimitBreakMaterialModel>> GenerateLimitBreakMaterial(
    const std::vector<Ptr<UserLimitBreakMaterialModel>>& materials);
std::vector<Ptr<UserUpgradeMaterialModel>> GenerateUpgradeMaterial(
    const std::vector<Ptr<UserUpgradeMaterialModel>>& materials);

/// Entries of which some are left. The name is spelt so.
template <class Entry>
std::vector<Ptr<Entry>> GeenrateItem(const std::vector<Ptr<Entry>>& materials) {
    std::vector<Ptr<Entry>> kept;
    for (const Ptr<Entry>& entry : materials)
        if (entry && entry->Count() > 0)
            kept.push_back(entry);
    return kept;
}

} // namespace ActiveModelArrayGenerator

} // namespace Velk
