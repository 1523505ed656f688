#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class ContactSceneScene : public UIScene<> {
private:
    void OnCompleteCreateScene() override;
};

} // namespace Velk
