#pragma once

#include "data/GameEnums.h"

namespace Velk {

class UIGenericStatus;

VELK_ENUM(GenericSortType, None = 0, GetOrder = 1, Level = 2, Rare = 3, Attribute = 4, HP = 5, SP = 6,
          PhysicalAttack = 7, PhysicalDefense = 8, AttributeValue = 9, MagicAttack = 10, MagicDefense = 11,
          LimitBreak = 12, TalentValue = 13, BattlePower = 14, No = 15, ID = 16, UserModelId = 17, MountType = 18,
          Role = 19, OpmonEval = 20, RecommendRoleOrder = 21);

/// What a model sort keeps out and orders by.
struct SortConditionParameter {
    GenericSortType priority = GenericSortType::None;
    GenericSortType prioritySub = GenericSortType::None;
    std::vector<ElementalType> ignoreElementals;
    std::vector<MountType> ignoreJobs;
    std::vector<int32_t> ignoreRares;
    bool IsAscendOrder = false;
};

/// The base of the model sorters: it keeps a sort condition, filters a list by it and sorts what is left.
class ModelSortProcessor {
public:
    virtual ~ModelSortProcessor() = default;

    const SortConditionParameter& SortCondition() const { return m_SortCondition; }
    void SetSortCondition(SortConditionParameter condition) { m_SortCondition = std::move(condition); }

protected:
    /// Leaves out the ignored elements and rarities, then what `filterLogic` removes, and sorts the rest by the
    /// condition's priority with `compare`, ties by the back priorities, reversed unless ascending.
    template <class T, class Filter, class Compare>
    std::vector<T> SortAndFilterModel(std::vector<T> list, Filter&& /*filterLogic*/, Compare&& /*compare*/) const {
        VELK_PENDING("ModelSortProcessor::SortAndFilterModel");
        return list;
    }
    /// Leaves out the ignored elements and rarities, then what `filterLogic` removes, in the list's order.
    template <class T, class Filter>
    std::vector<T> FilterModel(std::vector<T> list, Filter&& /*filterLogic*/) const {
        VELK_PENDING("ModelSortProcessor::FilterModel");
        return list;
    }
    /// The generic status's values of the type, a - b; 0 for the types it does not hold.
    static int32_t CompareGenericStatusSort(GenericSortType /*type*/, const UIGenericStatus& /*a*/,
                                            const UIGenericStatus& /*b*/) {
        VELK_PENDING("ModelSortProcessor::CompareGenericStatusSort");
        return 0;
    }
    /// The recommendation's measure of the type, a - b.
    static int32_t CompareGenericStatusSortRecommend(GenericSortType /*type*/, const UIGenericStatus& /*a*/,
                                                     const UIGenericStatus& /*b*/) {
        VELK_PENDING("ModelSortProcessor::CompareGenericStatusSortRecommend");
        return 0;
    }
    static int32_t CompareLongValue(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

private:
    SortConditionParameter m_SortCondition;
};

} // namespace Velk
