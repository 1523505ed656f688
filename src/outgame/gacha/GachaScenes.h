#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

class GachaScene : public AppGameScene {
private:
    void StartImpl() override {
        VELK_PENDING("GachaScene");
        CloseAtOnce();
    }
};

class GachaEmissionScene : public AppGameScene {
private:
    void StartImpl() override {
        VELK_PENDING("GachaEmissionScene");
        CloseAtOnce();
    }
};

} // namespace Velk
