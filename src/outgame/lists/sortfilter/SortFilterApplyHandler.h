#pragma once

#include "outgame/lists/sortfilter/SortFilterDirector.h"

namespace Velk {

/// A list view model whose elements a director sorts and filters.
template <class T>
class ISortUI {
public:
    virtual ~ISortUI() = default;
    /// The list's elements, neither filtered nor sorted.
    virtual std::vector<Ptr<T>> BaseCollection() const = 0;
    /// Shows the elements in that order; the director labels the list's order and writes its main sort's value under
    /// each thumbnail.
    virtual void UpdateCollection(std::vector<Ptr<T>> newCollection, const Ptr<SortFilterDirector>& director) = 0;
};

/// Runs one list's elements through its director and gives the result back to the list.
template <class T>
class SortFilterApplyHandler final : public Object {
public:
    SortFilterApplyHandler(Ptr<SortFilterDirector> director, Ptr<ISortUI<T>> targetUI)
        : m_Director(std::move(director)), m_TargetUI(std::move(targetUI)) {}
    /// The comparers run ahead of the list's sorts for the director's life.
    SortFilterApplyHandler(Ptr<SortFilterDirector> director, Ptr<ISortUI<T>> targetUI,
                           std::vector<SortComparer> appendSortCondition)
        : SortFilterApplyHandler(std::move(director), std::move(targetUI)) {
        for (SortComparer& comparer : appendSortCondition)
            m_Director->AddPrimarySortCondition(std::move(comparer));
    }

    const Ptr<SortFilterDirector>& Director() const { return m_Director; }
    const Ptr<ISortUI<T>>& TargetUI() const { return m_TargetUI; }

    void Apply() { m_TargetUI->UpdateCollection(m_Director->Execute(m_TargetUI->BaseCollection()), m_Director); }
    /// Reverses every sort of the list.
    void ToggleSortOrder(bool autoApply) {
        m_Director->SetOrderByDescending(!m_Director->CurrentSortOrderByDescending());
        if (autoApply)
            Apply();
    }
    void SetDirector(Ptr<SortFilterDirector> director) { m_Director = std::move(director); }
    void UpdateBaseCollection(Ptr<ISortUI<T>> targetUI) { m_TargetUI = std::move(targetUI); }
    void Save(std::string_view saveKey) const { m_Director->Save(saveKey); }
    /// Whether the director would leave nothing of the list.
    bool CheckEmpty() const { return m_Director->Execute(m_TargetUI->BaseCollection()).empty(); }

private:
    Ptr<SortFilterDirector> m_Director;
    Ptr<ISortUI<T>> m_TargetUI;
};

} // namespace Velk
