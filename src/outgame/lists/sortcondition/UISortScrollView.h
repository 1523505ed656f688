#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "app/widgets/scrolling/UIScrollViewContent.h"

namespace Engine {
class Text;
}

namespace Velk {

class UIToggleObject;

/// A list window sorted by a sort condition: the list, the label of its sort key, its order switch and how many of the
/// most that may be owned it holds. Its two controls ask the sortable screen for the condition dialog and to turn the
/// order round.
class UISortScrollView final : public UIWindowBase {
public:
    /// Starts the list at its first element with `totalLength` elements, and shows the counts.
    template <std::derived_from<IScrollElement> T>
    void Setup(const Handle<T>& elementTemplate, int totalLength, int maxLength,
               std::type_identity_t<Action<Handle<T>>> onInstantiate,
               std::type_identity_t<Action<int, Handle<T>>> onVisible) {
        if (m_ScrollContent)
            m_ScrollContent->Setup(elementTemplate, totalLength, onInstantiate, onVisible, 0);
        SetupPosseseCount(totalLength, maxLength);
    }
    /// Each count in decimal, where the layout has its text.
    void SetupPosseseCount(int totalLength, int maxLength);
    /// Places and updates again every element in view.
    void Refresh();
    void Clear();
    /// The key's label, such as a model sort's, and the order switch.
    void UpdateSortConditionUI(const std::string& priority, bool isAscend);
    void UpdateSortCondition(const std::string& priority);
    void UpdateOrderToggle(bool isAscend);
    /// Wired to the order control: asks the screen to turn the order round.
    void OnClickChangeSortOrder();
    /// Wired to the sort control: asks the screen for the sort-condition dialog.
    void OnClickChangeSortCondition();

private:
    VELK_REFLECT(UISortScrollView);

    void WhenCreated() override;

    Handle<UIScrollViewContent> m_ScrollContent;
    Handle<Text> m_SortPriorityText1;
    Handle<SceneObject> m_SortPriorityArrow;
    Handle<Text> m_SortPriorityText2;
    Handle<UIToggleObject> m_SortOrderToggle;
    Handle<Text> m_CurrentPosseseCountText;
    Handle<Text> m_MaxPosseseCountText;
};

} // namespace Velk
