#pragma once

#include "app/binding/SimpleModel.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Engine {
class Camera;
}

namespace Velk {

class SubMenu;
class SubMenuViewModel;

/// What the sub menu is opened with.
class SubMenuSceneParam final : public Object {
public:
    /// Told when the sub menu is gone.
    Action<> OnComplete;
};

/// The header's menu over the home: news, the dictionary, the bag, the profile, presents, friends, help, options, data
/// transfer, information, back to the title and quitting. While it is open the game is paused and the home's
/// characters and the main camera are off.
class SubMenuScene : public UIScene<SubMenuSceneParam>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    using SceneParam = SubMenuSceneParam;

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UIOutGameHeader || type == SharedUIType::UICommonBlurBg;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override;
    /// Only while the dictionary is over it.
    bool HideUIOnPause() const override { return m_HideUIFlag; }

    const Ptr<SubMenuViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void OnCompleteOpenUI() override;
    void OnCompleteShowUI() override;
    void ResumeImpl() override;
    void OnCompleteDestroyScene() override;
    bool Escape() override;

private:
    VELK_REFLECT(SubMenuScene);

    void JoinActions();
    void OnTapNews();
    void OnTapDictionary();
    void OnTapListAndSell();
    void OnTapHelp();
    void OnTapBackToTitle();
    void OnTapQuitApplication();

    bool OnClickBack();
    bool OnClickHome();
    bool OpenMultiInviteByNotification();

    Ptr<SubMenuViewModel> m_ViewModel;
    Ptr<SimpleModel<Ptr<SubMenu>>> m_SubMenu = Make<SimpleModel<Ptr<SubMenu>>>();
    bool m_HideUIFlag = false;
    bool m_IsGamePaused = false;
    Handle<Camera> m_MainCamera;
};

} // namespace Velk
