#pragma once

#include "outgame/lists/sortfilter/SortFilterSettings.h"

namespace Velk {

class ISortStrategy;
class SortStrategyBase;

/// Compares two list elements ahead of a list's sorts, in neither direction: negative puts the first one first.
using SortComparer = Func<int32_t(const Object*, const Object*)>;

/// Filters, sorts and post-processes list elements with one list's settings.
class SortFilterProcessor {
public:
    /// The places in `elements` of the elements that pass the filters, in sorted order.
    std::vector<uint32_t> Execute(std::span<const Object* const> elements, SortFilterSettings& settings);
    /// Runs before the strategies, for the processor's whole life.
    void AddPrimarySortCondition(SortComparer comparer) { m_AppendPrimarySortCondition.push_back(std::move(comparer)); }

private:
    std::vector<uint32_t> Filter(std::span<const Object* const> elements) const;
    struct Keyed;

    void Sort(std::span<const Object* const> elements, std::vector<uint32_t>& order) const;
    int32_t Compare(const Keyed& row1, const Keyed& row2, const std::vector<ISortStrategy*>& sorts,
                    const std::vector<const SortStrategyBase*>& keyed) const;

    SortFilterSettings* m_Settings = nullptr;
    std::vector<SortComparer> m_AppendPrimarySortCondition;
};

/// The sort and filter settings of one list, which it runs over the list's elements, and stores per list key.
class SortFilterDirector final : public Object {
public:
    /// Sets both name lists and resolves them; every named sort starts ascending.
    void SetStrategies(std::vector<std::string> sortStrategies, std::vector<std::string> filterStrategies);
    /// Sorts only, with no filter.
    void SetSortStrategies(std::vector<std::string> sortStrategies);
    /// Filters only, with no sort.
    void SetFilterStrategies(std::vector<std::string> filterStrategies);
    /// Loads the settings stored under the key; false, with the settings unchanged, when none are stored.
    bool TrySetStrategiesFromSaveData(std::string_view saveName);
    /// Stores the settings under the key and flushes the store.
    void Save(std::string_view saveName) const;
    /// Sets the direction of every sort of the current list.
    void SetOrderByDescending(bool isDescending);
    /// The direction of the main sort; true without one.
    bool CurrentSortOrderByDescending() const;
    /// The main sort, whose label names the list's order; none without one.
    SortStrategyBase* GetMainSortStrategyDescription() const;
    const std::vector<std::string>& GetSortStrategyName() const { return m_Settings.GetSortStrategyName(); }
    bool ExistsAnyFilter() const { return m_Settings.ExistsAnyFilter(); }
    bool IsEnableFilter(std::string_view keyName) const { return m_Settings.IsEnableFilter(keyName); }
    /// The tab of the sort-and-filter dialog last shown for the list.
    void SetTabIndex(int32_t tabIndex) { m_Settings.SetCurrentTabIndex(tabIndex); }
    int32_t GetCurrentTabIndex() const { return m_Settings.CurrentTabIndex(); }
    void AddPrimarySortCondition(SortComparer comparer) { m_Processor.AddPrimarySortCondition(std::move(comparer)); }

    /// The elements that pass the filters, sorted; the input stays as it is.
    template <class T>
    std::vector<Ptr<T>> Execute(const std::vector<Ptr<T>>& list) {
        std::vector<const Object*> elements;
        elements.reserve(list.size());
        for (const Ptr<T>& element : list)
            elements.push_back(element.Get());
        std::vector<Ptr<T>> result;
        for (const uint32_t place : m_Processor.Execute(elements, m_Settings))
            result.push_back(list[place]);
        return result;
    }

private:
    SortFilterSettings m_Settings;
    SortFilterProcessor m_Processor;
};

} // namespace Velk
