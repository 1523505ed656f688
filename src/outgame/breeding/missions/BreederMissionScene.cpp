#include "outgame/breeding/missions/BreederMissionScene.h"

namespace Velk {

VELK_REGISTER(BreederMissionScene) {}

} // namespace Velk
