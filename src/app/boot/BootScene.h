#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

class BootScene : public AppGameScene {
private:
    void StartImpl() override { VELK_PENDING("BootScene"); }
};

} // namespace Velk
