#pragma once

#include "outgame/lists/sortfilter/ModelSortProcessor.h"

namespace Velk {

class MountMonsterInfo;

/// Sorts and filters mount-monster lists by a sort condition: it drops deleted monsters when told to, filters by
/// mount type besides the base's filters, and orders by the types that the generic status cannot answer (master id,
/// user id, mount type).
class MountMonsterSortProcessor : public ModelSortProcessor {
public:
    using List = std::vector<Ptr<MountMonsterInfo>>;

    explicit MountMonsterSortProcessor(bool isAutoRemoveDeleteModel = true)
        : m_IsAutoRemoveDeleteModel(isAutoRemoveDeleteModel) {}

    List Sort(const List& list) const;
    /// Filters only, keeping the list's order and its deleted monsters.
    List FilterOnly(const List& list) const;
    static void RemoveDeleteModel(List& list);
    /// Removes the monsters of a mount type that the condition ignores.
    void FilterLogic(const SortConditionParameter& condition, List& list) const;
    /// Negative when a sorts first.
    virtual int32_t CompareNotGenericStatusSort(GenericSortType type, const MountMonsterInfo& a,
                                                const MountMonsterInfo& b) const;

private:
    bool m_IsAutoRemoveDeleteModel;
};

/// Orders by the recommendation's measures of every sort type alike; the party recommendation and the farm's
/// recommended training use it.
class MountMonsterSortProcessorRecommend final : public MountMonsterSortProcessor {
public:
    int32_t CompareNotGenericStatusSort(GenericSortType type, const MountMonsterInfo& a,
                                        const MountMonsterInfo& b) const override;
};

} // namespace Velk
