#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class FacebookLoginController;
class IScreenshotBlurHolder;
class StartupSequenceData;
class SteamLoginController;
class TitleAccountMenuViewModel;
class UIPadInputController;

/// Where a player takes over an existing account before entering the game: by transfer code, or by a linked
/// login. The first login asks for the start-up consents, and a successful one reboots the game.
class TitleAccountMenuScene : public UIScene<>, public IRequireSharedSceneUI, public ILockerHandler {
public:
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    bool IsLocked() const { return m_IsLocked; }

private:
    VELK_REFLECT(TitleAccountMenuScene);

    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;
    Routine OnDestroyScene() override;
    void OnLocked(Locker&) override { m_IsLocked = true; }
    void OnUnlocked(Locker&) override { m_IsLocked = false; }

    /// Runs the action once the consents are known, asking for them first if this screen has not.
    void WithConsents(void (TitleAccountMenuScene::*action)());
    void OnClickCode();
    void OnClickFacebookLoginButton();
    Routine LoginWithFacebook();
    void OnClickSteamLoginButton();
    void OnClickCancelLinkProcess();
    void OnClickCacheClear();
    void OnClickQuitApplication();
    void OnClickBack();
    bool OnLogin();

    template <class TApi>
    void SendLogin(const std::string& token);
    void RebootAfterLogin();
    Ptr<IFuture<>> SafeDispose();
    void HoldLock();
    void ReleaseLock();

    Ptr<FacebookLoginController> m_FacebookCtl;
    Ptr<SteamLoginController> m_SteamLoginCtl;
    Ptr<TitleAccountMenuViewModel> m_ViewModel;
    Ptr<Locker> m_Locker;
    bool m_IsLocked = false;
    Ptr<LockHandle> m_CurrentLockHandle;
    Ptr<StartupSequenceData> m_Data;
    Ptr<IScreenshotBlurHolder> m_ScreenshotBlurHolder;
    Ptr<UIPadInputController> m_PadInputController;
    bool m_IsComplete = false;
    std::optional<std::string> m_CurrentLinkingProcessId = std::string();
};

} // namespace Velk
