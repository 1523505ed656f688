#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

class OptionMainScene : public AppGameScene {
private:
    void StartImpl() override { VELK_PENDING("OptionMainScene"); }
};

} // namespace Velk
