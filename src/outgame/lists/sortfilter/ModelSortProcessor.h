#pragma once

#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"

namespace Velk {

class IHasGenericStatus;
class UIGenericStatus;

VELK_ENUM(GenericSortType, None = 0, GetOrder = 1, Level = 2, Rare = 3, Attribute = 4, HP = 5, SP = 6,
          PhysicalAttack = 7, PhysicalDefense = 8, AttributeValue = 9, MagicAttack = 10, MagicDefense = 11,
          LimitBreak = 12, TalentValue = 13, BattlePower = 14, No = 15, ID = 16, UserModelId = 17, MountType = 18,
          Role = 19, OpmonEval = 20, RecommendRoleOrder = 21);

VELK_ENUM(GenericFilterType, Element = 0, Job = 1, Rare = 2, MinionRole = 3);

/// What a model sort keeps out and orders by.
struct SortConditionParameter {
    GenericSortType priority = GenericSortType::None;
    GenericSortType prioritySub = GenericSortType::None;
    std::vector<ElementalType> ignoreElementals;
    std::vector<MountType> ignoreJobs;
    std::vector<int32_t> ignoreRares;
    std::vector<OptionMonsterRole> ignoreOptionMonsterRoles;
    /// The sort types and filter groups that the sort-condition dialog does not offer.
    std::optional<std::vector<GenericSortType>> ignoreSortTypes;
    std::optional<std::vector<GenericFilterType>> ignoreFilterTypes;
    bool IsAscendOrder = true;
};

/// The base of the model sorters: it keeps a sort condition, filters a list by it and sorts what is left. The
/// entries are pointers to wrappers that expose their worked-out status; an absent entry is left out.
class ModelSortProcessor {
public:
    /// The keys that settle a tie after the priorities, in this order, each unless already used.
    static constexpr GenericSortType BackPriorities[] = {GenericSortType::Attribute, GenericSortType::ID,
                                                         GenericSortType::GetOrder, GenericSortType::Level,
                                                         GenericSortType::UserModelId};

    virtual ~ModelSortProcessor() = default;

    void ChangeSortConditions(SortConditionParameter condition) { SortConditionParam = std::move(condition); }
    void ChangeSortAscendOrder(bool isAscend) { SortConditionParam.IsAscendOrder = isAscend; }
    /// Entries in a party come first, in either direction.
    void SetAssignedFirst(bool isOn) { m_IsAssignedFirst = isOn; }

    /// The sort type's label in the player's language; empty for the types without one.
    static std::string ConvertSortTypeToStr(GenericSortType type);

