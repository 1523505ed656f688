/*
 * Registers the pair of dungeon state and fade parameter for reflection.
 */
#include "presentation/graphics/EnvFadeParamInfoSet.h"

namespace Velk {

VELK_REGISTER(EnvFadeParamInfoSet) {
    VELK_FIELDS(EnvState, FadeParam);
}

} // namespace Velk
