#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace Velk {
class Character;
}

namespace Velk::AI {

class AIController;

VELK_ENUM(DirectionType, Forward = 10, Back = 11, Left = 12, Right = 13, ForwardLeft = 14, ForwardRight = 15,
          BackLeft = 16, BackRight = 17, Target = 100, ChaseTarget = 101, OppositeMyTarget = 102, InitPosition = 200,
          Leader = 201, None = 10000);

namespace DirectionTypeExtensions {
/// The direction of that type from the owner; not normalised. False when what it needs is missing.
bool TryGetDirection(DirectionType type, Vector3& direction, const Character& owner, const Handle<Transform>& target,
                     const AIController* ctrl);
} // namespace DirectionTypeExtensions

} // namespace Velk::AI