    /// The generic statuses' comparison of the type, the recommendation's when `recommend`; 0 when either entry has
    /// no status.
    static int32_t CompareStatuses(GenericSortType type, const IHasGenericStatus& a, const IHasGenericStatus& b,
                                   bool recommend);
    /// One model's keys that every model list orders by alike.
    struct ModelKeys {
        int64_t masterId = 0;
        std::string_view userModelId;
    };
    /// The order that the model lists share: none by get order, talent value and number, by the master ids, by the
    /// user model ids in dictionary order, and by the generic status for every other type.
    static int32_t CompareModelKeys(GenericSortType type, const ModelKeys& leftKeys, const ModelKeys& rightKeys,
                                    const IHasGenericStatus& a, const IHasGenericStatus& b);

protected:
    /// Leaves out the ignored elements and rarities, then what `filterLogic` removes, and sorts the rest by the
    /// condition's priority with `compare`, ties by the back priorities, reversed unless ascending.
    template <class T, class Filter, class Compare>
    std::vector<T> SortAndFilterModel(std::vector<T> list, Filter&& filterLogic, Compare&& compare) const {
        list = FilterModel(std::move(list), filterLogic);
        SortModel(list, compare);
        return list;
    }
    /// Leaves out the ignored elements and rarities, then what `filterLogic` removes, in the list's order.
    template <class T, class Filter>
    std::vector<T> FilterModel(std::vector<T> list, Filter&& filterLogic) const {
        std::erase_if(list, [this](const T& entry) { return !entry || IsFilteredOut(entry->Status().Get()); });
        filterLogic(SortConditionParam, list);
        return list;
    }
    /// Orders the list by the condition, equal entries keeping their order; a condition without priority keeps it.
    template <class T, class Compare>
    void SortModel(std::vector<T>& list, Compare&& compare) const {
        if (SortConditionParam.priority == GenericSortType::None)
            return;
        std::ranges::stable_sort(list, [&](const T& a, const T& b) {
            if (const int32_t assigned = CompareAssigned(*a, *b); assigned != 0)
                return assigned < 0;
            return CompareByKeys([&](GenericSortType type) { return compare(type, *a, *b); }) < 0;
        });
    }
    /// The priority's comparison, then the sub priority's, then the unused back priorities', the first that is not
    /// 0; negated unless ascending.
    template <class ByType>
    int32_t CompareByKeys(ByType&& byType) const {
        int32_t result = byType(SortConditionParam.priority);
        if (result == 0 && SortConditionParam.prioritySub != GenericSortType::None)
            result = byType(SortConditionParam.prioritySub);
        for (const GenericSortType type : BackPriorities) {
            if (result != 0)
                break;
            if (type != SortConditionParam.priority && type != SortConditionParam.prioritySub)
                result = byType(type);
        }
        return SortConditionParam.IsAscendOrder ? result : -result;
    }
    /// A copy of the list, without the entries that the processor's `RemoveDeleteModel` drops when `removeDeleted`.
    template <class Processor>
    static typename Processor::List KeptForSort(const typename Processor::List& list, bool removeDeleted) {
        typename Processor::List copy = list;
        if (removeDeleted)
            Processor::RemoveDeleteModel(copy);
        return copy;
    }
    /// The processor's own `FilterLogic`, as the filters take it.
    template <class Processor>
    static auto OwnFilter(const Processor& processor) {
        return [&processor](const SortConditionParameter& condition, typename Processor::List& list) {
            processor.FilterLogic(condition, list);
        };
    }
    /// The processor's own `CompareNotGenericStatusSort`, as the sorts take it.
    template <class Processor>
    static auto OwnComparison(const Processor& processor) {
        return [&processor](GenericSortType type, const auto& a, const auto& b) {
            return processor.CompareNotGenericStatusSort(type, a, b);
        };
    }
    /// With assigned-first on, an entry in a party before one that is not; 0 for entries that cannot be in one.
    template <class T>
    int32_t CompareAssigned(const T& a, const T& b) const {
        if constexpr (requires { a.IsAssigned(); }) {
            if (m_IsAssignedFirst && a.IsAssigned() != b.IsAssigned())
                return a.IsAssigned() ? -1 : 1;
        }
        return 0;
    }
    /// Whether the condition leaves out an entry of this status by its main element or its rarity.
    bool IsFilteredOut(const UIGenericStatus* status) const;

    /// The generic status's values of the type, a - b; 0 for the types it does not hold.
    static int32_t CompareGenericStatusSort(GenericSortType type, const UIGenericStatus& a, const UIGenericStatus& b);
    /// The recommendation's measure of the type, a - b: the element-weighted values, the battle power or the
    /// companion's evaluation; 0 for every other type.
    static int32_t CompareGenericStatusSortRecommend(GenericSortType type, const UIGenericStatus& a,
                                                     const UIGenericStatus& b);
    static int32_t CompareLongValue(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

    /// What the processor filters and sorts by; its owner may replace it directly.
    SortConditionParameter SortConditionParam;

private:
    bool m_IsAssignedFirst = false;
};

/// Sorts the entries of several lists as one, by their generic statuses alone.
template <class TModel>
class MultipleModelSortProcessor final : public ModelSortProcessor {
public:
    using List = std::vector<Ptr<TModel>>;

    List Sort(const std::vector<List>& lists) const {
        List all;
        for (const List& list : lists)
            all.insert(all.end(), list.begin(), list.end());
        return SortAndFilterModel(
            std::move(all), [](const SortConditionParameter&, List&) {},
            [](GenericSortType type, const TModel& a, const TModel& b) {
                return CompareNotGenericStatusSort(type, a, b);
            });
    }

    /// None by get order, talent value and number; by the generic status for every other type.
    static int32_t CompareNotGenericStatusSort(GenericSortType type, const IHasGenericStatus& a,
                                               const IHasGenericStatus& b) {
        if (type == GenericSortType::GetOrder || type == GenericSortType::TalentValue || type == GenericSortType::No)
            return 0;
        return CompareStatuses(type, a, b, false);
    }
};

} // namespace Velk
