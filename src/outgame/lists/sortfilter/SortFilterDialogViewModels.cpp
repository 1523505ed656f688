/*
 * Turns a director's settings into the switches and buttons of the dialog, and back into names for
 * the scene to store. Setup loads the tab, the filter options and the chosen sort, then builds the
 * sort buttons column by column; clicks on tabs and sorts afterwards change only these view
 * models. Options, column flags and marks are found by position, as each list of properties is
 * built in the order of a list of names.
 */
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/lists/sortfilter/FilterStrategies.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"

namespace Velk {
namespace {

/// The sort buttons that the layout decorates, each by a mark of its own name.
constexpr const char* MARKED_SORTS[]{
    SortButtonViewModel::BRANK,       SortStrategyBase::STATUS_HP,           SortStrategyBase::STATUS_SP,
    SortStrategyBase::STATUS_ATK,     SortStrategyBase::STATUS_PHYSICAL_DEF, SortStrategyBase::STATUS_MAGICAL_DEF,
    SortStrategyBase::STATUS_ELEMENT, SortStrategyBase::MONSTER_INDEX_NO,    SortStrategyBase::PASSIVE_SKILL_COUNT};

/// The class names of every filter column, under which the dialog says which columns show.
const std::vector<std::string>& FilterColumnNames() {
    // Column looks a class name up here and uses its index in m_ActiveColumns, so a filter class
    // left out has no flag and Setup skips it.
    static const std::vector<std::string> names{TypeOf<FilterStrategyMountType>().Name(),
                                                TypeOf<FilterStrategyRarity>().Name(),
                                                TypeOf<FilterStrategyGrade>().Name(),
                                                TypeOf<FilterStrategyRole>().Name(),
                                                TypeOf<FilterStrategyElemental>().Name(),
                                                TypeOf<FilterStrategyGender>().Name(),
                                                TypeOf<FilterStrategyMonsterIndexStatus>().Name(),
                                                TypeOf<FilterStrategyFavorite>().Name(),
                                                TypeOf<FilterStrategyPlayable>().Name(),
                                                TypeOf<FilterStrategyAvailableItemCreate>().Name()};
    return names;
}

/// The label of a sort name from a fresh set of strategies; empty for a name without one, such as a blank cell.
std::string LabelOf(std::string_view name) {
    for (const auto& strategy : SortStrategyBase::CreateStrategys())
        if (strategy->IsMatchName(name))
            return strategy->Discription();
    return {};
}

} // namespace

VELK_REGISTER(SortButtonViewModel) {}
VELK_REGISTER(SortButtonColumnViewModel) {}
VELK_REGISTER(SortFilterDialogViewModel) {}
VELK_REGISTER(SortFilterConditionButtonViewModel) {}
VELK_REGISTER(SortPriorityMarker) {
    VELK_FIELDS(m_PriorityNumberText);
}

SortButtonViewModel::SortButtonViewModel() {
    for (const char* mark : MARKED_SORTS)
        m_Marks.emplace_back(this, mark);
}

void SortButtonViewModel::Setup(Ptr<SelectableItem<std::string>> model, std::string description) {
    m_Model = std::move(model);
    // Marks are only ever switched on, so a button takes one Setup; AddColumn makes new buttons
    // instead of reusing them.
    for (std::size_t i = 0; i < std::size(MARKED_SORTS); ++i)
        if (m_Model->Model == MARKED_SORTS[i])
            m_Marks[i].Set(true);
    m_Text.Set(description);
    m_Model->OnSelectChanged.Add(this, &SortButtonViewModel::OnSelectChanged);
    // AddColumn has set the item's selection before this subscription, so the present state is
    // passed on by hand.
    OnSelectChanged(m_Model->Selected());
}

// The two lists run in parallel and the labels are read without a length check, so there must be a
// label for each name; AddColumn fills both in one loop.
void SortButtonColumnViewModel::Setup(std::span<const Ptr<SelectableItem<std::string>>> sortNames,
                                      std::span<const std::string> descriptions, bool hasHeadLine) {
    m_SortStrategyButtons.Clear();
    for (std::size_t i = 0; i < sortNames.size(); ++i) {
        const auto button = Make<SortButtonViewModel>();
        button->Setup(sortNames[i], descriptions[i]);
        m_SortStrategyButtons.Add(button);
    }
    m_HasHeadLine.Set(hasHeadLine);
}

SortFilterDialogViewModel::SortFilterDialogViewModel() {
    for (const std::string& name : FilterStrategyBase::MemberNames())
        m_Options.emplace_back(this, name);
    for (const std::string& name : FilterColumnNames())
        m_ActiveColumns.emplace_back(this, name);
}

// The place of the name is the place of its switch: a name at index 2 gives m_Options[2]. The
// pointer leads into this view model and must not outlive it.
Property<bool>* SortFilterDialogViewModel::Option(std::string_view filterName) {
    const auto& names = FilterStrategyBase::MemberNames();
    const auto found = std::ranges::find(names, filterName);
    return found != names.end() ? &m_Options[static_cast<std::size_t>(found - names.begin())] : nullptr;
}

Property<bool>* SortFilterDialogViewModel::Column(std::string_view filterClassName) {
    const auto& names = FilterColumnNames();
    const auto found = std::ranges::find(names, filterClassName);
    return found != names.end() ? &m_ActiveColumns[static_cast<std::size_t>(found - names.begin())] : nullptr;
}

bool SortFilterDialogViewModel::IsColumnActive(std::string_view filterClassName) {
    const Property<bool>* column = Column(filterClassName);
    return column && column->Get();
}

void SortFilterDialogViewModel::Setup(const Ptr<SortFilterDirector>& sortDirector,
                                      const std::vector<std::string>& activeSortButtons,
                                      const std::vector<TypeRef>& activeFilterStrategies, Func<bool()> checkEmpty) {
    const bool hasSorts = !activeSortButtons.empty();
    const bool hasFilters = !activeFilterStrategies.empty();
    // With neither sorts nor filters the type falls through to Both.
    m_DialogType.Set(hasFilters && !hasSorts   ? SortFilterDialogType::FilterOnly
                     : hasSorts && !hasFilters ? SortFilterDialogType::SortOnly
                                               : SortFilterDialogType::Both);
    Model = sortDirector;
    // Only a first choice: a dialog without filters goes to tab 0 below, and one without sorts to
    // tab 1.
    ClickTab(sortDirector->GetCurrentTabIndex());

    const auto& names = FilterStrategyBase::MemberNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The switch is the reverse of the filter: an enabled filter starts as false, and
        // GetCurrentFilters turns false back into its name, so an untouched dialog returns the
        // filters it was given.
        m_Options[i].Set(!sortDirector->IsEnableFilter(names[i]));
        // The observer ignores the new value and has the whole set tested, as emptiness depends on
        // all switches together.
        if (checkEmpty)
            m_Options[i].Observe(this, [this, checkEmpty](bool) { m_IsCollectionEmpty.Set(checkEmpty()); });
    }
    // The front name is the main sort; those after it only follow it and choose no button. The
    // name must be set before AddColumn runs, which compares each button's name with it.
    const auto& sorts = sortDirector->GetSortStrategyName();
    if (sorts.empty())
        m_SortStrategyName.Set(nullptr);
    else
        m_SortStrategyName.Set(sorts.front());

