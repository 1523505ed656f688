/*
 * Runs the popup from opening to close over the one director in its parameter. On creation the
 * view model is filled from that director; from then on the player's switching changes the view
 * model alone. Submit tests the chosen filters against the list and only then writes sorts,
 * filters and tab back, while cancel writes back at most the tab.
 */
#include "outgame/lists/sortfilter/SortFilterDialogScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/sceneui/UIInstance.h"
#include "engine/ui/canvas/Canvas.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"

namespace Velk {

VELK_REGISTER(SortFilterDialogScene) {}

Routine SortFilterDialogScene::OnCreateSceneImpl() {
    const auto param = Param();
    // The loaded director goes back into the parameter, because submit and cancel write to it
    // there.
    if (!param->Director) {
        param->Director = Make<SortFilterDirector>();
        param->Director->TrySetStrategiesFromSaveData(param->SaveKeyName);
    }
    m_PrevTabIndex = param->Director->GetCurrentTabIndex();
    const Ptr<UIInstance> instance =
        OpenUI(param->DialogPrefabPath.empty() ? DEFAULT_PREFAB : param->DialogPrefabPath, /*isABLoad=*/false);
    m_ViewModel = Make<SortFilterDialogViewModel>();
    m_ViewModel->Setup(param->Director, param->ActiveSortStrategy, param->ActiveFilterColumn,
                       {this, [this] { return CheckEmpty(); }});
    m_ViewModel->OnClickCancel.Add(this, &SortFilterDialogScene::OnClickCancel);
    m_ViewModel->OnClickSubmit.Add(this, &SortFilterDialogScene::OnClickSubmit);
    instance->SetViewModel(m_ViewModel);
    m_Instance = instance;
    co_return;
}

bool SortFilterDialogScene::CheckEmpty() {
    const auto param = Param();
    if (!m_ViewModel || !param->CheckEmpty)
        return false;
    // A throwaway director carries the filters as switched now, so the test leaves the list's own
    // untouched; it gets no sorts, since order cannot empty a list.
    const auto director = Make<SortFilterDirector>();
    director->SetFilterStrategies(m_ViewModel->GetCurrentFilters());
    return param->CheckEmpty(director);
}

void SortFilterDialogScene::OnClickSubmit() {
    const auto param = Param();
    if (CheckEmpty()) {
        CommonDialogParam::Ok("", param->EmptyWarningMessage)->Show();
        return;
    }
    std::vector<std::string> sorts{m_ViewModel->GetCurrentSelectSort()};
    std::ranges::copy(param->OptionSortKeys, std::back_inserter(sorts));
    const Ptr<SortFilterDirector>& director = param->Director;
    // Read before SetStrategies and set again after it, so the submit keeps the list's direction
    // whatever that call does to it.
    const bool isDescending = director->CurrentSortOrderByDescending();
    director->SetStrategies(std::move(sorts), m_ViewModel->GetCurrentFilters());
    director->SetTabIndex(m_ViewModel->CurrentTabIndex());
    director->SetOrderByDescending(isDescending);
    Complete();
}

void SortFilterDialogScene::OnClickCancel() {
    // The tab last looked at is kept even when the choice is dropped.
    if (m_ViewModel->CurrentTabIndex() != m_PrevTabIndex)
        Param()->Director->SetTabIndex(m_ViewModel->CurrentTabIndex());
    Complete();
}

bool SortFilterDialogScene::Escape() {
    if (IsActive())
        OnClickCancel();
    return false;
}

void SortFilterDialogScene::SetCanvasOrder(int order) {
    if (!m_Instance || !m_Instance->ControlCanvas())
        return;
    m_DefaultSortingOrder = m_Instance->ControlCanvas()->SortingOrder();
    m_Instance->ControlCanvas()->SetSortingOrder(order);
}

void SortFilterDialogScene::ResetCanvasOrder() {
    // Without a saved order there is nothing to put back; the reset below makes a second call do
    // nothing.
    if (!m_DefaultSortingOrder)
        return;
    if (m_Instance && m_Instance->ControlCanvas())
        m_Instance->ControlCanvas()->SetSortingOrder(*m_DefaultSortingOrder);
    m_DefaultSortingOrder.reset();
}

} // namespace Velk
