#include "ingame/statuswindows/UIMultiLockonMarker.h"

namespace Velk {

VELK_REGISTER(UIMultiLockonMarker) {}

} // namespace Velk
