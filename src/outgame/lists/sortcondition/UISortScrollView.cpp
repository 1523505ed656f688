/*
 * Shows a sorted list with its key label, order switch and counts, all supplied by the owner
 * through the Setup and Update methods. Each layout part is optional, and a missing one is
 * skipped. The two click methods change nothing here: they dispatch events that the sortable
 * screens handle, and the label and switch change when the Update methods are called.
 */
#include "outgame/lists/sortcondition/UISortScrollView.h"

#include "app/widgets/toggles/UIToggles.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/lists/sortcondition/SelectSortConditionScene.h"

namespace Velk {

VELK_REGISTER(UISortScrollView) {
    VELK_FIELDS(m_ScrollContent, m_SortPriorityText1, m_SortPriorityArrow, m_SortPriorityText2, m_SortOrderToggle,
                m_CurrentPosseseCountText, m_MaxPosseseCountText);
    VELK_METHODS(OnClickChangeSortOrder, OnClickChangeSortCondition);
}

void UISortScrollView::WhenCreated() {
    UIWindowBase::WhenCreated();
    // The second key and the arrow before it show nothing of one sort key.
    if (m_SortPriorityArrow)
        m_SortPriorityArrow->SetActive(false);
    // The arrow is a scene object itself, while the text is a component, so its object is the one
    // switched off.
    if (m_SortPriorityText2)
        m_SortPriorityText2->GetSceneObject()->SetActive(false);
}

void UISortScrollView::SetupPosseseCount(int totalLength, int maxLength) {
    if (m_CurrentPosseseCountText)
        m_CurrentPosseseCountText->SetText(std::to_string(totalLength));
    if (m_MaxPosseseCountText)
        m_MaxPosseseCountText->SetText(std::to_string(maxLength));
}

void UISortScrollView::Refresh() {
    // The first index is read once and the last is included: with 4 to 9 in view the loop makes
    // six calls, and goes on to 10 if the last index has risen by then.
    if (!m_ScrollContent)
        return;
    // An element placed anew may change what is in view, so the last index is read after each.
    for (int index = m_ScrollContent->MinVisibleIndex(); index <= m_ScrollContent->MaxVisibleIndex(); ++index)
        m_ScrollContent->In(index);
}

void UISortScrollView::Clear() {
    if (m_ScrollContent)
        m_ScrollContent->Clear();
}

void UISortScrollView::UpdateSortConditionUI(const std::string& priority, bool isAscend) {
    UpdateSortCondition(priority);
    UpdateOrderToggle(isAscend);
}

void UISortScrollView::UpdateSortCondition(const std::string& priority) {
    // The arrow is switched off again with each new label; the second text is not touched here and
    // relies on WhenCreated having hidden it.
    if (m_SortPriorityArrow)
        m_SortPriorityArrow->SetActive(false);
    if (m_SortPriorityText1)
        m_SortPriorityText1->SetText(priority);
}

void UISortScrollView::UpdateOrderToggle(bool isAscend) {
    if (m_SortOrderToggle)
        m_SortOrderToggle->Set(isAscend);
}

void UISortScrollView::OnClickChangeSortOrder() {
    // The switch's own state is not sent. The screen flips the direction it holds, so that one
    // decides.
    Dispatch(Value(SortableUISceneEvent::SubmitAscenedOrder));
}

void UISortScrollView::OnClickChangeSortCondition() {
    Dispatch(Value(SortableUISceneEvent::ShowSortCondition));
}

} // namespace Velk
