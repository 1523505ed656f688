/*
 * Registers the sample classes with the fields that scripts name; Bud lists only Open, since Count
 * and Text are registered with Leaf.
 */
#include "ScenarioSamples.h"

#include "engine/core/TypeRegistry.h"

namespace ScenarioSamples {

VELK_REGISTER(Leaf) {
    VELK_FIELDS(Count, Text);
}
VELK_REGISTER(Bud) {
    VELK_FIELDS(Open);
}
VELK_REGISTER(Probe) {
    VELK_FIELDS(Number, Ratio, Flag, Name, Mood, List, Place, Tint, Child, Leaves);
}

} // namespace ScenarioSamples
