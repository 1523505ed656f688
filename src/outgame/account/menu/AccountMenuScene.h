#pragma once

#include "app/scenes/UIScene.h"
#include "outgame/account/TitledOutGameHeader.h"
#include "outgame/account/menu/TransferCodeCache.h"

namespace Velk {

class FacebookLoginController;
class SteamLoginController;
class UIAccountMenuViewModel;

/// Where a signed-in player prepares to move the game to another device: a transfer code and its password, links to
/// outside logins, and deleting the account.
class AccountMenuScene : public UIScene<>, public TitledOutGameHeader, public ILockerHandler {
public:
    std::string Title() const override;
    using CodeCache = TransferCodeCache;

    /// While a link or its release runs.
    bool IsLocked() const { return m_IsLocked; }

    /// What is wrong with a new transfer password and its confirmation, or the empty text.
    static std::string ValidatePassword(const std::string& password, const std::string& confirmation);

private:
    VELK_REFLECT(AccountMenuScene);

    Routine OnCreateSceneImpl() override;
    Routine OnDestroyScene() override;
    void OnLocked(Locker&) override { m_IsLocked = true; }
    void OnUnlocked(Locker&) override { m_IsLocked = false; }
    bool ClickBack();
    void ShowLinks();

    void OnClickCode();
    void ConfirmIssue();
    void IssueCode(const std::string& password);

    void OnClickFacebookButton();
    Routine LinkFacebook();
    void OnClickSteamButton();
    void LinkSteam();
    /// With the text of a desktop-store login; an empty one links nothing.
    void RegisterSteam(const std::string& token);
    void OnClickCancelLinkProcess();
    void ConfirmRelease(const std::string& service, Action<> release);
    template <class TApi>
    void Release();

    void OnClickAccountDelete();
    void Resign();

    void HoldLock();
    void ReleaseLock();

    Ptr<FacebookLoginController> m_FacebookCtl;
    Ptr<SteamLoginController> m_SteamLoginCtl;
    Ptr<UIAccountMenuViewModel> m_ViewModel;
    Ptr<Locker> m_Locker;
    bool m_IsLocked = false;
    Ptr<LockHandle> m_CurrentLockHandle;
    std::optional<std::string> m_CurrentLinkingProcessId = std::string();
};

} // namespace Velk
