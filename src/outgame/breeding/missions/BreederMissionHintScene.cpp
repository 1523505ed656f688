#include "outgame/breeding/missions/BreederMissionHintScene.h"

namespace Velk {

VELK_REGISTER(BreederMissionHintSceneParam) {}
VELK_REGISTER(BreederMissionHintScene) {}

} // namespace Velk
