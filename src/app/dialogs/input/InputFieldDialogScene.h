#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class InputFieldDialogScene : public UIScene<> {
private:
    void OnCompleteCreateScene() override;
};

} // namespace Velk
