#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class DungeonContinueScene : public UIScene<> {
private:
    void OnCompleteCreateScene() override;
};

} // namespace Velk
