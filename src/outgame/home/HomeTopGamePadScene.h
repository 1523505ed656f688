#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/tutorial/UITutorialStep.h"

namespace Engine {
struct InputContext;
} // namespace Engine

namespace Velk {

class HomeTopViewModel;
class UIInstance;
class UIPadInputController;

/// What the game-pad home menu is opened with: the home's menu model and the pad input whose guide it adds to.
class HomeTopGamePadSceneParameter final : public Object {
public:
    /// Passed on with the menu; the screen does not read them.
    Ptr<Object> gachas;
    Ptr<HomeTopScene::Menu> menu;
    Ptr<UIPadInputController> padInputController;
};

/// The home's menu for game-pad play, as a popup over a blurred background: each button sends the home screen below
/// the event of its menu, and the home does the work.
class HomeTopGamePadScene : public UIScene<HomeTopGamePadSceneParameter>, public IRequireSharedSceneUI {
public:
    using Parameter = HomeTopGamePadSceneParameter;
    VELK_MEMBER_ENUM(ReceiveEvent, ImmediatelyClose = 0);

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UICommonBlurBg; }
    bool WaitUIClose() const override { return !m_ImmediateClose; }

    /// Completes the screen, once.
    void CompleteScene();
    const Ptr<HomeTopViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void ResumeImpl() override;
    void OnCompleteResumeScene() override;
    void OnStartPauseScene() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(HomeTopGamePadScene);

    void JoinEvents();
    void OnStartHighlightStep(UITutorialStep step);
    void RemoveStepHandler();
    bool ImmediatelyClose();
    /// The pad's menu button closes the menu, as its guide says; B does so as an escape.
    void ListenToMenuButton(bool listen);
    void OnMenuButton(const InputContext& context);

    Ptr<HomeTopViewModel> m_ViewModel;
    Ptr<UIInstance> m_Instance;
    bool m_IsComplete = false;
    bool m_ImmediateClose = false;
};

} // namespace Velk
