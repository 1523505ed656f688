#pragma once

#include "app/binding/VelkViewModel.h"
#include "engine/scene/Component.h"
#include "outgame/thumbnails/SelectableItem.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Velk {

class SortFilterDirector;

VELK_ENUM(SortFilterDialogType, Both = 0, FilterOnly = 1, SortOnly = 2);

/// One sort button of the dialog: its label, whether it is the chosen sort, and a mark named for the sort of some
/// buttons, which the layout decorates.
class SortButtonViewModel final : public VelkViewModel {
public:
    static constexpr const char* BRANK = "Brank";

    SortButtonViewModel();

    void Setup(Ptr<SelectableItem<std::string>> model, std::string description);
    void OnSelectChanged(bool selected) { m_IsSelected.Set(selected); }

    const Ptr<SelectableItem<std::string>>& Model() const { return m_Model; }
    std::string Text() const { return m_Text.Get(); }
    bool IsSelect() const { return m_IsSelected.Get(); }

private:
    Ptr<SelectableItem<std::string>> m_Model;
    Property<std::string> m_Text{this, "Text"};
    Property<bool> m_IsSelected{this, "IsSelect"};
    /// Registered under the sort names that they mark.
    std::deque<Property<bool>> m_Marks;
};

/// A column of up to four sort buttons.
class SortButtonColumnViewModel final : public VelkViewModel {
public:
    void Setup(std::span<const Ptr<SelectableItem<std::string>>> sortNames, std::span<const std::string> descriptions,
               bool hasHeadLine);

    const DisposableCollection<SortButtonViewModel>& Buttons() const { return m_SortStrategyButtons; }
    bool HasHeadLine() const { return m_HasHeadLine.Get(); }

private:
    DisposableCollection<SortButtonViewModel> m_SortStrategyButtons{this, "SortStrategyButton"};
    Property<bool> m_HasHeadLine{this, "HasHeadLine"};
};

/// The sort-and-filter dialog: a grid of sort buttons, one of them chosen, and columns of option switches, each
/// registered under its filter's name; a switched-off option is an active filter.
class SortFilterDialogViewModel final : public VelkViewModel {
public:
    static constexpr int32_t SORT_COLUMN_COUNT = 4;

    SortFilterDialogViewModel();

    void Setup(const Ptr<SortFilterDirector>& sortDirector, const std::vector<std::string>& activeSortButtons,
               const std::vector<TypeRef>& activeFilterStrategies, Func<bool()> checkEmpty);

    VELK_EVENT(ClickSubmit) { OnClickSubmit(); }
    VELK_EVENT(ClickCancel) { OnClickCancel(); }
    VELK_EVENT(ClickTab, int32_t tabIndex);
    VELK_EVENT(ClickSort, const Ptr<SortButtonViewModel>& sort);

    /// The options switched off, in the order of the filter names.
    std::vector<std::string> GetCurrentFilters();
    std::string GetCurrentSelectSort() const { return m_SortStrategyName.Get(); }

    /// The switch of a filter option; none for a name that is not one.
    Property<bool>* Option(std::string_view filterName);
    int32_t CurrentTabIndex() const { return m_CurrentTabIndex; }
    SortFilterDialogType DialogType() const { return m_DialogType.Get(); }
    bool IsCollectionEmpty() const { return m_IsCollectionEmpty.Get(); }
    bool ActiveSortView() const { return m_ActiveSortView.Get(); }
    bool ActiveFilterView() const { return m_ActiveFilterView.Get(); }
    std::string FilterColumnBottom() const { return m_FilterColumnBottom.Get(); }
    const DisposableCollection<SortButtonColumnViewModel>& Columns() const { return m_SortStrategyButtonColumns; }
    /// Whether the column of that filter class shows.
    bool IsColumnActive(std::string_view filterClassName);

    Action<> OnClickSubmit;
    Action<> OnClickCancel;
    /// The director being edited.
    Ptr<SortFilterDirector> Model;

private:
    void AddColumn(std::vector<std::pair<std::string, std::string>>& queued);
    Property<bool>* Column(std::string_view filterClassName);

    Property<std::string> m_SortStrategyName{this, "SortStrategyName"};
    DisposableCollection<SortButtonColumnViewModel> m_SortStrategyButtonColumns{this, "SortStrategyButton"};
    Property<bool> m_IsCollectionEmpty{this, "IsCollectionEmpty"};
    Property<SortFilterDialogType> m_DialogType{this, "DialogType"};
    /// One switch for each filter name, in their order.
    std::deque<Property<bool>> m_Options;
    /// One flag for each filter column's class name.
    std::deque<Property<bool>> m_ActiveColumns;
    Property<std::string> m_FilterColumnBottom{this, "FilterColumnBottom"};
    Property<bool> m_ActiveFilterView{this, "ActiveFilterView"};
    Property<bool> m_ActiveSortView{this, "ActiveSortView", true};
    std::vector<Ptr<SelectableItem<std::string>>> m_SortKeys;
    int32_t m_CurrentTabIndex = 0;
};

/// The button above a list that names its order and shows whether it is filtered.
class SortFilterConditionButtonViewModel final : public VelkViewModel {
public:
    void Setup(const SortFilterDirector& director);

    bool ActiveFilter() const { return m_ActiveFilter.Get(); }
    std::string ActiveSort() const { return m_ActiveSort.Get(); }
    bool IsPassiveSkillCountSort() const { return m_PassiveSkillCountSort.Get(); }
    bool IsOrderByDescending() const { return m_IsOrderByDescending.Get(); }

private:
    Property<bool> m_ActiveFilter{this, "ActiveFilter"};
    Property<std::string> m_ActiveSort{this, "ActiveSort"};
    Property<bool> m_PassiveSkillCountSort{this, "IsPassiveSkillCountSort"};
    Property<bool> m_IsOrderByDescending{this, "IsOrderByDescending"};
};

/// The number that marks a sort's place among several, in its own rectangle.
class SortPriorityMarker final : public Component {
public:
    const Handle<Engine::RectTransform>& GetRectTransform() const { return m_RectTransform; }
    void UpdatePriorityNumber(int32_t number);

private:
    VELK_REFLECT(SortPriorityMarker);

    void WhenCreated() override;

    Handle<Engine::RectTransform> m_RectTransform;
    Handle<Text> m_PriorityNumberText;
};

} // namespace Velk
