#include "outgame/quests/worldmap/WorldMapScene.h"

namespace Velk {

VELK_REGISTER(WorldMapScene) {}
VELK_REGISTER(WorldMapSceneParameter) {
    VELK_FIELDS(questId, isOpenedByHome, isSingleQuest, fromGate);
}

} // namespace Velk
