/*
 * Registers a blow's fields by name and parses one from three numbers in a text; a parsed blow
 * keeps the id -1.
 */
#include "data/tuning/ActionBlowValue.h"

#include "data/record/RecordValues.h"
#include "engine/core/TypeRegistry.h"

namespace Velk {

VELK_REGISTER(ActionBlowValue) {
    VELK_FIELDS(id, angle, speed, gravityCoefficient);
}

bool ActionBlowValue::TryParse(std::string_view text, Ptr<ActionBlowValue>& value) {
    const std::optional<Vector3> numbers = ParseThreeNumbers(text);
    value = numbers ? Make<ActionBlowValue>(numbers->x, numbers->y, numbers->z) : nullptr;
    return numbers.has_value();
}

} // namespace Velk
