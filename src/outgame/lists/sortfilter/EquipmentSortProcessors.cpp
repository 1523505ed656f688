/*
 * Sorts and filters weapon and accessory lists by feeding their user records to the shared
 * ModelSortProcessor code. Sort first gets the entries to keep, according to the processor's flag
 * for deleted ones, and then sorts and filters them with a comparison built from the processor
 * itself. The virtual CompareNotGenericStatusSort is where the variants part: the plain processors
 * compare ids, the Recommend ones compare statuses. Weapons and accessories mirror each other, so
 * a change to one usually belongs in the other.
 */
#include "outgame/lists/sortfilter/EquipmentSortProcessors.h"

#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/status/UIGenericStatus.h"

namespace Velk {
namespace {

// Equipment has no mount type or role to filter by.
constexpr auto NO_FILTER = [](const SortConditionParameter&, auto&) {};

// The weapon and accessory processors differ only in the user record that their entries hold and its ids; these
// shells hand those to the shared code.

template <class Info, class User>
void EraseDeleted(std::vector<Ptr<Info>>& list, Ptr<User> Info::* user) {
    // Erases in place and keeps the order of the rest. The checks run from left to right, so null
    // entries and entries without a user record are never read further, and they stay in the list:
    // of a live, a null and a deleted entry, the first two remain.
    std::erase_if(list, [user](const Ptr<Info>& info) {
        return info && (*info).*user && ((*info).*user)->Status == EquipmentStatus::Deleted;
    });
}

// An entry without a user record gets default keys, so it can still be compared instead of being
// read through a null pointer.
ModelSortProcessor::ModelKeys KeysOf(const WeaponInfo& info) {
    const UserWeaponModel* weapon = info.UserWeapon.Get();
    return weapon ? ModelSortProcessor::ModelKeys{weapon->WeaponId, weapon->UserWeaponId}
                  : ModelSortProcessor::ModelKeys{};
}

ModelSortProcessor::ModelKeys KeysOf(const AccessoryInfo& info) {
    const UserAccessoryModel* accessory = info.UserAccessory.Get();
    return accessory ? ModelSortProcessor::ModelKeys{accessory->AccessoryId, accessory->UserAccessoryId}
                     : ModelSortProcessor::ModelKeys{};
}

} // namespace

WeaponSortProcessor::List WeaponSortProcessor::Sort(const List& list) const {
    return SortAndFilterModel(KeptForSort<WeaponSortProcessor>(list, m_IsAutoRemoveDeleteModel), NO_FILTER,
                              OwnComparison(*this));
}

WeaponSortProcessor::List WeaponSortProcessor::FilterOnly(const List& list) const {
    // FilterModel works on a copy, so the caller's list stays as it is; the flag for deleted
    // entries is not consulted here.
    return FilterModel(List(list), NO_FILTER);
}

// Static and independent of the processor's flag: calling it changes the caller's own list.
void WeaponSortProcessor::RemoveDeleteModel(List& list) {
    EraseDeleted(list, &WeaponInfo::UserWeapon);
}

int32_t WeaponSortProcessor::CompareNotGenericStatusSort(GenericSortType type, const WeaponInfo& a,
                                                         const WeaponInfo& b) const {
    // The keys and the infos are both passed with a first; swapping the keys alone would make the
    // two pairs disagree about which entry is which.
    return CompareModelKeys(type, KeysOf(a), KeysOf(b), a, b);
}

int32_t WeaponSortProcessorRecommend::CompareNotGenericStatusSort(GenericSortType type, const WeaponInfo& a,
                                                                  const WeaponInfo& b) const {
    // Replaces the id comparison entirely, with no call to the base. The class declares no
    // constructor, so it is built with the base's default and its flag for removing deleted
    // weapons is true.
    return CompareStatuses(type, a, b, true);
}

AccessorySortProcessor::List AccessorySortProcessor::Sort(const List& list) const {
    return SortAndFilterModel(KeptForSort<AccessorySortProcessor>(list, m_IsAutoRemoveDeleteModel), NO_FILTER,
                              OwnComparison(*this));
}

AccessorySortProcessor::List AccessorySortProcessor::FilterOnly(const List& list) const {
    return FilterModel(List(list), NO_FILTER);
}

void AccessorySortProcessor::RemoveDeleteModel(List& list) {
    // The same rule as for weapons, as both kinds of record are tested against EquipmentStatus.
    EraseDeleted(list, &AccessoryInfo::UserAccessory);
}

int32_t AccessorySortProcessor::CompareNotGenericStatusSort(GenericSortType type, const AccessoryInfo& a,
                                                            const AccessoryInfo& b) const {
    return CompareModelKeys(type, KeysOf(a), KeysOf(b), a, b);
}

int32_t AccessorySortProcessorRecommend::CompareNotGenericStatusSort(GenericSortType type, const AccessoryInfo& a,
                                                                     const AccessoryInfo& b) const {
    // As with weapons, only the comparison is overridden; Sort and FilterOnly come from the base
    // unchanged.
    return CompareStatuses(type, a, b, true);
}

} // namespace Velk
