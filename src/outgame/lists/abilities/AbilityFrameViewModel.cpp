#include "outgame/lists/abilities/AbilityFrameViewModel.h"

namespace Velk {

VELK_REGISTER(AbilityFrameViewModel) {}

} // namespace Velk
