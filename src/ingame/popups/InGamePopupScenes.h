#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

class InGamePauseScene : public AppGameScene {
private:
    void StartImpl() override { VELK_PENDING("InGamePauseScene"); }
};

class DungeonTicketListScene : public AppGameScene {
private:
    void StartImpl() override { VELK_PENDING("DungeonTicketListScene"); }
};

} // namespace Velk
