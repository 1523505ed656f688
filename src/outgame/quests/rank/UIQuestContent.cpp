/*
 * Registers the quest content types and fills a map event row with its text, its completed colour
 * and the state of its navigation button.
 */
#include "outgame/quests/rank/UIQuestContent.h"

#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Velk {

VELK_REGISTER(UIQuestContentSimple) {}
VELK_REGISTER(UIQuestContentWithMapEvent) {}
VELK_REGISTER(UIQuestContentMapEventListItem) {
    VELK_FIELDS(m_TextMapEvent, m_ButtonNavi, m_CompletedColor);
    VELK_METHODS(OnClickNavi, ToggleInteractableNavi);
}
VELK_REGISTER(UIQuestContentMapEventScrollView) {}

void UIQuestContentMapEventListItem::Setup(const std::string& text, bool isCompleted) {
    // Done before the label check, so a row without a label still gets its button state; empty
    // text disables the button.
    ToggleInteractableNavi(!text.empty());
    if (!m_TextMapEvent)
        return;
    m_TextMapEvent->SetText(text);
    if (isCompleted)
        m_TextMapEvent->SetColor(m_CompletedColor);
}

void UIQuestContentMapEventListItem::ToggleInteractableNavi(bool interactable) {
    if (m_ButtonNavi)
        m_ButtonNavi->SetInteractable(interactable);
}

} // namespace Velk
