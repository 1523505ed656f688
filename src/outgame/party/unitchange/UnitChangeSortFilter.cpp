/*
 * Keeps a sort director, an apply handler and a direction for each tab of a unit change screen,
 * and lets the host class pass a screen's sort calls on to the tab in view. The constructor or
 * SetDirector supplies a director, Apply builds the handler from it and sorts the list, and Toggle
 * works only after that. SaveAll stores the tabs' choices under their keys. The host asks
 * ShownList anew on each call, so a replaced list is picked up.
 */
#include "outgame/party/unitchange/UnitChangeSortFilter.h"

#include "outgame/lists/sortfilter/SortFilterConfig.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListViewModel.h"

namespace Velk {

UnitChangeSortFilter::UnitChangeSortFilter(std::vector<Tab> tabs) {
    for (size_t place = 0; place < tabs.size(); ++place) {
        State state{std::move(tabs[place]), nullptr, nullptr, true};
        // The first tab gets no director here and waits for SetDirector; later tabs are loaded at
        // once. state.tab is used because tabs[place] has been moved from.
        if (place > 0) {
            state.director = LoadOrDefault(state.tab);
            state.isDescending = state.director->CurrentSortOrderByDescending();
        }
        m_Tabs.push_back(std::move(state));
    }
}

Ptr<SortFilterDirector> UnitChangeSortFilter::LoadOrDefault(const Tab& tab) {
    const auto director = Make<SortFilterDirector>();
    if (director->TrySetStrategiesFromSaveData(tab.key))
        return director;
    // The fallback is the default sort followed by the option keys: "Obtaining" with options
    // "Obtaining" and "MonsterIndexNo" gives three entries, as duplicates stay. It is set to
    // descending and saved right away under the tab's key.
    std::vector<std::string> sorts;
    if (!tab.defaultSort.empty())
        sorts.push_back(tab.defaultSort);
    sorts.insert(sorts.end(), tab.optionSortKeys.begin(), tab.optionSortKeys.end());
    // Read before sorts is moved away on the next step.
    const bool hasSorts = !sorts.empty();
    director->SetStrategies(std::move(sorts), {});
    if (hasSorts)
        director->SetOrderByDescending(true);
    director->Save(tab.key);
    return director;
}

void UnitChangeSortFilter::SetDirector(Ptr<SortFilterDirector> director) {
    State& shown = m_Tabs.at(m_Shown);
    shown.director = std::move(director);
    // The handler was built around the former director, so it is dropped and the next Apply makes
    // a new one.
    shown.handler = nullptr;
    if (shown.director)
        shown.isDescending = shown.director->CurrentSortOrderByDescending();
}

// Stores the direction of the tab being left, then gives the new tab's director its own remembered
// one. A tab out of range or already shown changes nothing. No list is sorted here; that takes an
// Apply.
void UnitChangeSortFilter::Show(size_t tab) {
    if (tab >= m_Tabs.size() || tab == m_Shown)
        return;
    State& left = m_Tabs.at(m_Shown);
    if (left.director)
        left.isDescending = left.director->CurrentSortOrderByDescending();
    m_Shown = tab;
    State& shown = m_Tabs.at(m_Shown);
    if (shown.director)
        shown.director->SetOrderByDescending(shown.isDescending);
}

void UnitChangeSortFilter::Apply(const Ptr<PartyUnitChangeListViewModel>& list) {
    State& shown = m_Tabs.at(m_Shown);
    if (!shown.director || !list)
        return;
    // Made once per director; later lists are only swapped into it.
    if (!shown.handler)
        shown.handler = Make<SortFilterApplyHandler<SettableThumbnailViewModel>>(
            shown.director, Ptr<ISortUI<SettableThumbnailViewModel>>(list), shown.tab.primarySorts);
    else
        shown.handler->UpdateBaseCollection(Ptr<ISortUI<SettableThumbnailViewModel>>(list));
    shown.handler->Apply();
    shown.isDescending = shown.director->CurrentSortOrderByDescending();
    list->SetSortFilterCondition(shown.director);
    // A list shown anew may still hold a selection from before its model was rebuilt.
    if (std::exchange(m_LastSorted, list) != list)
        list->ResetSelection();
}

// Does nothing before the first Apply, which makes the handler. Apply needs a director for that
// and SetDirector clears the handler, so a handler implies a director.
void UnitChangeSortFilter::Toggle(const Ptr<PartyUnitChangeListViewModel>& list) {
    State& shown = m_Tabs.at(m_Shown);
    if (!shown.handler || !list)
        return;
    shown.handler->UpdateBaseCollection(Ptr<ISortUI<SettableThumbnailViewModel>>(list));
    shown.handler->ToggleSortOrder(true);
    shown.isDescending = shown.director->CurrentSortOrderByDescending();
    list->SetSortFilterCondition(shown.handler->Director());
}

// Tries a candidate director through a temporary handler, leaving the shown tab's handler and
// director in place. A null director or list gives false.
bool UnitChangeSortFilter::CheckEmpty(const Ptr<SortFilterDirector>& director,
                                      const Ptr<PartyUnitChangeListViewModel>& list) const {
    return director && list &&
           Make<SortFilterApplyHandler<SettableThumbnailViewModel>>(director,
                                                                    Ptr<ISortUI<SettableThumbnailViewModel>>(list))
               ->CheckEmpty();
}

void UnitChangeSortFilter::SaveAll() {
    // The live direction is copied first, because the loop writes isDescending back into the
    // director before saving. Tabs without a director are skipped and nothing is saved for them.
    State& shown = m_Tabs.at(m_Shown);
    if (shown.director)
        shown.isDescending = shown.director->CurrentSortOrderByDescending();
    for (size_t place = 0; place < m_Tabs.size(); ++place) {
        const State& tab = m_Tabs[place];
        if (!tab.director)
            continue;
        tab.director->SetOrderByDescending(tab.isDescending);
        tab.director->Save(tab.tab.key);
    }
    // Puts the shown tab's direction back after the loop has set the others.
    if (shown.director)
        shown.director->SetOrderByDescending(shown.isDescending);
}

std::vector<std::string> UnitChangeSortFilterHost::OptionSortKeys() const {
    return Shown().optionSortKeys;
}

std::string UnitChangeSortFilterHost::DefaultSort() const {
    return Shown().defaultSort;
}

std::string UnitChangeSortFilterHost::KeyName() const {
    return Shown().key;
}

Ptr<SortFilterDirector> UnitChangeSortFilterHost::Director() const {
    return m_SortFilter ? m_SortFilter->Director() : nullptr;
}

void UnitChangeSortFilterHost::SetDirector(Ptr<SortFilterDirector> director) {
    if (m_SortFilter)
        m_SortFilter->SetDirector(std::move(director));
}

void UnitChangeSortFilterHost::ApplySortFilter() {
    if (m_SortFilter)
        m_SortFilter->Apply(ShownList());
}

void UnitChangeSortFilterHost::Toggle() {
    if (m_SortFilter)
        m_SortFilter->Toggle(ShownList());
}

bool UnitChangeSortFilterHost::CheckEmpty(const Ptr<SortFilterDirector>& director) {
    return m_SortFilter && m_SortFilter->CheckEmpty(director, ShownList());
}

// A tab without a dialog config yields an empty result here and in the two methods below.
std::vector<std::string> UnitChangeSortFilterHost::ActiveSorts() const {
    const Ptr<IHasSortFilterDialogConfig> config = Shown().config;
    return config ? config->ActiveSorts() : std::vector<std::string>{};
}

std::vector<TypeRef> UnitChangeSortFilterHost::ActiveFilterStrategies() const {
    const Ptr<IHasSortFilterDialogConfig> config = Shown().config;
    return config ? config->ActiveFilterStrategies() : std::vector<TypeRef>{};
}

std::string UnitChangeSortFilterHost::EmptyWarningMessage() const {
    const Ptr<IHasSortFilterDialogConfig> config = Shown().config;
    return config ? config->EmptyWarningMessage() : std::string();
}

} // namespace Velk
