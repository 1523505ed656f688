#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class ParentalSettingScene : public UIScene<> {
private:
    void OnCompleteCreateScene() override;
};

} // namespace Velk
