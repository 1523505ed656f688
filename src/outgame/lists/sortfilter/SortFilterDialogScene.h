#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/UISceneSortOrderController.h"

namespace Velk {

class SortFilterDialogViewModel;
class SortFilterDirector;
class UIInstance;

struct SortFilterDialogSceneParam final : Object {
    /// The sort buttons in display order; "Brank" is an empty cell.
    std::vector<std::string> ActiveSortStrategy;
    /// The filter columns, top to bottom, by their filter class.
    std::vector<TypeRef> ActiveFilterColumn;
    /// The list's director; the dialog loads one by `SaveKeyName` when none is given.
    Ptr<SortFilterDirector> Director;
    /// Carried for the list; the dialog does not call it.
    Action<> OnComplete;
    std::string SaveKeyName;
    /// The sorts that follow the chosen one.
    std::vector<std::string> OptionSortKeys;
    /// Whether the list run through the director would be empty; none never refuses.
    Func<bool(Ptr<SortFilterDirector>)> CheckEmpty;
    std::string EmptyWarningMessage;
    /// The layout in place of the default one.
    std::string DialogPrefabPath;
};

/// The popup in which the player chooses a list's main sort and switches its filter options. Submitting writes the
/// choice into the list's director, unless the list would be left empty; the list applies it as the dialog closes.
class SortFilterDialogScene final : public UIScene<SortFilterDialogSceneParam>, public ISettableCanvasOrderScene {
public:
    using Parameter = SortFilterDialogSceneParam;

    static constexpr const char* OPEN_SORT_FILTER_DIALOG = "OPEN_SORT_FILTER_DIALOG";
    static constexpr const char* TOGGLE_SORT_ORDER_BY_DESCENDING = "TOGGLE_SORT_ORDER_BY_DESCENDING";
    static constexpr const char* BRANK = "Brank";
    static constexpr const char* DEFAULT_PREFAB = "New/OutGameCommon/DialogBase_W1204_H640_SortFilter";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

    /// Whether the filters as switched now would leave the list empty.
    bool CheckEmpty();
    void OnClickSubmit();
    void OnClickCancel();
    void SetCanvasOrder(int order) override;
    void ResetCanvasOrder() override;

    const Ptr<SortFilterDialogViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    /// Cancels while the dialog is on top, and lets the event go on.
    bool Escape() override;

private:
    VELK_REFLECT(SortFilterDialogScene);

    int32_t m_PrevTabIndex = 0;
    Ptr<UIInstance> m_Instance;
    Ptr<SortFilterDialogViewModel> m_ViewModel;
    std::optional<int> m_DefaultSortingOrder;
};

} // namespace Velk
