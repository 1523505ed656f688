#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class CommonDialogItemListScene : public UIScene<> {
private:
    void OnCompleteCreateScene() override;
};

} // namespace Velk
