#include "ingame/statuswindows/UIPlayerStatus.h"

namespace Velk {

VELK_REGISTER(UIPlayerStatus) {}

} // namespace Velk
