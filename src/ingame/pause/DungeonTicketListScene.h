#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

/// The dungeon's utility tickets, one of which can be spent from the pause menu.
class DungeonTicketListScene : public AppGameScene {
private:
    void StartImpl() override { VELK_PENDING("DungeonTicketListScene"); }
};

} // namespace Velk
