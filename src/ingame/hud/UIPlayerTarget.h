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

private:
    VELK_REFLECT(UIPlayerTarget);
};

} // namespace Velk
