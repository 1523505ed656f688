/*
 * Runs the account screen: issuing a transfer code, linking and releasing outside logins, and
 * deleting the account. Link and release operations take the screen's lock through HoldLock and
 * must give it back on every outcome, since the lock blocks the back button and further link
 * operations. After a link or release request the buttons are set up again from the user's current
 * link record. An optional process id doubles as the cancel signal of a running Facebook link.
 */
#include "outgame/account/menu/AccountMenuScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/shell/GameManager.h"
#include "data/account/AccountRecords.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Unicode.h"
#include "net/endpoints/AccountLinkApis.h"
#include "net/endpoints/UserApis.h"
#include "net/session/ServerTime.h"
#include "outgame/account/login/LoginControllers.h"
#include "outgame/account/menu/AccountMenuViewModels.h"
#include "outgame/account/menu/PasswordInputScene.h"
#include "platform/native/NativeBridge.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

constexpr int MIN_PASSWORD_LENGTH = 8;
constexpr int MAX_PASSWORD_LENGTH = 32;

Ptr<UserSnsInfoModel> SnsInfo() {
    return UserManager::I()->My()->SnsInfo();
}

// Both messages that use this get the code as argument 0 and the expiry text as argument 1.
std::string CodeText(TextIdSystem message, const TransferCodeCache& cache) {
    return Format(TextHolder::SystemTxt(message), cache.Code, cache.ExpiryText());
}

} // namespace

VELK_REGISTER(AccountMenuScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}

std::string AccountMenuScene::ValidatePassword(const std::string& password, const std::string& confirmation) {
    // The comparison comes first, so two different entries report the mismatch even if they are
    // also too short. Lengths of 8 to 32 UTF-16 units pass, both ends included: 7 fails, 8 is
    // accepted.
    if (password != confirmation) {
        return TextHolder::SystemTxt(TextIdSystem::TransferPasswordMismatch);
    }
    if (const int length = Unicode::Utf16Length(password);
        length < MIN_PASSWORD_LENGTH || length > MAX_PASSWORD_LENGTH) {
        return TextHolder::SystemTxt(TextIdSystem::TransferPasswordLength);
    }
    return {};
}

std::string AccountMenuScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::Account);
}

Routine AccountMenuScene::OnCreateSceneImpl() {
    m_FacebookCtl = Make<FacebookLoginController>();
    m_SteamLoginCtl = Make<SteamLoginController>();
    // The scene is the locker's handler: OnLocked and OnUnlocked keep m_IsLocked, which IsLocked()
    // reads.
    m_Locker = Make<Locker>(this, 0);
    SetupOutGameHeader(-1);
    const Ptr<UIInstance> layout = UI()->Load("New/Account/UIAccount", /*isABLoad=*/false, -2);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });

    m_ViewModel = Make<UIAccountMenuViewModel>();
    m_ViewModel->OnClickFacebookButton.Add(this, &AccountMenuScene::OnClickFacebookButton);
    m_ViewModel->OnClickAccountDelete.Add(this, &AccountMenuScene::OnClickAccountDelete);
    m_ViewModel->OnClickCode.Add(this, &AccountMenuScene::OnClickCode);
    m_ViewModel->OnClickCancelAccountLink.Add(this, &AccountMenuScene::OnClickCancelLinkProcess);
    m_ViewModel->OnClickSteamButton.Add(this, &AccountMenuScene::OnClickSteamButton);
    // Needs the view model, and runs before the layout gets it so that the first display already
    // has the link state.
    ShowLinks();
    layout->SetViewModel(m_ViewModel);
}

Routine AccountMenuScene::OnDestroyScene() {
    if (m_FacebookCtl) {
        // Destruction waits for the Facebook logout, so no login session is left open behind the
        // screen.
        co_await m_FacebookCtl->SafeDispose();
    }
}

bool AccountMenuScene::ClickBack() {
    // Leaving is refused while a link or release runs; the return value is true in both cases.
    if (!IsLocked()) {
        Complete();
    }
    return true;
}

