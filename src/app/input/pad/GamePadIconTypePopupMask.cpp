/*
 * Registers the GamePadIconType popup mask, whose code comes from the EnumPopupMask template.
 */
#include "app/input/pad/GamePadIconTypePopupMask.h"

namespace Velk {

VELK_REGISTER(GamePadIconTypePopupMask) {}

} // namespace Velk
