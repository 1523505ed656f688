/*
 * Runs the account menu on the title screen: logging in through Facebook, Steam or a transfer
 * code, clearing the cache and quitting. Each login first needs the consents in m_Data, which
 * WithConsents gathers once before repeating the click. The Facebook and Steam paths hold a lock
 * from their start until the login request ends, and meet in SendLogin. The transfer code goes
 * through a popup that reports back with an event. Every successful login ends by disposing the
 * login state and then rebooting the game.
 */
#include "outgame/account/title/TitleAccountMenuScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/shell/GameManager.h"
#include "app/startup/consent/StartupSequence.h"
#include "app/systemui/UIManager.h"
#include "engine/scene/World.h"
#include "framework/scene/GameSceneManager.h"
#include "net/endpoints/AccountLinkApis.h"
#include "outgame/account/login/LoginControllers.h"
#include "outgame/account/title/LoginPasswordInputScene.h"
#include "outgame/account/title/TitleAccountMenuViewModel.h"
#include "platform/attribution/TrackingWrappers.h"
#include "platform/native/NativeBridge.h"
#include "presentation/graphics/ScreenshotBlur.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(TitleAccountMenuScene) {
    // The transfer code popup announces its success with this event, and the reboot is started
    // here.
    VELK_SCENE_EVENT(LoginPasswordInputScene::Event::OnLogin, OnLogin);
}

Routine TitleAccountMenuScene::OnCreateSceneImpl() {
    m_FacebookCtl = Make<FacebookLoginController>();
    m_SteamLoginCtl = Make<SteamLoginController>();
    if (UIManager::IsValid()) {
        // Captured before the menu's own layout is loaded, so the menu is not part of the blurred
        // picture.
        m_ScreenshotBlurHolder = UIManager::I()->CaptureBlurImage();
    }
    m_Locker = Make<Locker>(this, 0);
    SetupOutGameHeader(-1);
    const Ptr<UIInstance> layout = UI()->Load("New/Title/UITitleAccount", /*isABLoad=*/false, -2);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });

    // The view model is filled and its handlers are connected before it is attached, so no click
    // can arrive without a receiver.
    m_ViewModel = Make<TitleAccountMenuViewModel>();
    m_ViewModel->SetLoginsOffered(NativeBridge::Library().OffersSocialLogin(),
                                  NativeBridge::Library().OffersStoreLogin());
    m_ViewModel->OnClickSteam.Add(this, &TitleAccountMenuScene::OnClickSteamLoginButton);
    m_ViewModel->OnClickFacebook.Add(this, &TitleAccountMenuScene::OnClickFacebookLoginButton);
    m_ViewModel->OnClickCacheClear.Add(this, &TitleAccountMenuScene::OnClickCacheClear);
    m_ViewModel->OnClickCode.Add(this, &TitleAccountMenuScene::OnClickCode);
    m_ViewModel->OnClickBack.Add(this, &TitleAccountMenuScene::OnClickBack);
    m_ViewModel->OnClickQuitGame.Add(this, &TitleAccountMenuScene::OnClickQuitApplication);
    m_ViewModel->OnClickCancelAccountLink.Add(this, &TitleAccountMenuScene::OnClickCancelLinkProcess);
    layout->SetViewModel(m_ViewModel);

    m_PadInputController = UIPadInputController::Find();
    if (m_PadInputController) {
        if (const Handle<UIPadInput> padInput = m_PadInputController->GetUIPadInput()) {
            padInput->AddGamePadEditGuide(this, [](const Ptr<GamePadControllInfo>& info) {
                info->isEnableEscapeCancel = true;
                info->buttonInfoList.emplace_back(GamePadIconType::Menu, GamePadIconType::B, TextIdSystem::GPCloseMenu,
                                                  /*isSlash=*/true);
            });
        }
    }
}

