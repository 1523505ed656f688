#pragma once

namespace Velk {

class IFilterStrategy;
class ISortStrategy;

/// The process's one set of sort and filter strategies, looked up by name. Every list refers to the same instances,
/// so the direction of a sort is one flag for the whole process.
class SortFilterStrategiesPool {
public:
    /// The sort of that name, set ascending; none for a name without one.
    ISortStrategy* GetSort(std::string_view strategyName) const;
    IFilterStrategy* GetFilter(std::string_view strategyName) const;
};

/// The strategies resolved from the names. A list is absent until its first strategy is added; a slot is none where
/// a name has no strategy.
struct StrategyContainer {
    void AddSortStrategy(std::initializer_list<ISortStrategy*> strategies);
    void AddFilterStrategy(std::initializer_list<IFilterStrategy*> strategies);

    std::optional<std::vector<ISortStrategy*>> SortStrategies;
    std::optional<std::vector<IFilterStrategy*>> FilterStrategies;
};

/// One list's choice: the sort names in priority order, the active filter names and the dialog's last tab.
class SortFilterSettings {
public:
    /// The stored form: the names, and a flag per sort slot of whether it runs descending.
    struct SortFilterSaveData {
        std::vector<std::string> m_CurrentSortNames;
        std::vector<std::string> m_CurrentFilterNames;
        std::deque<bool> m_IsOrderByDescending;

        static SortFilterSaveData ConvertToSaveData(const SortFilterSettings& settings);
        void ConvertToSettings(SortFilterSettings& settings) const;
        static std::deque<bool> GenerateOrderByDescendingFlag(const std::vector<ISortStrategy*>* sortStrategies);
        void SetOrderByDescendingFlag(const std::vector<ISortStrategy*>* sortStrategies) const;
    };

    void SetStrategies(std::vector<std::string> sortNames, std::vector<std::string> filterNames);
    void ApplyStrategiesSettings();
    /// False, with nothing changed, when nothing is stored under the key.
    bool TrySetStrategyFromSaveData(std::string_view keyName);
    /// Stores the settings under the key and flushes the store.
    void Save(std::string_view keyName) const;

    bool IsEnableFilter(std::string_view name) const;
    bool ExistsAnyFilter() const { return !m_CurrentFilterNames.empty(); }
    const std::vector<std::string>& GetSortStrategyName() const { return m_CurrentSortNames; }
    void SetCurrentTabIndex(int32_t tabIndex) { m_CurrentTabIndex = tabIndex; }
    int32_t CurrentTabIndex() const { return m_CurrentTabIndex; }

    StrategyContainer Strategy;

private:
    SortFilterStrategiesPool m_Pool;
    std::vector<std::string> m_CurrentSortNames;
    std::vector<std::string> m_CurrentFilterNames;
    int32_t m_CurrentTabIndex = 0;
};

} // namespace Velk
