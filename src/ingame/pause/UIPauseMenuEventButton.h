#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// A control of the pause menu's layout that asks the menu for one of its own events when clicked, such as the
/// popup of the items obtained so far.
class UIPauseMenuEventButton : public Component {
public:
    /// The menu's event, by its number.
    int32_t m_Event = 0;

private:
    VELK_REFLECT(UIPauseMenuEventButton);
    void WhenCreated() override;
};

} // namespace Velk
