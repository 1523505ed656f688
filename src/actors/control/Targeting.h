#pragma once

#include "engine/math/Vector3.h"

namespace Velk {

class Character;

/// A character's current target.
class Targeting : public Object {
public:
    /// Targets the nearest opponent of that character's group within the distance, or clears the target.
    void NearestOpponentFrom(const Vector3& /*position*/, const Character& /*groupOf*/, float /*distance*/) {
        VELK_PENDING("Targeting::NearestOpponentFrom");
    }
    bool HasTarget() const {
        VELK_PENDING("Targeting::HasTarget");
        return false;
    }
};

} // namespace Velk
