#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

class TutorialJustStepScene : public AppGameScene {
private:
    void StartImpl() override {
        VELK_PENDING("TutorialJustStepScene");
        CloseAtOnce();
    }
};

} // namespace Velk
