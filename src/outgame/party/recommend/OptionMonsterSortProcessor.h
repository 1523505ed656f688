#pragma once

#include "outgame/lists/sortfilter/ModelSortProcessor.h"

namespace Velk {

class OptionMonsterInfo;

/// Sorts and filters companion-monster lists by a sort condition, dropping deleted monsters when told to: it filters
/// by role besides the base's filters and orders by master id, user id and role itself.
class OptionMonsterSortProcessor : public ModelSortProcessor {
public:
    using List = std::vector<Ptr<OptionMonsterInfo>>;

    explicit OptionMonsterSortProcessor(bool isAutoRemoveDeleteModel = true)
        : m_IsAutoRemoveDeleteModel(isAutoRemoveDeleteModel) {}

    List Sort(const List& list) const;
    /// Filters only, keeping the list's order and its deleted monsters.
    List FilterOnly(const List& list) const;
    static void RemoveDeleteModel(List& list);
    /// Removes the monsters of a role that the processor's own condition ignores.
    void FilterLogic(const SortConditionParameter& condition, List& list) const;
    /// Negative when a sorts first.
    virtual int32_t CompareNotGenericStatusSort(GenericSortType type, const OptionMonsterInfo& a,
                                                const OptionMonsterInfo& b) const;

private:
    bool m_IsAutoRemoveDeleteModel;
};

/// The recommendation's list for a unit's left companion: the role-order key is the evaluation in the first slot,
/// which counts a healer twice; every other key is the recommendation's measure.
class OptionMonsterFirstSortProcessorRecommend final : public OptionMonsterSortProcessor {
public:
    int32_t CompareNotGenericStatusSort(GenericSortType type, const OptionMonsterInfo& a,
                                        const OptionMonsterInfo& b) const override;
};

/// The recommendation's list for a unit's right companion: the role-order key is the plain evaluation.
class OptionMonsterSortProcessorRecommend final : public OptionMonsterSortProcessor {
public:
    int32_t CompareNotGenericStatusSort(GenericSortType type, const OptionMonsterInfo& a,
                                        const OptionMonsterInfo& b) const override;
};

} // namespace Velk
