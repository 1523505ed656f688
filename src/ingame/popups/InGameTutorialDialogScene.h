#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

struct InGameTutorialDialogSceneParam final : Object {
    bool isOperatingPauseResume = true;
};

class InGameTutorialDialogScene : public UIScene<InGameTutorialDialogSceneParam> {
public:
    using SceneParam = InGameTutorialDialogSceneParam;

private:
    void OnCompleteCreateScene() override;
};

} // namespace Velk
