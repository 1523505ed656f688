#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// The merge point that a defeated mount monster leaves on the map.
class DeadMountMonsterGimmickObject : public Component {
public:
    /// The merge that made it succeeded, so the player can merge with it.
    bool IsSuccess() const {
        VELK_PENDING("DeadMountMonsterGimmickObject::IsSuccess");
        return false;
    }
    /// Lets the player reach it.
    void ActivateCollider() { VELK_PENDING("DeadMountMonsterGimmickObject::ActivateCollider"); }
    /// Raised when the player has merged with it or it has run out.
    Action<> onFinished;
    Action<> onDestroyEvent;
};

} // namespace Velk
