#pragma once

#include "engine/http/Url.h"
#include "framework/core/Singleton.h"
#include "framework/futures/Future.h"
#include "net/api/Api.h"
#include "net/session/UserAuth.h"

namespace Nivora::Net {
class ApiHandler;
class ApiOptions;
} // namespace Nivora::Net

namespace Velk {

class SubNotificationPollingService;
class SubNotificationQueue;

/// The game's one way to call the server. It keeps the session, and turns failures into dialogs.
///
///     const auto api = Make<BootAppAgeApi>();
///     api->Param->Year = 2001;
///     const auto answer = NetworkManager::I()->Request(api, true);
///     co_await answer;
class NetworkManager : public Singleton<NetworkManager> {
public:
    /// Takes a notification in place of its dialog.
    using NotificationHandler = Action<Ptr<Net::ApiError>>;
    using ErrorCallback = Action<Ptr<Net::ApiErrorEventArgs>>;
    /// Takes a server error together with the default handling. It must run that, or else call DequeueRequest.
    using ErrorHandler = Action<Ptr<Net::ApiErrorEventArgs>, ErrorCallback>;

    static constexpr const char* RESPONSE_HEADER_SERVER_TIME = "x-server-time";
    static constexpr int DEFAULT_TIME_OUT_SECONDS = 10;

    /// The future succeeds once the response is merged into the registry. A server error fails it with an
    /// ApiResponseException, unless the player is led back to the title: then, as after an ignored error, it stays
    /// open. `useLock` locks the UI while the request is out; a `timeOut` below 1 means the default.
    template <class TApi>
    Ptr<Future<Ptr<typename TApi::Response>>> Request(const Ptr<TApi>& api, bool useLock = true,
                                                      NotificationHandler notificationHandler = {}, int timeOut = -1,
                                                      ErrorHandler errorHandler = {}) {
        using Response = typename TApi::Response;
        const auto future = Make<Future<Ptr<Response>>>();
        Send(api, useLock, timeOut,
             {.succeed = [future](const Ptr<Model>& response) { future->Success(response.Cast<Response>()); },
              .fail = [future](const Error& error) { future->Fail(error); },
              .notificationHandler = std::move(notificationHandler),
              .errorHandler = std::move(errorHandler)});
        return future;
    }

    /// Logs in to another account. Success wipes the local store and keeps the answer's tokens, in one save; until
    /// then the old account stays as it is.
    template <class TApi>
    auto LoginRequest(const Ptr<TApi>& loginApi, bool useLock = true, NotificationHandler notificationHandler = {},
                      int timeOut = -1) {
        PrepareLogin(*loginApi);
        return Request(loginApi, useLock, std::move(notificationHandler), timeOut);
    }

    /// Starts afresh with the stored tokens.
    void Initialize();
    /// Forgets the account: its tokens, its notices and the registry. Until the next Initialize, requests are not sent.
    void Clear();
    void AllCancel();

    const Url& BaseUri();
    bool IsAuthenticated() const;
    void SetFixedDataVersion(int version) { m_FixedDataVersion = version; }
    void GetNativeAsset();

    const Ptr<SubNotificationQueue>& GetSubNotificationQueue() const { return m_SubNotificationQueue; }
    bool IsEnabledSubNotificationPolling() const { return static_cast<bool>(m_SubNotificationPollingService); }
    void ActivateSubNotificationPollingService();
    void DeactivateSubNotificationPollingService();

    /// Whether the endpoint carries the stored token, if there is one, although it needs none.
    static bool IsForceAuthorizedApi(const Net::ApiBase& api);
    static bool IsNotificationErrorType(int type);
    /// Whether the error handling shows a dialog of its own for a server error of this type; the others only fail
    /// the request.
    /// A success whose body could not be decoded, as opposed to a server error or a fault of the client's own.
    static bool IsUnreadableAnswer(const Net::ApiExceptionEventArgs& args);
    static bool HasDialogOfItsOwn(int type);

    /// The default reaction to a server error. `comp` runs if the game goes on.
    void ErrorHandling(const Ptr<Net::ApiErrorEventArgs>& args, const Action<>& comp,
                       const NotificationHandler& notificationHandler);

    void OpenImpossibleRetryErrorDialog(std::string bodyText);
    void OpenNotificationDialog(std::string bodyText, Action<> ok);
    void OpenBackToTitleDialog(std::string bodyText);
    void OpenDataResetAndBackToTitleDialog(std::string bodyText);
    void OpenOutdatedVersionDialog(std::string bodyText);
    void OpenRetryableErrorDialog(std::string bodyText, std::string buttonText, Action<> act, bool isCancel);

    /// Before each send of a request that locks the UI.
    Action<Ptr<Net::ApiRequestEventArgs>> OnBeforeSend;
    /// After every success, once its caller has been served.
    Action<Ptr<Model>> OnSuccess;

protected:
    void Init() override;
    void OnRelease() override;

private:
    /// Where the outcome of a request goes.
    struct Caller {
        Net::ApiBase::SuccessCallback succeed;
        Action<Error> fail;
        NotificationHandler notificationHandler;
        ErrorHandler errorHandler;
    };

    void CreateHandler();
    void DropSession();

    void Send(const Ptr<Net::ApiBase>& api, bool useLock, int timeOut, const Caller& caller);
    void HoldInputLock(const Ptr<Net::ApiBase>& api);
    void ReleaseInputLock(const Weak<Net::ApiBase>& api);
    void ChooseManifestHeader(Net::ApiBase& api);
    void DeliverSuccess(const Ptr<Model>& response, const Caller& caller,
                        const Net::ApiBase::SuccessCallback& callbacks);
    void DeliverError(const Ptr<Net::ApiErrorEventArgs>& args, const Caller& caller);

    void PrepareLogin(Net::ApiBase& loginApi);
    void SwitchAccount(const Net::ApiResponse& loginResponse);

    void SetStoredAuthorization(const Ptr<Net::ApiRequestEventArgs>& args);
    void SetSessionHeaders(const Ptr<Net::ApiRequestEventArgs>& args);
    void SetClientHeaders(Net::ApiRequest& request) const;
    void KeepFirstTokens(const Ptr<Net::ApiResponseEventArgs>& args);
    void OfferRetry(const Ptr<Net::ApiTimeoutEventArgs>& args);
    void HandleException(const Ptr<Net::ApiExceptionEventArgs>& args);
    void OfferRetryOfUnreadableAnswer(const Ptr<Net::ApiExceptionEventArgs>& args);

    Handle<Net::ApiHandler> m_Handler;
    Ptr<Net::ApiOptions> m_Options;
    UserAuth m_UserAuth;
    std::optional<Url> m_BaseUri;
    Ptr<SubNotificationQueue> m_SubNotificationQueue;
    Handle<SubNotificationPollingService> m_SubNotificationPollingService;
    int m_FixedDataVersion = 0;
    /// The requests that hold a UI lock now, one each.
    std::unordered_set<Weak<Net::ApiBase>> m_LockHolders;
};

} // namespace Velk
