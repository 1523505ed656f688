#include "outgame/profile/ProfileScene.h"

namespace Velk {

VELK_REGISTER(ProfileScene) {}

} // namespace Velk
