#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class UIPadInputController;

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

/// A paged tutorial dialog read from its asset, or a plain message box for a single page of text, with the game
/// paused meanwhile. A dialog that cannot be loaded is reported once and the screen completes.
class InGameTutorialDialogScene : public UIScene<InGameTutorialDialogSceneParam> {
public:
    using SceneParam = InGameTutorialDialogSceneParam;
    static constexpr const char* LAYOUT = "New/InGameTutorial/UITutorialDialog";
    static constexpr int32_t OPEN_SE = 1000012;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    bool IsEnableEscape() const override;
    bool IsTapInputBlockPanel() const override { return m_TutorialPageCount < 2; }

    /// The asset's name in the player's language: English adds "_en".
    static std::string AssetName(const std::string& assetName);

private:
    VELK_REFLECT(InGameTutorialDialogScene);
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;
    void ShowAsMessage(const Ptr<class TutorialDialogData>& data);
    Routine ShowAsDialog(Ptr<class TutorialDialogData> data);

    Ptr<UIPadInputController> m_PadInputController;
    int m_TutorialPageCount = 0;
    bool m_IsPaused = false;
};

} // namespace Velk
