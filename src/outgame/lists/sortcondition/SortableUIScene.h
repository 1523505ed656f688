#pragma once

#include "app/scenes/UIScene.h"
#include "outgame/lists/sortfilter/ModelSortProcessor.h"

namespace Velk {

template <class TParam = void>
class SortableUIScene;

/// A screen with one list ordered by a sort condition: it loads the condition as it starts (stored under the
/// screen's class name), opens the sort-condition dialog, and stores and applies what the dialog or the order switch
/// changes.
template <>
class SortableUIScene<void> : public UIScene<> {
public:
    const SortConditionParameter& CurrentSortCondition() const { return m_SortConditionParam; }

    virtual std::vector<GenericSortType> IgnoreSortTypes() const { return {}; }
    virtual std::vector<GenericFilterType> IgnoreFilterTypes() const { return {}; }
    /// The screen's full class name.
    virtual std::string GetSortConditionSaveKey() const;
    virtual SortConditionParameter CreateSortCondition() const { return {}; }
    virtual void OnSubmitSortCondition() = 0;
    virtual void OnSubmitSortOrder() = 0;
    virtual bool IsSaveAutoSortCondition() const { return true; }

    bool ShowSortCondition();
    bool SubmitSortCondition(const Value& condition);
    bool SubmitAscenedOrder();

protected:
    void OnStartCreateScene() override;
    void LoadSortCondition();
    void SaveSortCondition() const;

    SortConditionParameter m_SortConditionParam;

private:
    VELK_REFLECT(SortableUIScene<>);

    bool m_HasSortCondition = false;
};

template <class TParam>
class SortableUIScene : public WithSceneParam<SortableUIScene<>, TParam> {};

template <class TParam = void>
class SortableMultipleUIScene;

/// A screen with several lists, each ordered by a sort condition of its own, stored under the list's name.
template <>
class SortableMultipleUIScene<void> : public UIScene<> {
public:
    /// The lists' names, which are also where their conditions are stored.
    virtual std::vector<std::string> EntrySortConditionName() const = 0;
    /// The list on show.
    virtual std::string CurrentSortableUIName() const = 0;
    /// One set for each list.
    virtual std::vector<std::vector<GenericSortType>> IgnoreSortTypes() const { return {}; }
    virtual std::vector<std::vector<GenericFilterType>> IgnoreFilterTypes() const { return {}; }
    virtual SortConditionParameter CreateSortCondition(const std::string& /*entryName*/) const { return {}; }
    virtual void OnSubmitSortCondition() = 0;
    virtual void OnSubmitSortOrder() = 0;
    virtual bool IsSaveAutoSortCondition() const { return true; }

    const SortConditionParameter* CurrentSortCondition() const { return GetSortCondition(CurrentSortableUIName()); }
    /// None for a list that the screen does not have.
    const SortConditionParameter* GetSortCondition(const std::string& sortableUIName) const;

    bool ShowSortCondition();
    bool SubmitSortCondition(const Value& condition);
    bool SubmitAscenedOrder();

    std::map<std::string, SortConditionParameter> SortConditionParamMap;

protected:
    void OnStartCreateScene() override;
    void LoadSortCondition();
    void SaveSortCondition(const std::string& entryName) const;

private:
    VELK_REFLECT(SortableMultipleUIScene<>);
};

template <class TParam>
class SortableMultipleUIScene : public WithSceneParam<SortableMultipleUIScene<>, TParam> {};

} // namespace Velk
