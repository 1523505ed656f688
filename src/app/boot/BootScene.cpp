#include "app/boot/BootScene.h"

namespace Velk {

VELK_REGISTER(BootScene) {}

} // namespace Velk
