#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class Character;
class EnemyPopState;

/// Runs an enemy's AI tree and keeps its spawn slot.
class EnemyController : public Component {
public:
    void Initialize(const Handle<Character>& /*character*/, const Ptr<EnemyPopState>& /*popState*/) {
        VELK_PENDING("EnemyController::Initialize");
    }
    bool IsReturnedHome() const {
        VELK_PENDING("EnemyController::IsReturnedHome");
        return false;
    }
};

} // namespace Velk
