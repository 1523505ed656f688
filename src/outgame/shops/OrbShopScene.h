#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class OrbShopScene : public UIScene<> {
private:
    void OnCompleteCreateScene() override;
};

} // namespace Velk
