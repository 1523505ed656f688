#pragma once

#include "app/scenes/UIScene.h"
#include "data/RecordsFwd.h"

namespace Velk {

class HomeHatchingDialogViewModel;
class UIInstance;

/// What the stacked birth presentation is opened with: the hatched monsters, in order.
class StackHatchingBirthSceneParam final : public Object {
public:
    std::vector<Ptr<MountMonsterBornResultModel>> Models;
    /// Run when the screen finishes.
    Action<> OnComplete;
};

/// The hatching of the eggs the server hatched while the player was home: a dialog announces it, then each new mount
/// monster is presented in turn.
class StackHatchingBirthScene : public UIScene<StackHatchingBirthSceneParam> {
public:
    using SceneParam = StackHatchingBirthSceneParam;
    VELK_MEMBER_ENUM(Events, ClickSkip = 0);
    static constexpr const char* DIALOG_PREFAB_PATH = "New/Home/UIHomeHatching";
    static constexpr int DIALOG_PRIORITY = 1;

    bool IsEnableEscape() const override { return false; }
    bool HideUIOnPause() const override { return false; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

    const Ptr<HomeHatchingDialogViewModel>& Dialog() const { return m_DialogViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(StackHatchingBirthScene);

    void StartHatching();
    void Present();
    bool OnClickSkip();

    Ptr<UIInstance> m_Dialog;
    Ptr<HomeHatchingDialogViewModel> m_DialogViewModel;
    bool m_IsSkip = false;
    int m_CurrentIndex = 0;
};

} // namespace Velk
