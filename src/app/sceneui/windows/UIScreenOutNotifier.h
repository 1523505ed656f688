#pragma once

#include "engine/ui/graphics/Text.h"

namespace Velk {

/// A panel that slides in with a message, shows the newest one, and slides out after a quiet period; by real time.
class UIScreenOutNotifier final : public UIComponent {
public:
    void Notify(std::string message);

private:
    VELK_REFLECT(UIScreenOutNotifier);

    void WhenCreated() override { m_InitialPos = GetRectTransform()->AnchoredPosition(); }
    Routine Display();
    Routine ShowMessages();
    Routine Slide(Vector2 from, Vector2 to);

    Handle<Text> m_NotifierText;
    Vector2 m_DestinationPos;
    float m_OpeningDuration = 0;
    float m_CloseAnimStartWaitTime = 0;

    Vector2 m_InitialPos;
    /// Until it is shown.
    std::optional<std::string> m_NotifyingMessage;
    /// Sliding in or shown.
    bool m_IsOpend = false;
    RoutineHandle m_Display;
};

} // namespace Velk
