/*
 * Runs one list's filters and sorts and answers with places in the input, so the elements
 * themselves are never moved. Execute first filters, then Sort works out a Keyed row for each kept
 * element, and Compare orders the rows by those keys or, where they can't decide, by the
 * strategy's own Compare. The director mostly forwards to its settings, which hold the resolved
 * strategies that the processor reads. Strategies have to be set before a direction is, because
 * resolving a sort puts it back to ascending.
 */
#include "outgame/lists/sortfilter/SortFilterDirector.h"

#include "outgame/lists/sortfilter/Strategies.h"

#include <numeric>

namespace Velk {

std::vector<uint32_t> SortFilterProcessor::Execute(std::span<const Object* const> elements,
                                                   SortFilterSettings& settings) {
    m_Settings = &settings;
    // A named local, so that it lives until Execute returns and covers filtering, sorting and
    // post-processing alike.
    const ModelMemo memo(elements);
    std::vector<uint32_t> order = Filter(elements);
    // Without a sort list the kept places go back in input order. The primary conditions run
    // inside Sort, so they are not consulted either.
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
            // The cast of a null slot gives null, which is why `filter` is still tested below. A
            // conditional filter decides from the whole filter list whether it takes part.
            const auto* condition = dynamic_cast<const IFilterStrategyCondition*>(filter);
            if (filter && (!condition || condition->CanApply(*filters)))
                applying.push_back(filter);
        }
    for (uint32_t place = 0; place < elements.size(); ++place) {
        const Object* element = elements[place];
        // One filter that removes the element is enough. A null element is never tested and stays,
        // so removing only place 1 of four leaves 0, 2, 3.
        const bool isRemoved = element && std::ranges::any_of(applying, [&](IFilterStrategy* filter) {
                                   return filter->IsRemove(*element);
                               });
        if (!isRemoved)
            kept.push_back(place);
    }
    return kept;
}

/// What a run works out once per element for each sort: its key and whether it stays first.
struct SortFilterProcessor::Keyed {
    const Object* Element = nullptr;
    bool AlwaysFirst = false;
    /// One per sort of the run, in their order.
    std::vector<std::optional<SortStrategyBase::SortKey>> Keys;
};

void SortFilterProcessor::Sort(std::span<const Object* const> elements, std::vector<uint32_t>& order) const {
    const auto& sorts = *m_Settings->Strategy.SortStrategies;
    // Runs parallel to `sorts`: a slot is null where the strategy is missing or is no
    // SortStrategyBase, and its key is then an empty optional, so that one index fits all three
    // lists.
    std::vector<const SortStrategyBase*> keyed;
    keyed.reserve(sorts.size());
    for (ISortStrategy* strategy : sorts)
        keyed.push_back(dynamic_cast<const SortStrategyBase*>(strategy));
    std::vector<Keyed> rows(order.size());
    for (size_t row = 0; row < order.size(); ++row) {
        Keyed& entry = rows[row];
        entry.Element = elements[order[row]];
        if (!entry.Element)
            continue;
        entry.AlwaysFirst = SortStrategyBase::IsAlwaysFirst(*entry.Element);
        entry.Keys.reserve(sorts.size());
        for (const SortStrategyBase* strategy : keyed)
            entry.Keys.push_back(strategy ? strategy->KeyOf(*entry.Element) : std::nullopt);
    }
    std::vector<uint32_t> rowOrder(order.size());
    std::iota(rowOrder.begin(), rowOrder.end(), 0u);
    // Row numbers are sorted, not places, because Compare needs the rows. Ties keep their input
    // order. With places {0, 2, 3} and sorted rows {2, 0, 1} the result is {3, 0, 2}.
    std::ranges::stable_sort(rowOrder,
                             [&](uint32_t a, uint32_t b) { return Compare(rows[a], rows[b], sorts, keyed) < 0; });
    std::vector<uint32_t> sorted;
    sorted.reserve(order.size());
    for (const uint32_t row : rowOrder)
        sorted.push_back(order[row]);
    order = std::move(sorted);
}

int32_t SortFilterProcessor::Compare(const Keyed& row1, const Keyed& row2, const std::vector<ISortStrategy*>& sorts,
                                     const std::vector<const SortStrategyBase*>& keyed) const {
    const Object* elm1 = row1.Element;
    const Object* elm2 = row2.Element;
    for (const SortComparer& comparer : m_AppendPrimarySortCondition)
        if (const int32_t order = comparer(elm1, elm2); order != 0)
            return order;
    // A null element has an empty Keys list, so the loop below must not index it. The primary
    // conditions above do receive null pointers.
    if (!elm1 || !elm2)
        return 0;
    for (size_t index = 0; index < sorts.size(); ++index) {
        ISortStrategy* strategy = sorts[index];
        if (!strategy)
            continue;
        const auto& key1 = row1.Keys[index];
        const auto& key2 = row2.Keys[index];
        int32_t order = 0;
        if (row1.AlwaysFirst || row2.AlwaysFirst)
            order = row1.AlwaysFirst == row2.AlwaysFirst ? 0 : row1.AlwaysFirst ? -1 : 1;
        else if ((key1 && key1->Absent) || (key2 && key2->Absent))
            order = 0;
        else if (key1 && key2 && key1->SameRank(*key2)) {
            // Values 30 and 50 give -1, negated to 1 when descending, so 50 comes first. A key
            // exists only where `keyed` is not null, so the access below needs no test.
            const int32_t raw = key1->Value < key2->Value ? -1 : key2->Value < key1->Value ? 1 : 0;
            order = keyed[index]->IsOrderByDescending() ? -raw : raw;
        } else
            order = strategy->Compare(*elm1, *elm2);
        if (order != 0)
            return order;
    }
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

// Looks at the first slot only: if that one is null, the result is null even when later slots hold
// sorts.
SortStrategyBase* SortFilterDirector::GetMainSortStrategyDescription() const {
    const auto& sorts = m_Settings.Strategy.SortStrategies;
    return sorts && !sorts->empty() ? dynamic_cast<SortStrategyBase*>(sorts->front()) : nullptr;
}

} // namespace Velk
