#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

/// The breeder missions and their rewards.
class BreederMissionScene : public AppGameScene {
private:
    VELK_REFLECT(BreederMissionScene);
    void StartImpl() override {
        VELK_PENDING("BreederMissionScene");
        CloseAtOnce();
    }
};

} // namespace Velk
