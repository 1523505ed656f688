#include "outgame/presents/PresentBoxMainScene.h"

namespace Velk {

VELK_REGISTER(PresentBoxMainScene) {}

} // namespace Velk