void AccountMenuScene::ShowLinks() {
    m_ViewModel->Setup(SnsInfo(), NativeBridge::Library().OffersSocialLogin(),
                       NativeBridge::Library().OffersStoreLogin());
}

// The transfer code

void AccountMenuScene::OnClickCode() {
    const std::optional<CodeCache> cache = CodeCache::Load();
    // Expiry is judged by server time, not the device clock. A code that is still valid is shown
    // again instead of asking for a new one.
    if (cache && cache->IsValidAt(GameManager::I()->GetServerTime()->Get())) {
        CommonDialogParam::Ok("", CodeText(TextIdSystem::TransferCodeIssuedBefore, *cache))->Large()->Show();
        return;
    }
    CommonDialogParam::YesNo("", TextHolder::SystemTxt(TextIdSystem::ConfirmIssueTransferCode))
        ->Large()
        ->OnSubmit({this, &AccountMenuScene::ConfirmIssue})
        ->Show();
}

void AccountMenuScene::ConfirmIssue() {
    const auto parameter = Make<PasswordInputScene::Parameter>();
    parameter->defaultText = TextHolder::SystemTxt(TextIdSystem::EnterTransferPassword);
    // The password screen checks the entry with ValidatePassword; the second argument of its
    // submit callback is not used here.
    parameter->onValidate = &AccountMenuScene::ValidatePassword;
    parameter->onSubmit = {this, [this](const std::string& password, const Action<>&) { IssueCode(password); }};
    PushIfActive<PasswordInputScene>(parameter);
}

void AccountMenuScene::IssueCode(const std::string& password) {
    const auto api = Make<SnsCreateMigrationNumberApi>();
    api->Param->Password = password;
    Request(api)->ObserveSuccess([](const Ptr<SnsCreateMigrationNumberResponse>& response) {
        // Stored on the device before it is shown, so the next press of the code button finds it
        // in OnClickCode. The callback uses no member of the scene.
        CodeCache cache{.Code = response->Code, .ExpiredAt = response->ExpireAt};
        cache.Store();
        CommonDialogParam::Ok("", CodeText(TextIdSystem::TransferCodeIssued, cache))->Large()->Show();
    });
}

// Links

void AccountMenuScene::OnClickFacebookButton() {
    const Ptr<UserSnsInfoModel> info = SnsInfo();
    // A missing record counts as not linked. The lock is not checked on the release path here,
    // because Release does so once the player confirms.
    if (info && info->IsRegisteredFacebookAccount) {
        ConfirmRelease(TextHolder::CommonTxt(TextIdCommon::Facebook),
                       {this, &AccountMenuScene::Release<SnsUnregisterFacebookAccountApi>});
    } else if (!IsLocked()) {
        StartRoutine(LinkFacebook());
    }
}

Routine AccountMenuScene::LinkFacebook() {
    HoldLock();
    // Having a value means the link is still wanted. OnClickCancelLinkProcess empties the id, and
    // that ends the wait below even if the login never answers.
    m_CurrentLinkingProcessId = FacebookLoginController::NewProcessId();
    const auto token = m_FacebookCtl->GetAccessToken(*m_CurrentLinkingProcessId);
    co_await WaitWhile([this, token] { return !token->Completed() && m_CurrentLinkingProcessId.has_value(); });

    // The id is checked again because the wait also ends on a cancel; a token is then not sent.
    // Once the register request is on its way, cancelling no longer stops it.
    if (token->Succeeded() && m_CurrentLinkingProcessId && !token->GetValue().first.empty()) {
        const auto api = Make<SnsRegisterFacebookAccountApi>();
        api->Param->Token = token->GetValue().first;
        const auto answer = Request(api);
        // Waits for the end of the request, not for its success, so a failure still reaches the
        // logout and the unlock below.
        co_await answer->WaitForCompletion();
        ShowLinks();
    }
    // Reached after success, refusal and cancel alike. The token is needed only for registering,
    // so the session is closed each time, without initialising again because GetAccessToken has
    // already asked for that.
    co_await m_FacebookCtl->Logout(false);
    ReleaseLock();
}

