#pragma once

#include "engine/ui/canvas/UIComponent.h"

namespace Velk {

class Character;

/// The lock-on panel: the locked target's frame, its arrows and the lock-on button.
class UILockOnTarget : public UIComponent {
public:
    /// Follows this character's lock-on.
    void RegisterCharacter(const Handle<Character>& /*character*/) {
        VELK_PENDING("UILockOnTarget::RegisterCharacter");
    }
    /// Rebuilds the panel for the current target; done after each map set-up.
    void Refresh() { VELK_PENDING("UILockOnTarget::Refresh"); }

private:
    VELK_REFLECT(UILockOnTarget);
};

} // namespace Velk
