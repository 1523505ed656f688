#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

class GachaScene : public AppGameScene {
private:
    void StartImpl() override { VELK_PENDING("GachaScene"); }
};

class GachaEmissionScene : public AppGameScene {
private:
    void StartImpl() override { VELK_PENDING("GachaEmissionScene"); }
};

} // namespace Velk
