#pragma once

#include "engine/http/Url.h"
#include "engine/scene/Component.h"
#include "net/api/Api.h"
#include "net/api/ApiOptions.h"
#include "net/api/ApiRequestQueue.h"
#include "net/api/RequestInterceptor.h"

#include <mutex>

namespace Nivora::Net {

/// The request pipeline: queues endpoints, sends one at a time, resends on 429 and 502, and sorts each answer into
/// an outcome. After a server error, an exception or a time-out the request stays at the head of the queue until
/// a handler retries or dequeues it. What is thrown while sending or during an outcome becomes the exception outcome.
class ApiHandler : public Component {
public:
    template <class T>
    using EventDelegate = Action<Ptr<T>>;

    /// Runs after an endpoint's own callbacks, for every endpoint. Any thread may add and remove.
    template <class T>
    class GlobalEvent {
    public:
        void Add(const EventDelegate<T>& handler) {
            const std::scoped_lock lock(m_Mutex);
            m_Handlers.Add(handler);
        }
        void Remove(const EventDelegate<T>& handler) {
            const std::scoped_lock lock(m_Mutex);
            m_Handlers.Remove(handler);
        }
        EventDelegate<T> Handlers() const {
            const std::scoped_lock lock(m_Mutex);
            return m_Handlers;
        }

    private:
        mutable std::mutex m_Mutex;
        EventDelegate<T> m_Handlers;
    };

    Handle<ApiHandler> Setup(Url baseUri, std::string accessToken, Ptr<ApiOptions> givenOptions = {});

    /// Builds the request at once, with the options' time-outs of this moment, and queues it.
    void Request(const Ptr<ApiBase>& api);
    /// Drops every request. The answer to one in flight is ignored when it comes.
    void ResetQueue();
    void Destroy() { ResetQueue(); }

    bool IsAuthenticated() const { return !AccessToken.empty(); }
    void SetAccessTokenIfExists(const ApiResponse& response);

    /// The token in the response's "authorization" header.
    static std::optional<std::string> AccessTokenOf(const ApiResponse& response);
    /// Throws ArgumentException for an empty value.
    static void ValidateAndSetHeader(ApiRequest& request, const std::string& name, const std::string& value);
    /// The seconds that "retry-after" asks to wait.
    static int ParseRetryAfter(const ApiResponse& response);

    Url BaseUri;
    std::string AccessToken;
    std::string AssetBundleManifest;
    std::vector<Ptr<RequestInterceptor>> RequestInterceptors;

    GlobalEvent<ApiRequestEventArgs> OnBeforeSendGlobal;
    GlobalEvent<ApiResponseEventArgs> OnResponseGlobal;
    GlobalEvent<ApiTimeoutEventArgs> OnTimeoutGlobal;
    GlobalEvent<ApiErrorEventArgs> OnErrorGlobal;
    GlobalEvent<ApiExceptionEventArgs> OnExceptionGlobal;
    GlobalEvent<ApiResponseEventArgs> OnCompleteGlobal;

private:
    /// One send of a request, with its answer once there is one.
    struct Attempt {
        Ptr<ApiBase> api;
        Ptr<ApiResponse> response;
        std::uint64_t turn = 0;
    };

    Ptr<ApiRequest> BuildRequest(const ApiBase& api);
    void Send(const Ptr<ApiBase>& api, const Ptr<ApiRequest>& request);
    void SetSendHeaders(const ApiBase& api, ApiRequest& request) const;
    Ptr<ApiResponse> Intercept(const Ptr<ApiRequest>& request);

    void HandleResponse(const Attempt& attempt);
    Routine ResponseRoutine(Attempt attempt);
    Routine Resolve(Attempt attempt);
    Routine ResolveSuccess(Attempt attempt);
    Routine ResolveFailure(Attempt attempt);

    void Succeed(const Attempt& attempt, const Ptr<Velk::Model>& data);
    void IgnoreFailure(const Attempt& attempt);
    void FailWithError(const Attempt& attempt, const Ptr<ApiError>& error);
    void FailWithTimeout(const Attempt& attempt);
    void FailWithException(const Attempt& attempt, const Error& exception);

    template <class Args>
    Ptr<Args> MakeArgs(const Attempt& attempt);
    /// The step of the queue, unless by then the queue has moved on from the attempt.
    Action<> WhileCurrent(const Attempt& attempt, void (ApiRequestQueue::*step)());
    bool IsCurrent(std::uint64_t turn) const { return turn == requestQueue.Turn(); }

    Ptr<ApiOptions> options;
    ApiRequestQueue requestQueue;
    RoutineHandle currentRoutine;
};

} // namespace Nivora::Net
