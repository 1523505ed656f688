#pragma once

#include "outgame/lists/sortfilter/ModelSortProcessor.h"

namespace Velk {

class AccessoryInfo;
class WeaponInfo;

/// Sorts and filters weapon lists by a sort condition, dropping deleted weapons when told to; it orders by the
/// master and user ids itself and by everything else through the generic status.
class WeaponSortProcessor : public ModelSortProcessor {
public:
    using List = std::vector<Ptr<WeaponInfo>>;

    explicit WeaponSortProcessor(bool isAutoRemoveDeleteModel = true)
        : m_IsAutoRemoveDeleteModel(isAutoRemoveDeleteModel) {}

    List Sort(const List& list) const;
    /// Filters only, keeping the list's order and its deleted weapons.
    List FilterOnly(const List& list) const;
    static void RemoveDeleteModel(List& list);
    /// Negative when a sorts first.
    virtual int32_t CompareNotGenericStatusSort(GenericSortType type, const WeaponInfo& a, const WeaponInfo& b) const;

private:
    bool m_IsAutoRemoveDeleteModel;
};

/// Orders by the recommendation's measures of every sort type alike.
class WeaponSortProcessorRecommend final : public WeaponSortProcessor {
public:
    int32_t CompareNotGenericStatusSort(GenericSortType type, const WeaponInfo& a, const WeaponInfo& b) const override;
};

/// The accessory lists' counterpart of `WeaponSortProcessor`.
class AccessorySortProcessor : public ModelSortProcessor {
public:
    using List = std::vector<Ptr<AccessoryInfo>>;

    explicit AccessorySortProcessor(bool isAutoRemoveDeleteModel = true)
        : m_IsAutoRemoveDeleteModel(isAutoRemoveDeleteModel) {}

    List Sort(const List& list) const;
    List FilterOnly(const List& list) const;
    static void RemoveDeleteModel(List& list);
    virtual int32_t CompareNotGenericStatusSort(GenericSortType type, const AccessoryInfo& a,
                                                const AccessoryInfo& b) const;

private:
    bool m_IsAutoRemoveDeleteModel;
};

class AccessorySortProcessorRecommend final : public AccessorySortProcessor {
public:
    int32_t CompareNotGenericStatusSort(GenericSortType type, const AccessoryInfo& a,
                                        const AccessoryInfo& b) const override;
};

} // namespace Velk