    if (hasFilters) {
        for (const TypeRef& column : activeFilterStrategies)
            if (Property<bool>* flag = Column(column->Name()))
                flag->Set(true);
        m_FilterColumnBottom.Set(activeFilterStrategies.back()->Name());
    } else {
        ClickTab(0);
    }

    m_SortStrategyButtonColumns.Clear();
    m_SortKeys.clear();
    if (!hasSorts) {
        ClickTab(1);
        return;
    }
    // Thirteen names give columns of 4, 4, 4 and 1, the last one added after the loop; eight give
    // two full columns and leave nothing queued.
    std::vector<std::pair<std::string, std::string>> queued;
    for (const std::string& name : activeSortButtons) {
        queued.emplace_back(name, LabelOf(name));
        if (queued.size() == SORT_COLUMN_COUNT)
            AddColumn(queued);
    }
    if (!queued.empty())
        AddColumn(queued);
}

// m_SortKeys gets the same items as the buttons, so ClickSort can reach the buttons of every
// column.
void SortFilterDialogViewModel::AddColumn(std::vector<std::pair<std::string, std::string>>& queued) {
    std::vector<Ptr<SelectableItem<std::string>>> items;
    std::vector<std::string> labels;
    for (auto& [name, label] : queued) {
        const auto item = Make<SelectableItem<std::string>>(name);
        item->SetSelected(name == m_SortStrategyName.Get());
        items.push_back(item);
        m_SortKeys.push_back(item);
        labels.push_back(std::move(label));
    }
    const auto column = Make<SortButtonColumnViewModel>();
    // The count is taken before this column is added: 0 for the first, which gets no headline, and
    // more for the rest.
    column->Setup(items, labels, m_SortStrategyButtonColumns.Count() > 0);
    m_SortStrategyButtonColumns.Add(column);
    queued.clear();
}

// An index other than 0 and 1 hides both views, yet is kept as the current tab.
void SortFilterDialogViewModel::ClickTab(int32_t tabIndex) {
    m_ActiveSortView.Set(tabIndex == 0);
    m_ActiveFilterView.Set(tabIndex == 1);
    m_CurrentTabIndex = tabIndex;
}

// Unselects by name across all columns, so one choice replaces another; the name set last is what
// submit reads.
void SortFilterDialogViewModel::ClickSort(const Ptr<SortButtonViewModel>& sort) {
    const auto& clicked = sort->Model();
    clicked->Select();
    for (const auto& item : m_SortKeys)
        if (item->Model != clicked->Model)
            item->UnSelect();
    m_SortStrategyName.Set(clicked->Model);
}

// Covers every filter name, shown or not, so an enabled filter whose column this dialog lacks is
// kept through a submit.
std::vector<std::string> SortFilterDialogViewModel::GetCurrentFilters() {
    std::vector<std::string> filters;
    const auto& names = FilterStrategyBase::MemberNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!m_Options[i].Get())
            filters.push_back(names[i]);
    return filters;
}

void SortFilterConditionButtonViewModel::Setup(const SortFilterDirector& director) {
    m_ActiveFilter.Set(director.ExistsAnyFilter());
    // Null when the director has no main sort; the label is then cleared rather than left from an
    // earlier Setup.
    if (const SortStrategyBase* main = director.GetMainSortStrategyDescription())
        m_ActiveSort.Set(main->Discription());
    else
        m_ActiveSort.Set(nullptr);
    m_IsOrderByDescending.Set(director.CurrentSortOrderByDescending());
    if (const auto& names = director.GetSortStrategyName(); !names.empty())
        m_PassiveSkillCountSort.Set(names.front() == SortStrategyBase::PASSIVE_SKILL_COUNT);
}

void SortPriorityMarker::WhenCreated() {
    m_RectTransform = GetComponent<Engine::RectTransform>();
}

void SortPriorityMarker::UpdatePriorityNumber(int32_t number) {
    // A marker without a text for the number ignores the call.
    if (m_PriorityNumberText)
        m_PriorityNumberText->SetText(std::to_string(number));
}

} // namespace Velk
