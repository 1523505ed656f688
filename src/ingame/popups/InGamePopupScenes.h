#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

class InGamePauseScene : public AppGameScene {
public:
    /// `ReturnHome`: the return-home confirmation was accepted over the pause menu.
    VELK_MEMBER_ENUM(Event, ReturnHome = 2);

private:
    void StartImpl() override { VELK_PENDING("InGamePauseScene"); }
};

class DungeonTicketListScene : public AppGameScene {
private:
    void StartImpl() override { VELK_PENDING("DungeonTicketListScene"); }
};

} // namespace Velk
