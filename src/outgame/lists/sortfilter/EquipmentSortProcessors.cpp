#include "outgame/lists/sortfilter/EquipmentSortProcessors.h"

#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/status/UIGenericStatus.h"

namespace Velk {
namespace {

// Equipment has no mount type or role to filter by.
constexpr auto NO_FILTER = [](const SortConditionParameter&, auto&) {};

int32_t CompareText(std::string_view a, std::string_view b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <class Info>
int32_t CompareStatuses(GenericSortType type, const Info& a, const Info& b, auto compare) {
    const Ptr<UIGenericStatus> l = a.Status();
    const Ptr<UIGenericStatus> r = b.Status();
    return l && r ? compare(type, *l, *r) : 0;
}

} // namespace

WeaponSortProcessor::List WeaponSortProcessor::Sort(const List& list) const {
    List copy = list;
    if (m_IsAutoRemoveDeleteModel)
        RemoveDeleteModel(copy);
    return SortAndFilterModel(std::move(copy), NO_FILTER,
                              [this](GenericSortType type, const WeaponInfo& a, const WeaponInfo& b) {
                                  return CompareNotGenericStatusSort(type, a, b);
                              });
}

WeaponSortProcessor::List WeaponSortProcessor::FilterOnly(const List& list) const {
    return FilterModel(List(list), NO_FILTER);
}

void WeaponSortProcessor::RemoveDeleteModel(List& list) {
    std::erase_if(list, [](const Ptr<WeaponInfo>& info) {
        return info && info->UserWeapon && info->UserWeapon->Status == EquipmentStatus::Deleted;
    });
}

int32_t WeaponSortProcessor::CompareNotGenericStatusSort(GenericSortType type, const WeaponInfo& a,
                                                         const WeaponInfo& b) const {
    const UserWeaponModel* left = a.UserWeapon.Get();
    const UserWeaponModel* right = b.UserWeapon.Get();
    switch (type) {
    case GenericSortType::GetOrder:
    case GenericSortType::TalentValue:
    case GenericSortType::No:
        return 0;
    case GenericSortType::ID:
        return CompareLongValue(left ? left->WeaponId : 0, right ? right->WeaponId : 0);
    case GenericSortType::UserModelId:
        return CompareText(left ? std::string_view(left->UserWeaponId) : std::string_view(),
                           right ? std::string_view(right->UserWeaponId) : std::string_view());
    default:
        return CompareStatuses(type, a, b, &ModelSortProcessor::CompareGenericStatusSort);
    }
}

int32_t WeaponSortProcessorRecommend::CompareNotGenericStatusSort(GenericSortType type, const WeaponInfo& a,
                                                                  const WeaponInfo& b) const {
    return CompareStatuses(type, a, b, &ModelSortProcessor::CompareGenericStatusSortRecommend);
}

AccessorySortProcessor::List AccessorySortProcessor::Sort(const List& list) const {
    List copy = list;
    if (m_IsAutoRemoveDeleteModel)
        RemoveDeleteModel(copy);
    return SortAndFilterModel(std::move(copy), NO_FILTER,
                              [this](GenericSortType type, const AccessoryInfo& a, const AccessoryInfo& b) {
                                  return CompareNotGenericStatusSort(type, a, b);
                              });
}

AccessorySortProcessor::List AccessorySortProcessor::FilterOnly(const List& list) const {
    return FilterModel(List(list), NO_FILTER);
}

void AccessorySortProcessor::RemoveDeleteModel(List& list) {
    std::erase_if(list, [](const Ptr<AccessoryInfo>& info) {
        return info && info->UserAccessory && info->UserAccessory->Status == EquipmentStatus::Deleted;
    });
}

int32_t AccessorySortProcessor::CompareNotGenericStatusSort(GenericSortType type, const AccessoryInfo& a,
                                                            const AccessoryInfo& b) const {
    const UserAccessoryModel* left = a.UserAccessory.Get();
    const UserAccessoryModel* right = b.UserAccessory.Get();
    switch (type) {
    case GenericSortType::GetOrder:
    case GenericSortType::TalentValue:
    case GenericSortType::No:
        return 0;
    case GenericSortType::ID:
        return CompareLongValue(left ? left->AccessoryId : 0, right ? right->AccessoryId : 0);
    case GenericSortType::UserModelId:
        return CompareText(left ? std::string_view(left->UserAccessoryId) : std::string_view(),
                           right ? std::string_view(right->UserAccessoryId) : std::string_view());
    default:
        return CompareStatuses(type, a, b, &ModelSortProcessor::CompareGenericStatusSort);
    }
}

int32_t AccessorySortProcessorRecommend::CompareNotGenericStatusSort(GenericSortType type, const AccessoryInfo& a,
                                                                     const AccessoryInfo& b) const {
    return CompareStatuses(type, a, b, &ModelSortProcessor::CompareGenericStatusSortRecommend);
}

} // namespace Velk
