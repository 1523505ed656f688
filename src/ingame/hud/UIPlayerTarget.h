#pragma once

#include "engine/core/Pending.h"
#include "engine/scene/Component.h"

namespace Velk {

class Character;
class PlayerUnit;
class PlayerUnitSet;

/// The ring on the ground under the current target of the player character.
class UIPlayerTarget : public Component {
public:
    void Register(const Handle<Character>& /*character*/) { VELK_PENDING("UIPlayerTarget::Register"); }
    /// Hides the ring, or shows it again; while the ring is off, each waits until it turns on.
    void Hide() { VELK_PENDING("UIPlayerTarget::Hide"); }
    void Show() { VELK_PENDING("UIPlayerTarget::Show"); }

private:
    VELK_REFLECT(UIPlayerTarget);
};

} // namespace Velk
