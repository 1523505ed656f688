/*
 * Turns strategy names into shared strategy instances and moves a list's choice to and from the
 * save data. SetStrategies stores the names and resolves them through the pool, which searches
 * tables built at first use. Names, resolved slots and saved direction flags correspond by
 * position, so a name without a strategy still takes up a slot. The directions live in the
 * strategies themselves, and are read from there when saving and written back after loading.
 */
#include "outgame/lists/sortfilter/SortFilterSettings.h"

#include "engine/core/ProcessReset.h"
#include "net/store/SaveData.h"
#include "outgame/lists/sortfilter/Strategies.h"

namespace Velk {
namespace {

struct StrategyTables {
    std::vector<std::unique_ptr<SortStrategyBase>> sorts = SortStrategyBase::CreateStrategys();
    std::vector<std::unique_ptr<FilterStrategyBase>> filters = FilterStrategyBase::CreateStrategys();
};

// The pool hands out raw pointers into these tables. Once the callback below has destroyed them,
// names have to be resolved again, and the next lookup builds new tables.
std::optional<StrategyTables> s_Tables;
const ProcessReset reset([] { s_Tables.reset(); });

/// Built once, at first use, and kept for the whole run.
StrategyTables& Tables() {
    if (!s_Tables)
        s_Tables.emplace();
    return *s_Tables;
}

template <class Strategy>
Strategy* Find(const std::vector<std::unique_ptr<Strategy>>& table, std::string_view name) {
    // A linear search that stops at the first match, so a second strategy with the same name would
    // never be found.
    const auto found = std::ranges::find_if(table, [&](const auto& each) { return each->IsMatchName(name); });
    return found != table.end() ? found->get() : nullptr;
}

} // namespace

using SortFilterSaveData = SortFilterSettings::SortFilterSaveData;

VELK_REGISTER(SortFilterSaveData) {
    VELK_FIELDS(m_CurrentSortNames, m_CurrentFilterNames, m_IsOrderByDescending);
}

ISortStrategy* SortFilterStrategiesPool::GetSort(std::string_view strategyName) const {
    SortStrategyBase* strategy = Find(Tables().sorts, strategyName);
    // The lookup changes state: it also turns the sort ascending for any other list that uses the
    // same name.
    if (strategy)
        strategy->SetIsOrderByDescending(false);
    return strategy;
}

IFilterStrategy* SortFilterStrategiesPool::GetFilter(std::string_view strategyName) const {
    return Find(Tables().filters, strategyName);
}

void StrategyContainer::AddSortStrategy(std::initializer_list<ISortStrategy*> strategies) {
    if (!SortStrategies)
        SortStrategies.emplace();
    SortStrategies->insert(SortStrategies->end(), strategies);
}

void StrategyContainer::AddFilterStrategy(std::initializer_list<IFilterStrategy*> strategies) {
    if (!FilterStrategies)
        FilterStrategies.emplace();
    FilterStrategies->insert(FilterStrategies->end(), strategies);
}

void SortFilterSettings::SetStrategies(std::vector<std::string> sortNames, std::vector<std::string> filterNames) {
    m_CurrentSortNames = std::move(sortNames);
    m_CurrentFilterNames = std::move(filterNames);
    ApplyStrategiesSettings();
}

void SortFilterSettings::ApplyStrategiesSettings() {
    // Starts from absent lists, so no slot of the previous choice remains. Each name then adds
    // exactly one slot, null if unknown.
    Strategy = {};
    for (const std::string& name : m_CurrentSortNames)
        Strategy.AddSortStrategy({m_Pool.GetSort(name)});
    for (const std::string& name : m_CurrentFilterNames)
        Strategy.AddFilterStrategy({m_Pool.GetFilter(name)});
}

bool SortFilterSettings::TrySetStrategyFromSaveData(std::string_view keyName) {
    if (!SaveData::ContainsDataKey(SaveData::Key::SortConditions, keyName))
        return false;
    SaveData::GetData<SortFilterSaveData>(SaveData::Key::SortConditions, keyName).ConvertToSettings(*this);
    return true;
}

void SortFilterSettings::Save(std::string_view keyName) const {
    SaveData::SetData(SaveData::Key::SortConditions, keyName, SortFilterSaveData::ConvertToSaveData(*this));
    SaveData::Save();
}

bool SortFilterSettings::IsEnableFilter(std::string_view name) const {
    return std::ranges::find(m_CurrentFilterNames, name) != m_CurrentFilterNames.end();
}

SortFilterSaveData SortFilterSaveData::ConvertToSaveData(const SortFilterSettings& settings) {
    const auto& sorts = settings.Strategy.SortStrategies;
    return {.m_CurrentSortNames = settings.m_CurrentSortNames,
            .m_CurrentFilterNames = settings.m_CurrentFilterNames,
            .m_IsOrderByDescending = GenerateOrderByDescendingFlag(sorts ? &*sorts : nullptr)};
}

// The flags must come after SetStrategies, which resets each sort it finds to ascending.
void SortFilterSaveData::ConvertToSettings(SortFilterSettings& settings) const {
    settings.SetStrategies(m_CurrentSortNames, m_CurrentFilterNames);
    const auto& sorts = settings.Strategy.SortStrategies;
    SetOrderByDescendingFlag(sorts ? &*sorts : nullptr);
}

std::deque<bool> SortFilterSaveData::GenerateOrderByDescendingFlag(const std::vector<ISortStrategy*>* sortStrategies) {
    std::deque<bool> flags;
    if (sortStrategies)
        for (ISortStrategy* strategy : *sortStrategies) {
            const auto* sort = dynamic_cast<const SortStrategyBase*>(strategy);
            // A slot without a direction still writes false, so that later flags stay at the index
            // of their sort.
            flags.push_back(sort && sort->IsOrderByDescending());
        }
    return flags;
}

void SortFilterSaveData::SetOrderByDescendingFlag(const std::vector<ISortStrategy*>* sortStrategies) const {
    if (!sortStrategies)
        return;
    // The stored lists may differ in length. With three sorts and two flags the third sort keeps
    // the ascending order it was just given. If a name occurs twice, both slots are one instance
    // and the later flag wins.
    const std::size_t count = std::min(sortStrategies->size(), m_IsOrderByDescending.size());
    for (std::size_t i = 0; i < count; ++i)
        if (auto* sort = dynamic_cast<SortStrategyBase*>((*sortStrategies)[i]))
            sort->SetIsOrderByDescending(m_IsOrderByDescending[i]);
}

} // namespace Velk
