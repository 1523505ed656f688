/*
 * Registers the click handler by name so that a layout can bind it.
 */
#include "ingame/boss/UISkipButton.h"

namespace Velk {

VELK_REGISTER(UISkipButton) {
    VELK_METHODS(OnClickSkipButton);
}

} // namespace Velk