// Takes back the guide added under this scene as its key. The pad input is looked up again because
// the handle may have become empty since.
void TitleAccountMenuScene::FinishImpl() {
    if (m_PadInputController) {
        if (const Handle<UIPadInput> padInput = m_PadInputController->GetUIPadInput()) {
            padInput->RemoveGamePadEditGuide(this);
        }
    }
}

Routine TitleAccountMenuScene::OnDestroyScene() {
    // The controller is missing if the scene is destroyed before its creation ran, and SafeDispose
    // needs it.
    if (m_FacebookCtl) {
        co_await SafeDispose();
    }
}

// Runs the action at once when the consents are known. Otherwise it asks for them, stores them in
// m_Data and calls the same action again: a first OnClickCode lands here, and its second run finds
// m_Data set and opens the popup. If the consent sequence does not succeed, nothing is run and the
// next click asks again.
void TitleAccountMenuScene::WithConsents(void (TitleAccountMenuScene::*action)()) {
    if (m_Data) {
        return (this->*action)();
    }
    const auto consented = [this, action](const Ptr<StartupSequenceData>& data) {
        m_Data = data;
        // The last consent dialog is still closing.
        Manager()->InvokeAfterTransition({this, [this, action] { (this->*action)(); }});
    };
    StartupSequence::StartupConsentSequence()->ObserveSuccess(this, consented);
}

void TitleAccountMenuScene::OnClickCode() {
    if (!m_Data) {
        return WithConsents(&TitleAccountMenuScene::OnClickCode);
    }
    const auto parameter = Make<LoginPasswordInputScene::Parameter>();
    parameter->Data = m_Data;
    PushIfActive<LoginPasswordInputScene>(parameter);
}

bool TitleAccountMenuScene::OnLogin() {
    // The reboot waits until disposing has completed.
    SafeDispose()->ObserveComplete([] { GameManager::Reboot(/*isRemoveCache=*/true); });
    return true;
}

void TitleAccountMenuScene::OnClickFacebookLoginButton() {
    // A login already in progress holds the lock, so a second click must not start another.
    if (IsLocked()) {
        return;
    }
    if (!m_Data) {
        return WithConsents(&TitleAccountMenuScene::OnClickFacebookLoginButton);
    }
    StartRoutine(LoginWithFacebook());
}

Routine TitleAccountMenuScene::LoginWithFacebook() {
    HoldLock();
    // Ends any earlier Facebook session first, so that the token belongs to the account chosen
    // now.
    co_await m_FacebookCtl->Logout(/*initialize=*/true);
    // The id doubles as the cancel flag: while it has a value the attempt is live, and
    // OnClickCancelLinkProcess empties it.
    m_CurrentLinkingProcessId = FacebookLoginController::NewProcessId();
    const auto token = m_FacebookCtl->GetAccessToken(*m_CurrentLinkingProcessId);
    // A cancel has to end this wait too, since the token may never complete once the player has
    // turned back.
    co_await WaitWhile([this, token] { return !token->Completed() && m_CurrentLinkingProcessId.has_value(); });
    // Success is tested before GetValue is read. A failure, a cancel or an empty token all end
    // here, and the lock must be released because SendLogin will not run.
    if (!token->Succeeded() || !m_CurrentLinkingProcessId || token->GetValue().first.empty()) {
        ReleaseLock();
        co_return;
    }
    // The token is already in hand, so the Facebook session is no longer needed.
    co_await m_FacebookCtl->Logout(/*initialize=*/false);
    // The lock stays held across this call; SendLogin releases it when the request completes.
    SendLogin<SnsLoginFacebookAccountApi>(token->GetValue().first);
}

void TitleAccountMenuScene::OnClickSteamLoginButton() {
    if (IsLocked()) {
        return;
    }
    if (!m_Data) {
        return WithConsents(&TitleAccountMenuScene::OnClickSteamLoginButton);
    }
    HoldLock();
    m_SteamLoginCtl->Login()->Observe(this,
                                      [this](const SteamLoginController::ResultAndText& login, const Error& error) {
                                          // An empty text counts as a failed login, just like an
                                          // error.
                                          if (error || login.second.empty()) {
                                              ReleaseLock();
                                          } else {
                                              SendLogin<SnsLoginSteamAccountApi>(login.second);
                                          }
                                      });
}

