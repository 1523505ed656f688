/*
 * Registers the character light's saturation, brightness, light colour and shadow colour.
 */
#include "actors/appearance/CharacterLightConfig.h"

namespace Velk {

VELK_REGISTER(CharacterLightConfig) {
    VELK_FIELDS(saturation, brightness, lightColor, shadowColor);
}

} // namespace Velk
