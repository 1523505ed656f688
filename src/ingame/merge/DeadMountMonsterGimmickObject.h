#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// The merge point that a defeated mount monster leaves on the map.
class DeadMountMonsterGimmickObject : public Component {
public:
    /// Raised when the player has merged with it or it has run out.
    Action<> onFinished;
    Action<> onDestroyEvent;
};

} // namespace Velk
