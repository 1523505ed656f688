#pragma once

#include "engine/ui/canvas/CanvasGroup.h"

namespace Velk {

/// Fades a group out and in again without end.
class UITextBlinking final : public Component {
public:
    void DoBlink();

private:
    VELK_REFLECT(UITextBlinking);

    Handle<CanvasGroup> m_CanvasGroup;
    float m_BlinkInterval = 1;
};

} // namespace Velk
