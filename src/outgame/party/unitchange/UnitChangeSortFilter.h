#pragma once

#include "outgame/lists/selection/SettableThumbnailViewModel.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"

namespace Velk {

class IHasSortFilterDialogConfig;
class PartyUnitChangeListViewModel;

/// The sort and filter settings of a change screen's tabs, each list under its own key. The scene stack's controller
/// keeps the tab the screen opened on; this keeps the others by the same rules: stored defaults on the first visit,
/// loaded at the push and stored at the close. A sort, a toggle or the dialog acts on the tab that is shown. Sorts
/// share one direction flag in the whole process, so each tab keeps its own and sets it again when it is shown.
class UnitChangeSortFilter final : public Object {
public:
    struct Tab {
        std::string key;
        std::string defaultSort;
        std::vector<std::string> optionSortKeys;
        Ptr<IHasSortFilterDialogConfig> config;
        std::vector<SortComparer> primarySorts;
    };

    /// The first tab is the one the controller keeps. Loads or stores the settings of the others.
    explicit UnitChangeSortFilter(std::vector<Tab> tabs);

    /// Shows the tab of that place; its settings take over the shared directions.
    void Show(size_t tab);
    size_t Shown() const { return m_Shown; }
    const Tab& ShownTab() const { return m_Tabs.at(m_Shown).tab; }

    Ptr<SortFilterDirector> Director() const { return m_Tabs.at(m_Shown).director; }
    void SetDirector(Ptr<SortFilterDirector> director);
    /// Sorts the list shown; the first sort of a list restores its default selection.
    void Apply(const Ptr<PartyUnitChangeListViewModel>& list);
    void Toggle(const Ptr<PartyUnitChangeListViewModel>& list);
    /// Whether that director would leave nothing of the shown list.
    bool CheckEmpty(const Ptr<SortFilterDirector>& director, const Ptr<PartyUnitChangeListViewModel>& list) const;
    /// Stores every tab, each with its own directions; the controller stores the shown one again.
    void SaveAll();

private:
    struct State {
        Tab tab;
        Ptr<SortFilterDirector> director;
        Ptr<SortFilterApplyHandler<SettableThumbnailViewModel>> handler;
        bool isDescending = true;
    };

    static Ptr<SortFilterDirector> LoadOrDefault(const Tab& tab);

    std::vector<State> m_Tabs;
    size_t m_Shown = 0;
    Ptr<PartyUnitChangeListViewModel> m_LastSorted;
};

/// A change screen's side of the sort-and-filter framework, which acts on the tab shown.
class UnitChangeSortFilterHost : public IHasSortFilterApplyCollection, public IHasSortFilterDialogConfig {
public:
    std::vector<std::string> OptionSortKeys() const override;
    std::string DefaultSort() const override;
    Ptr<SortFilterDirector> Director() const override;
    std::string KeyName() const override;
    bool CheckEmpty(const Ptr<SortFilterDirector>& director) override;
    void SetDirector(Ptr<SortFilterDirector> director) override;
    void ApplySortFilter() override;
    void Toggle() override;
    std::vector<std::string> ActiveSorts() const override;
    std::vector<TypeRef> ActiveFilterStrategies() const override;
    std::string EmptyWarningMessage() const override;

protected:
    /// None before the screen has made its list.
    virtual Ptr<PartyUnitChangeListViewModel> ShownList() const = 0;
    /// The tab that the screen opens on, asked before the screen has built its tabs.
    virtual UnitChangeSortFilter::Tab InitialTab() const = 0;

    Ptr<UnitChangeSortFilter> m_SortFilter;

private:
    UnitChangeSortFilter::Tab Shown() const { return m_SortFilter ? m_SortFilter->ShownTab() : InitialTab(); }
};

} // namespace Velk
