#pragma once

#include "app/widgets/scrolling/UIScrollViewBase.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Velk {

/// Marks a quest's content in a layout that has no map events.
class UIQuestContentSimple : public Component {
    VELK_REFLECT(UIQuestContentSimple);
};

/// Marks a quest's content in a layout that lists the map's events.
class UIQuestContentWithMapEvent : public Component {
    VELK_REFLECT(UIQuestContentWithMapEvent);
};

/// One map event of a quest: its text, greyed once completed, and a button that leads to it.
class UIQuestContentMapEventListItem : public Component {
public:
    /// A missing or empty text leaves the button unusable; a completed event takes the completed colour.
    void Setup(const std::string& text, bool isCompleted);
    void ToggleInteractableNavi(bool interactable);
    /// Bound to the button.
    void OnClickNavi() { onClickNavi.Invoke(); }

    Action<> onClickNavi;

private:
    VELK_REFLECT(UIQuestContentMapEventListItem);

    Handle<Engine::Text> m_TextMapEvent;
    Handle<Engine::Button> m_ButtonNavi;
    Color m_CompletedColor;
};

/// The scrolling list of a quest's map events.
class UIQuestContentMapEventScrollView : public UIScrollViewBase<UIQuestContentMapEventListItem> {
    VELK_REFLECT(UIQuestContentMapEventScrollView);
};

} // namespace Velk
