#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

struct InGameTutorialDialogSceneParam final : Object {
    /// The tutorial dialog's name.
    std::string assetName;
    /// When the screen has finished.
    Action<> onFinish;
    /// When the dialog's last page is confirmed.
    Action<> onComplete;
    /// The game pauses while the dialog is open.
    bool isOperatingPauseResume = true;
    bool isEnableEscape = false;
};

class InGameTutorialDialogScene : public UIScene<InGameTutorialDialogSceneParam> {
public:
    using SceneParam = InGameTutorialDialogSceneParam;

private:
    void OnCompleteCreateScene() override;
};

} // namespace Velk
