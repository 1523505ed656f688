#include "outgame/lists/sortfilter/SortFilterDirector.h"

#include "outgame/lists/sortfilter/Strategies.h"

namespace Velk {

std::vector<uint32_t> SortFilterProcessor::Execute(std::span<const Object* const> elements,
                                                   SortFilterSettings& settings) {
    m_Settings = &settings;
    const ModelMemo memo(elements);
    std::vector<uint32_t> order = Filter(elements);
    const auto& sorts = settings.Strategy.SortStrategies;
    if (!sorts)
        return order;
    Sort(elements, order);
    if (ISortStrategy* main = sorts->empty() ? nullptr : sorts->front())
        for (const uint32_t place : order)
            if (elements[place])
                main->OnAfterProcess(*elements[place]);
    return order;
}

std::vector<uint32_t> SortFilterProcessor::Filter(std::span<const Object* const> elements) const {
    std::vector<uint32_t> kept;
    kept.reserve(elements.size());
    const auto& filters = m_Settings->Strategy.FilterStrategies;
    std::vector<IFilterStrategy*> applying;
    if (filters)
        for (IFilterStrategy* filter : *filters) {
            const auto* condition = dynamic_cast<const IFilterStrategyCondition*>(filter);
            if (filter && (!condition || condition->CanApply(*filters)))
                applying.push_back(filter);
        }
    for (uint32_t place = 0; place < elements.size(); ++place) {
        const Object* element = elements[place];
        const bool isRemoved = element && std::ranges::count_if(applying, [&](IFilterStrategy* filter) {
                                              return filter->IsRemove(*element);
                                          }) > 0;
        if (!isRemoved)
            kept.push_back(place);
    }
    return kept;
}

void SortFilterProcessor::Sort(std::span<const Object* const> elements, std::vector<uint32_t>& order) const {
    std::ranges::stable_sort(order, [&](uint32_t a, uint32_t b) { return Compare(elements[a], elements[b]) < 0; });
}

int32_t SortFilterProcessor::Compare(const Object* elm1, const Object* elm2) const {
    for (const SortComparer& comparer : m_AppendPrimarySortCondition)
        if (const int32_t order = comparer(elm1, elm2); order != 0)
            return order;
    if (!elm1 || !elm2)
        return 0;
    for (ISortStrategy* strategy : *m_Settings->Strategy.SortStrategies)
        if (strategy)
            if (const int32_t order = strategy->Compare(*elm1, *elm2); order != 0)
                return order;
    return 0;
}

void SortFilterDirector::SetStrategies(std::vector<std::string> sortStrategies,
                                       std::vector<std::string> filterStrategies) {
    m_Settings.SetStrategies(std::move(sortStrategies), std::move(filterStrategies));
}

void SortFilterDirector::SetSortStrategies(std::vector<std::string> sortStrategies) {
    m_Settings.SetStrategies(std::move(sortStrategies), {});
}

void SortFilterDirector::SetFilterStrategies(std::vector<std::string> filterStrategies) {
    m_Settings.SetStrategies({}, std::move(filterStrategies));
}

bool SortFilterDirector::TrySetStrategiesFromSaveData(std::string_view saveName) {
    return m_Settings.TrySetStrategyFromSaveData(saveName);
}

void SortFilterDirector::Save(std::string_view saveName) const {
    m_Settings.Save(saveName);
}

void SortFilterDirector::SetOrderByDescending(bool isDescending) {
    if (const auto& sorts = m_Settings.Strategy.SortStrategies)
        for (ISortStrategy* strategy : *sorts)
            if (auto* sort = dynamic_cast<SortStrategyBase*>(strategy))
                sort->SetIsOrderByDescending(isDescending);
}

bool SortFilterDirector::CurrentSortOrderByDescending() const {
    const SortStrategyBase* main = GetMainSortStrategyDescription();
    return !main || main->IsOrderByDescending();
}

SortStrategyBase* SortFilterDirector::GetMainSortStrategyDescription() const {
    const auto& sorts = m_Settings.Strategy.SortStrategies;
    return sorts && !sorts->empty() ? dynamic_cast<SortStrategyBase*>(sorts->front()) : nullptr;
}

} // namespace Velk
