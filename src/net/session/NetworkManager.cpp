/*
 * Runs the game's session with the server and holds the ApiHandler, the account's tokens and the
 * input locks. Send hooks its own steps onto a request and passes it to the handler;
 * DeliverSuccess then updates the registry and informs the caller, while DeliverError picks the
 * error handling. Global handlers add the session headers and store the first tokens, whereas a
 * login bypasses them and replaces the saved account. Initialize must have run before Send, which
 * does nothing while there is no handler.
 */
#include "net/session/NetworkManager.h"

#include "data/boot/CommonResourceModel.h"
#include "data/registry/Database.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"
#include "net/api/ApiHandler.h"
#include "net/endpoints/SupportApis.h"
#include "net/endpoints/UserApis.h"
#include "net/reports/SubNotifications.h"
#include "net/session/NetworkSettings.h"
#include "net/session/NetworkShell.h"
#include "net/session/SslVerifyer.h"
#include "net/store/LanguageUtility.h"
#include "net/store/SaveData.h"
#include "platform/native/NativeAsset.h"

namespace Velk {

using namespace Net;

namespace {

constexpr std::chrono::seconds DEFAULT_TIME_OUT(NetworkManager::DEFAULT_TIME_OUT_SECONDS);

void ReadServerTime(const Ptr<ApiResponseEventArgs>& args) {
    const auto header = args->Response->Headers.First(NetworkManager::RESPONSE_HEADER_SERVER_TIME);
    // The header counts Unix seconds. One that is missing or does not parse leaves the server time
    // as it was.
    if (const std::optional<std::int64_t> seconds = Strings::ParseInt64(header.value_or(""))) {
        NetworkShell::Current()->SetServerTime(DateTime::FromUnixSeconds(*seconds).ToLocalTime());
    }
}

constexpr std::string_view IDEMPOTENCY_KEY_HEADER = "Idempotency-Key";

/// A registration whose answer never arrived is resent under the key that it was first sent with, also by a later
/// start, so that the server answers it as the first time instead of making a second account. The key is saved
/// before the first send; KeepFirstTokens forgets it once the account's tokens are stored.
void KeepRegistrationKey(const Ptr<ApiRequestEventArgs>& args) {
    ApiRequest& request = *args->Request;
    if (const std::string kept = SaveData::GetString(SaveData::Key::RegistrationIdempotencyKey); !kept.empty()) {
        request.SetHeader(IDEMPOTENCY_KEY_HEADER, kept);
        return;
    }
    SaveData::SetString(SaveData::Key::RegistrationIdempotencyKey, "",
                        request.Headers().First(IDEMPOTENCY_KEY_HEADER).value());
    SaveData::Save();
}

} // namespace

// Lifetime

void NetworkManager::Init() {
    Initialize();
}

void NetworkManager::OnRelease() {
    Destroy(m_Handler);
}

// Also starts a session over: the old one is dropped first, and the handler comes last because
// Setup takes the options filled in above it.
void NetworkManager::Initialize() {
    DropSession();
    m_SubNotificationQueue = Make<SubNotificationQueue>(*this);
    m_Options = Make<ApiOptions>();
    m_Options->Timeout = DEFAULT_TIME_OUT;
    m_Options->serializer = VelkMsgPackFormatter::Create();
    m_Options->certificateVerifyer = std::make_shared<SslVerifyer>();
    CreateHandler();
}

void NetworkManager::CreateHandler() {
    m_Handler = GetSceneObject()->AddComponent<ApiHandler>()->Setup(BaseUri(), m_UserAuth.AuthToken(), m_Options);
    m_Handler->OnBeforeSendGlobal.Add({this, &NetworkManager::SetSessionHeaders});
    m_Handler->OnResponseGlobal.Add({this, &NetworkManager::KeepFirstTokens});
    m_Handler->OnTimeoutGlobal.Add({this, &NetworkManager::OfferRetry});
    m_Handler->OnExceptionGlobal.Add({this, &NetworkManager::HandleException});
}

void NetworkManager::Clear() {
    m_UserAuth.Clear();
    DropSession();
}

// Works on a manager that has no session yet, since the steps allow for missing parts. AllCancel
// has to come before the handler is destroyed because it resets the handler's queue. Forgetting
// the address makes BaseUri read the host setting again, which may have changed.
void NetworkManager::DropSession() {
    AllCancel();
    if (m_SubNotificationQueue) {
        m_SubNotificationQueue->Clear();
    }
    Destroy(std::exchange(m_Handler, nullptr));
    m_BaseUri.reset();
    Database::I().Clear();
}

void NetworkManager::AllCancel() {
    if (m_Handler) {
        m_Handler->ResetQueue();
    }
    while (!m_LockHolders.empty()) {
        // The key is copied out of the set, as the erase inside ReleaseInputLock would otherwise
        // destroy the element it was given.
        ReleaseInputLock(Weak<ApiBase>(*m_LockHolders.begin()));
    }
}

const Url& NetworkManager::BaseUri() {
    if (!m_BaseUri) {
        m_BaseUri = Url::Parse(NetworkSettings::GetHosts().GetBaseUrl());
    }
    if (!m_BaseUri) {
        throw FormatException("The setting network.apiHost is no host name.");
    }
    return *m_BaseUri;
}

bool NetworkManager::IsAuthenticated() const {
    return m_Handler && m_Handler->IsAuthenticated();
}

void NetworkManager::GetNativeAsset() {
    NativeAsset::Init("Bearer " + m_UserAuth.AuthToken(), BaseUri().ToString());
    NativeAsset::GetNativeAsset("se_00001");
}

void NetworkManager::ActivateSubNotificationPollingService() {
    if (!m_SubNotificationPollingService) {
        m_SubNotificationPollingService = GetSceneObject()->AddComponent<SubNotificationPollingService>();
    }
}

void NetworkManager::DeactivateSubNotificationPollingService() {
    Destroy(std::exchange(m_SubNotificationPollingService, nullptr));
}

// Requests

void NetworkManager::Send(const Ptr<ApiBase>& api, bool useLock, int timeOut, const Caller& caller) {
    if (!m_Handler) {
        return;
    }
    if (useLock) {
        HoldInputLock(api);
    }
    if (IsForceAuthorizedApi(*api)) {
        api->OnBeforeSend.Add(this, &NetworkManager::SetStoredAuthorization);
    }
    if (dynamic_cast<const UserRegisterApi*>(api.Get())) {
        api->OnBeforeSend.Add(&KeepRegistrationKey);
    }
    // The callbacks registered so far are captured before being replaced, so that they run inside
    // DeliverSuccess, after the registry is up to date.
    api->ReplaceSuccessCallbacks(
        {this, [this, caller, callbacks = api->SuccessCallbacks()](const Ptr<Model>& response) {
             DeliverSuccess(response, caller, callbacks);
         }});
    api->OnError.Add(this, [this, caller](const Ptr<ApiErrorEventArgs>& args) { DeliverError(args, caller); });
    api->OnResponse.Add(&ReadServerTime);
    ChooseManifestHeader(*api);

    // The options object is shared with the handler, so the timeout is changed just for this call
    // and then put back. A timeOut of 30 gives 30 seconds; 0 or less gives the default.
    m_Options->Timeout = timeOut >= 1 ? std::chrono::seconds(timeOut) : DEFAULT_TIME_OUT;
    m_Handler->Request(api);
    m_Options->Timeout = DEFAULT_TIME_OUT;
}

void NetworkManager::HoldInputLock(const Ptr<ApiBase>& api) {
    // The api stores these closures, so a strong pointer inside them would make it keep itself
    // alive.
    const Weak<ApiBase> holder = api;
    api->OnBeforeSend.Add(this, [this, holder](const Ptr<ApiRequestEventArgs>& args) {
        // The lock is taken when the request is about to go out, not when it is queued. If the
        // event comes again for the same request, insert finds it present and the input is not
        // locked twice.
        if (m_LockHolders.insert(holder).second) {
            NetworkShell::Current()->LockInput();
        }
        // This handler is added for locking requests alone, so background ones do not halt the
        // poller's countdown.
        OnBeforeSend(args);
    });
    api->OnComplete = {this, [this, holder, callbacks = api->OnComplete](const Ptr<ApiResponseEventArgs>& args) {
                           try {
                               callbacks(args);
                           } catch (...) {
                               ReleaseInputLock(holder);
                               throw;
                           }
                           ReleaseInputLock(holder);
                       }};
}

void NetworkManager::ReleaseInputLock(const Weak<ApiBase>& api) {
    // The set makes each lock end once: if AllCancel has released it already, a later completion
    // erases nothing and unlocks nothing.
    if (m_LockHolders.erase(api) != 0) {
        NetworkShell::Current()->UnlockInput();
    }
}

bool NetworkManager::IsForceAuthorizedApi(const ApiBase& api) {
    return dynamic_cast<const ClientErrorRegisterApi*>(&api) || dynamic_cast<const ContactSendApi*>(&api);
}

void NetworkManager::ChooseManifestHeader(ApiBase& api) {
    if (!api.CheckAssetBundleManifest) {
        return;
    }
    if (std::string hash = NetworkShell::Current()->AssetBundleLatestHash(); !hash.empty()) {
        m_Handler->AssetBundleManifest = std::move(hash);
    } else {
        api.CheckAssetBundleManifest = false;
    }
}

void NetworkManager::DeliverSuccess(const Ptr<Model>& response, const Caller& caller,
                                    const ApiBase::SuccessCallback& callbacks) {
    // The registry comes first because the future's observers and the callbacks may read the new
    // records from it. The try block ends before them, so what they throw is not reported as an
    // unreadable answer.
    try {
        if (response->CommonResource) {
            response->CommonResource->UpdateDatabase();
        }
        response->UpdateDatabase();
    } catch (const std::exception& error) {
        // An answer whose records cannot be taken into the registry is as unreadable as one that does not decode.
        throw FormatException(Format("its records cannot be taken in: {0}", error.what()));
    }
    caller.succeed(response);
    callbacks(response);
    OnSuccess(response);
}

void NetworkManager::DeliverError(const Ptr<ApiErrorEventArgs>& args, const Caller& caller) {
    NetworkShell::Current()->AnnounceError(args->Error);

    const Action<> failFuture = [fail = caller.fail, error = args->Error] { fail(ApiResponseException(error)); };
    const ErrorCallback defaultHandling(
        this, [this, failFuture, notificationHandler = caller.notificationHandler](
                  const Ptr<ApiErrorEventArgs>& given) { ErrorHandling(given, failFuture, notificationHandler); });
    if (caller.errorHandler) {
        // A caller's own handler gets the default handling as an argument and decides whether to
        // run it; the future is failed once it returns. Without such a handler, ErrorHandling is
        // given failFuture for that.
        caller.errorHandler(args, defaultHandling);
        caller.fail(ApiResponseException(args->Error, true));
    } else {
        defaultHandling(args);
    }
}

// The session's tokens

void NetworkManager::SetStoredAuthorization(const Ptr<ApiRequestEventArgs>& args) {
    if (const std::string token = m_UserAuth.AuthToken(); !token.empty()) {
        args->Request->SetHeader("Authorization", "Bearer " + token);
    }
}

void NetworkManager::SetSessionHeaders(const Ptr<ApiRequestEventArgs>& args) {
    if (const std::string token = m_UserAuth.UserToken(); !token.empty()) {
        args->Request->SetHeader("User-Token", token);
    }
    SetClientHeaders(*args->Request);
}

void NetworkManager::SetClientHeaders(ApiRequest& request) const {
    request.SetHeader("lang", std::to_string(LanguageUtility::GetLanguageNum()));
    if (m_FixedDataVersion > 0) {
        request.SetHeader("Fixed-Data-Version", std::to_string(m_FixedDataVersion));
    }
}

void NetworkManager::KeepFirstTokens(const Ptr<ApiResponseEventArgs>& args) {
    // A callback of this very response may have reset the account.
    if (!m_Handler) {
        return;
    }
    // Each token is stored while its slot is empty, so a later answer does not replace it;
    // SwitchAccount does that for a login.
    if (m_UserAuth.AuthToken().empty() && m_Handler->IsAuthenticated()) {
        m_UserAuth.SetAuthToken(m_Handler->AccessToken);
    }
    if (auto userToken = args->Response->Headers.First("user-token"); userToken && m_UserAuth.UserToken().empty()) {
        m_UserAuth.SetUserToken(std::move(userToken));
    }
    // One token alone is not enough: the key stays until both are stored, so that a resend can
    // still reach the same account.
    if (!m_UserAuth.AuthToken().empty() && !m_UserAuth.UserToken().empty() &&
        SaveData::IsData(SaveData::Key::RegistrationIdempotencyKey)) {
        SaveData::DeleteKey(SaveData::Key::RegistrationIdempotencyKey);
    }
}

/// A login takes the place of the global handlers that would send the old tokens and store the new ones.
void NetworkManager::PrepareLogin(ApiBase& loginApi) {
    // Success callbacks get the decoded model without the headers, so the response is passed to
    // them through this slot, which OnResponse must fill first.
    const auto latest = std::make_shared<Ptr<ApiResponse>>();
    loginApi.OnBeforeSend.Add(this, [this](const Ptr<ApiRequestEventArgs>& args) {
        args->PreventGlobal();
        SetClientHeaders(*args->Request);
    });
    loginApi.OnResponse.Add([latest](const Ptr<ApiResponseEventArgs>& args) {
        args->PreventGlobal();
        *latest = args->Response;
    });
    loginApi.ReplaceSuccessCallbacks(
        {this, [this, latest, callbacks = loginApi.SuccessCallbacks()](const Ptr<Model>& response) {
             // The account is switched before the login's own callbacks run, so they already find
             // the new one saved.
             SwitchAccount(*std::exchange(*latest, nullptr));
             callbacks(response);
         }});
}

void NetworkManager::SwitchAccount(const ApiResponse& loginResponse) {
    // The tokens and the host type are read before StartOver resets the saved data. A token
    // missing from the login answer falls back to the current one.
    std::string authToken = ApiHandler::AccessTokenOf(loginResponse).value_or(m_UserAuth.AuthToken());
    std::string userToken = loginResponse.Headers.First("user-token").value_or(m_UserAuth.UserToken());
    const NetworkHostType hostType = NetworkSettings::HostType();

    SaveData::StartOver();
    SaveData::SetString(SaveData::Key::AuthToken, "", std::move(authToken));
    SaveData::SetString(SaveData::Key::UserToken, "", std::move(userToken));
    // This is the one save.
    NetworkSettings::SetHostType(hostType);
}

} // namespace Velk
