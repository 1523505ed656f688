#include "outgame/lists/status/ItemStatusFrameViewModel.h"

namespace Velk {

VELK_REGISTER(ItemStatusFrameViewModel) {}

} // namespace Velk
