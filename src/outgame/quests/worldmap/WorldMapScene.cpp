#include "outgame/quests/worldmap/WorldMapScene.h"

namespace Velk {

VELK_REGISTER(WorldMapScene) {}

} // namespace Velk
