#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class DungeonContinueScene : public UIScene<> {
public:
    VELK_MEMBER_ENUM(Event, Revive = 0, Retire = 1, Spectate = 2, Cancel = 3);

private:
    void OnCompleteCreateScene() override;
};

} // namespace Velk