// Shared by the logins that send a token. The caller must have m_Data set and the lock held, and
// TApi must offer Token, CanTrackAd and CanUseIp in its Param.
template <class TApi>
void TitleAccountMenuScene::SendLogin(const std::string& token) {
    const auto api = Make<TApi>();
    api->Param->Token = token;
    api->Param->CanTrackAd = m_Data->AllowedTracking;
    api->Param->CanUseIp = m_Data->AllowedIpAnalysis;
    // Copied by value, so the attribution event reports the same consent that the request carried.
    const bool tracking = m_Data->AllowedTracking;
    Request(NetworkManager::I()->LoginRequest(api))
        ->ObserveSuccess(this,
                         [this, tracking](const Ptr<typename TApi::Response>& response) {
                             VelkAttributionPluginWrapper::SendEventMigrationUserData(response->UserId, tracking);
                             RebootAfterLogin();
                         })
        ->ObserveComplete(this, [this] { ReleaseLock(); });
}

void TitleAccountMenuScene::RebootAfterLogin() {
    SafeDispose()->ObserveComplete([] { GameManager::Reboot(/*isRemoveCache=*/true); });
}

void TitleAccountMenuScene::OnClickCancelLinkProcess() {
    // Wakes the wait in LoginWithFacebook, which then releases the lock itself.
    m_CurrentLinkingProcessId.reset();
    m_ViewModel->SetShowAccountLinking(false);
}

void TitleAccountMenuScene::OnClickCacheClear() {
    CommonDialogParam::YesNo(TextHolder::HeadingTxt(TextIdHeading::ConfirmClearCache),
                             TextHolder::SystemTxt(TextIdSystem::ConfirmClearCache),
                             TextHolder::ButtonTxt(TextIdButton::OK), TextHolder::ButtonTxt(TextIdButton::Cancel))
        ->OnSubmit({this,
                    [this] {
                        // Input is blocked while disposing runs, so no login can be started
                        // halfway, and allowed again just before the cache is cleared.
                        SetUIInteractable(false);
                        SafeDispose()->ObserveComplete(this, [this] {
                            SetUIInteractable(true);
                            GameManager::CacheClear();
                        });
                    }})
        ->Show();
}

void TitleAccountMenuScene::OnClickQuitApplication() {
    CommonDialogParam::YesNo(TextHolder::ButtonTxt(TextIdButton::OK3),
                             TextHolder::SystemTxt(TextIdSystem::CheckQuitTheGame))
        ->Small()
        ->OnSubmit([] { World::RequestQuit(); })
        ->Show();
}

void TitleAccountMenuScene::OnClickBack() {
    // The exchange lets only the first click through, so repeated clicks complete the scene once.
    if (!std::exchange(m_IsComplete, true)) {
        Complete();
    }
}

// May run more than once, for example after a login and again on destruction. The blur holder is
// set to null as it is released, so it is released a single time. The returned future is the
// Facebook controller's, which must exist by then.
Ptr<IFuture<>> TitleAccountMenuScene::SafeDispose() {
    if (m_ScreenshotBlurHolder) {
        std::exchange(m_ScreenshotBlurHolder, nullptr)->Release();
    }
    return m_FacebookCtl->SafeDispose();
}

void TitleAccountMenuScene::HoldLock() {
    // Gives up an earlier hold first, so that at most one handle is kept and none is lost by
    // overwriting it.
    ReleaseLock();
    m_CurrentLockHandle = m_Locker->HandledLock();
}

void TitleAccountMenuScene::ReleaseLock() {
    // The member is cleared before the handle is disposed, so calling this without a hold, or
    // twice, does nothing.
    if (const Ptr<LockHandle> hold = std::exchange(m_CurrentLockHandle, nullptr)) {
        hold->Dispose();
    }
}

} // namespace Velk