void AccountMenuScene::OnClickSteamButton() {
    const Ptr<UserSnsInfoModel> info = SnsInfo();
    if (info && info->IsRegisteredSteamAccount) {
        ConfirmRelease(TextHolder::CommonTxt(TextIdCommon::Steam),
                       {this, &AccountMenuScene::Release<SnsUnregisterSteamAccountApi>});
    } else if (!IsLocked()) {
        LinkSteam();
    }
}

void AccountMenuScene::LinkSteam() {
    HoldLock();
    // The register request holds the input lock by itself, so the screen's lock ends with the login.
    m_SteamLoginCtl->Login()
        ->ObserveSuccess(this,
                         [this](const SteamLoginController::ResultAndText& login) { RegisterSteam(login.second); })
        ->ObserveComplete(this, [this] { ReleaseLock(); });
}

void AccountMenuScene::RegisterSteam(const std::string& token) {
    if (token.empty()) {
        return;
    }
    const auto api = Make<SnsRegisterSteamAccountApi>();
    api->Param->Token = token;
    Request(api)->ObserveSuccess(this, [this] { ShowLinks(); })->ObserveComplete(this, [this] { ShowLinks(); });
}

void AccountMenuScene::OnClickCancelLinkProcess() {
    // The lock stays held here: LinkFacebook notices the empty id, logs out and then releases it.
    m_CurrentLinkingProcessId.reset();
    m_ViewModel->SetShowAccountLinking(false);
}

void AccountMenuScene::ConfirmRelease(const std::string& service, Action<> release) {
    CommonDialogParam::YesNo(TextHolder::HeadingTxt(TextIdHeading::AccountLinkRelease),
                             Format(TextHolder::SystemTxt(TextIdSystem::ConfirmAccountLinkRelease), service),
                             TextHolder::ButtonTxt(TextIdButton::Release), TextHolder::ButtonTxt(TextIdButton::Cancel))
        ->OnSubmit(release)
        ->Show();
}

// One body serves both services, with TApi as the unregister request to send.
template <class TApi>
void AccountMenuScene::Release() {
    // Checked here and not only at the button, since time passes between the click and the
    // confirmation and another operation may hold the lock by then.
    if (IsLocked()) {
        return;
    }
    HoldLock();
    Request(Make<TApi>())->ObserveSuccess(this, [this] { ShowLinks(); })->ObserveComplete(this, [this] {
        ReleaseLock();
    });
}

void AccountMenuScene::HoldLock() {
    // Any earlier handle is given back first, so the screen never holds more than one and a single
    // ReleaseLock is enough.
    ReleaseLock();
    m_CurrentLockHandle = m_Locker->HandledLock();
}

void AccountMenuScene::ReleaseLock() {
    // The member is emptied before the handle is disposed, so calling this without a hold, or
    // twice, does nothing.
    if (const Ptr<LockHandle> hold = std::exchange(m_CurrentLockHandle, nullptr)) {
        hold->Dispose();
    }
}

// Deleting the account

void AccountMenuScene::OnClickAccountDelete() {
    CommonDialogParam::YesNo(TextHolder::ButtonTxt(TextIdButton::OK3),
                             TextHolder::SystemTxt(TextIdSystem::AccountDeleteCaution),
                             TextHolder::ButtonTxt(TextIdButton::Delete), TextHolder::ButtonTxt(TextIdButton::Cancel))
        ->DisableGamePadShortCut()
        ->OnSubmit({this, &AccountMenuScene::Resign})
        ->Show();
}

void AccountMenuScene::Resign() {
    // The local reset follows only a successful answer; if the request fails, the player stays
    // signed in on this screen.
    Request(Make<UserResignApi>())->ObserveSuccess([] { GameManager::AccountReset(); });
}

} // namespace Velk
