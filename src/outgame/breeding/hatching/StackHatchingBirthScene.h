#pragma once

#include "app/scenes/UIScene.h"
#include "data/RecordsFwd.h"
#include "engine/render/RenderTexture.h"

namespace Velk {

class BreedingResultSceneParameter;
class HomeHatchingDialogViewModel;
class IScreenshotBlurHolder;
class UIInstance;

/// What the stacked birth presentation is opened with: the hatched monsters, in order.
class StackHatchingBirthSceneParam final : public Object {
public:
    std::vector<Ptr<MountMonsterBornResultModel>> Models;
    /// Run when the screen finishes.
    Action<> OnComplete;
};

/// The hatching of the eggs the server hatched while the player was home: a dialog announces it, then each new mount
/// monster is presented in turn over a blurred home, and the list of them ends it. A skip in any birth goes
/// straight to the list.
class StackHatchingBirthScene : public UIScene<StackHatchingBirthSceneParam> {
public:
    using SceneParam = StackHatchingBirthSceneParam;
    VELK_MEMBER_ENUM(Events, ClickSkip = 0);
    static constexpr const char* DIALOG_PREFAB_PATH = "New/Home/UIHomeHatching";
    static constexpr int DIALOG_PRIORITY = 1;
    static constexpr const char* BG_PREFAB_PATH = "New/Farm/Hatching/StackHatchingBirthBg";
    static constexpr int BG_PRIORITY = 3;
    static constexpr int TEXTURE_DEPTH = 32;

    bool IsEnableEscape() const override { return false; }
    bool HideUIOnPause() const override { return false; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

    const Ptr<HomeHatchingDialogViewModel>& Dialog() const { return m_DialogViewModel; }
    /// The one picture that every birth of the stack draws into, while the births run.
    const Ptr<Engine::RenderTexture>& Texture() const { return m_Texture; }

protected:
    Routine OnCreateSceneImpl() override;
    void ResumeImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(StackHatchingBirthScene);

    Routine Hatching();
    void Present();
    Ptr<BreedingResultSceneParameter> BirthParameter(const MountMonsterBornResultModel& model);
    void ReleaseTexture();
    bool OnClickSkip();

    Ptr<UIInstance> m_Dialog;
    Ptr<HomeHatchingDialogViewModel> m_DialogViewModel;
    /// One picture for every birth of the stack.
    Ptr<Engine::RenderTexture> m_Texture;
    Ptr<IScreenshotBlurHolder> m_ScreenshotBlurHolder;
    bool m_IsSkip = false;
    /// The next model to present.
    int m_CurrentIndex = 0;
};

} // namespace Velk
