/*
 * Registers the fields of EffectPosition, marking its id as an effect's hash.
 */
#include "presentation/effects/EffectPlacement.h"

namespace Velk {

VELK_REGISTER(EffectPosition) {
    VELK_FIELD(id).With(EffectIdAttribute{});
    VELK_FIELDS(position, angle, scale, node);
}

} // namespace Velk
