/*
 * Registers the pause and dungeon ticket list scenes with the engine.
 */
#include "ingame/popups/InGamePopupScenes.h"

namespace Velk {

VELK_REGISTER(InGamePauseScene) {}
VELK_REGISTER(DungeonTicketListScene) {}

} // namespace Velk
