#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class CommonDialogScene : public UIScene<> {
private:
    void OnCompleteCreateScene() override;
};

} // namespace Velk
