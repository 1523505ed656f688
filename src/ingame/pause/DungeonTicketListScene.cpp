#include "ingame/pause/DungeonTicketListScene.h"

namespace Velk {

VELK_REGISTER(DungeonTicketListScene) {}

} // namespace Velk
