#pragma once

#include "engine/ui/canvas/UIComponent.h"

namespace Velk {

/// The quest goal on the HUD: the destination's distance and the time left.
class UIQuestGoal : public UIComponent {
public:
    /// Opens or closes the goal's detail.
    void OnTap() { VELK_PENDING("UIQuestGoal::OnTap"); }

private:
    VELK_REFLECT(UIQuestGoal);
};

} // namespace Velk
