#pragma once

#include "engine/core/Ptr.h"

namespace Velk {

/// How a hit sends its victim flying.
struct ActionBlowValue : Object {
    /// -1 for a value that is in no table.
    int32_t id = -1;
    float angle = 0;
    float speed = 0;
    float gravityCoefficient = 0;

    ActionBlowValue() = default;
    ActionBlowValue(float angle, float speed, float gravityCoefficient)
        : angle(angle), speed(speed), gravityCoefficient(gravityCoefficient) {}
    /// Copies all but the id.
    explicit ActionBlowValue(const Ptr<ActionBlowValue>& other)
        : ActionBlowValue(other->angle, other->speed, other->gravityCoefficient) {}

    /// Reads "angle,speed,gravityCoefficient" and ignores any further parts. `value` is null on failure.
    static bool TryParse(std::string_view text, Ptr<ActionBlowValue>& value);
};

} // namespace Velk
