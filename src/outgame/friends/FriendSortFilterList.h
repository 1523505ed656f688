#pragma once

#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"

namespace Velk {

/// The sort of a list of friends, as every friend list offers it: by last login, by the day the friendship began or by
/// name, in the friends' own dialog and with no filter. The screen names the list that the sort runs over and shows
/// the sort's condition.
template <class T>
class FriendSortFilterList : public IHasSortFilterApplyCollection,
                             public IHasSortFilterDialogConfig,
                             public ISortFilterDialogOverridePrefab {
public:
    static inline const std::vector<std::string> OPTION_SORT_KEYS = {"LoginTime", "Friend_Accepted"};

    std::string DialogPrefabPath() const override { return "New/OutGameCommon/Sort_Friend"; }
    std::string DefaultSort() const override { return "LoginTime"; }
    std::vector<std::string> OptionSortKeys() const override { return OPTION_SORT_KEYS; }
    std::vector<std::string> ActiveSorts() const override { return {"LoginTime", "Friend_Accepted", "Name"}; }
    std::vector<TypeRef> ActiveFilterStrategies() const override { return {}; }
    std::string EmptyWarningMessage() const override { return {}; }
    bool CheckEmpty(const Ptr<SortFilterDirector>&) override { return false; }
    Ptr<SortFilterDirector> Director() const override { return m_Director; }
    void SetDirector(Ptr<SortFilterDirector> director) override { m_Director = std::move(director); }

    void ApplySortFilter() override {
        if (!m_Director)
            return;
        if (!m_ApplyHandler) {
            Ptr<ISortUI<T>> target = SortFilterTarget();
            if (!target)
                return;
            m_ApplyHandler = Make<SortFilterApplyHandler<T>>(m_Director, std::move(target));
        }
        m_ApplyHandler->Apply();
        ShowSortFilterCondition(m_ApplyHandler->Director());
    }

    void Toggle() override {
        if (!m_ApplyHandler)
            return;
        m_ApplyHandler->ToggleSortOrder(true);
        ShowSortFilterCondition(m_ApplyHandler->Director());
    }

protected:
    /// The list that the sort runs over; none while the screen has not set it up.
    virtual Ptr<ISortUI<T>> SortFilterTarget() const = 0;
    /// Shows the sort that the list is now in.
    virtual void ShowSortFilterCondition(const Ptr<SortFilterDirector>& director) = 0;
    /// Whether the list has been sorted once, so that a change of its elements sorts it again.
    bool IsSortFilterApplied() const { return m_ApplyHandler != nullptr; }

private:
    Ptr<SortFilterDirector> m_Director;
    Ptr<SortFilterApplyHandler<T>> m_ApplyHandler;
};

} // namespace Velk
