#include "ingame/hud/UIPreferredSizeExpansionAnimationController.h"

namespace Velk {

VELK_REGISTER(UIPreferredSizeExpansionAnimationController) {}

} // namespace Velk
