/*
 * Turns an endpoint into a queued HTTP request and sorts its answer into one outcome: success,
 * resend, ignored failure, timeout, server error or exception. Setup supplies the address, options
 * and queue that the other steps use. Request builds the message and queues it, Send puts it on
 * its way, and HandleResponse starts the routine that picks the outcome. Each attempt carries the
 * queue's turn, by which answers and handler decisions that come too late are dropped. Success and
 * ignored failures leave the queue by themselves, while the other failures wait for a handler to
 * dequeue or retry.
 */
#include "net/api/ApiHandler.h"

#include "data/record/RecordSchema.h"
#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/time/DateTime.h"
#include "net/api/ApiLogger.h"
#include "net/api/DataUnpacker.h"
#include "net/api/DebugBuild.h"
#include "net/api/HttpStatus.h"
#include "net/api/RequestTexts.h"

namespace Nivora::Net {
namespace {

/// The endpoint's callbacks, then the global ones unless a callback prevents that.
template <class T, class Args>
void Raise(const Action<Ptr<T>>& callbacks, const ApiHandler::GlobalEvent<T>& global, const Ptr<Args>& args) {
    callbacks(args);
    // Read only after the endpoint's callbacks have run, since they are the ones that may call
    // PreventGlobal.
    if (args->ExecuteGlobal) {
        global.Handlers()(args);
    }
    // The same arguments serve the next event, which must start with its global list enabled. A
    // callback that throws skips this line.
    args->ResetFlags();
}

/// Throws as the decoder does when the answer lacks a member that the endpoint's success reads.
void RequireSuccessMembers(const ApiBase& api, const Velk::Model* response) {
    const Velk::RecordSchema& schema = api.ResponseSchema();
    for (const std::string_view name : api.SuccessMembers()) {
        const Velk::RecordField* field = schema.FindField(name);
        if (!field) {
            // A name the schema doesn't know is a mistake in the endpoint, not in the answer,
            // hence the different exception.
            throw InvalidOperationException(schema.Name() + " has no member " + std::string(name) + " to read");
        }
        // A null record fails on the first required member; an endpoint that requires none accepts
        // it.
        if (!response || field->type->IsAbsent(field->In(*response))) {
            throw FormatException(schema.Name() + "." + std::string(name) + " is missing");
        }
    }
}

} // namespace

// Starts over with a new queue and without interceptors, so interceptors have to be added after
// this call. Null options mean the defaults.
Handle<ApiHandler> ApiHandler::Setup(Url baseUri, std::string accessToken, Ptr<ApiOptions> givenOptions) {
    BaseUri = std::move(baseUri);
    AccessToken = std::move(accessToken);
    options = givenOptions ? givenOptions : Make<ApiOptions>();
    requestQueue = ApiRequestQueue(options->ConcurrentRequestLimit, options->MaxRequests, options->MaxRetryCount);
    RequestInterceptors.clear();
    return this;
}

void ApiHandler::Request(const Ptr<ApiBase>& api) {
    // The request is built now, not when its turn comes. Later changes to the endpoint's
    // parameters don't reach it, and a resend uses the same request object.
    requestQueue.Enqueue({this, [this, api, request = BuildRequest(*api)] { Send(api, request); }});
}

void ApiHandler::ResetQueue() {
    // Stopped before the queue is emptied, so that a routine waiting to resend can't wake up and
    // act on the new queue.
    currentRoutine.Stop();
    requestQueue.Reset();
}

// Sending

Ptr<ApiRequest> ApiHandler::BuildRequest(const ApiBase& api) {
    Url uri = BaseUri;
    uri.path = api.Path;
    Bytes body;
    // The parameters travel once: in the body for methods that have one, otherwise in the query
    // string.
    if (HasBody(api.Method)) {
        body = options->Serializer()->Serialize(api.RequestRecord());
    } else {
        uri.query = QueryBuilder::Build(api.RequestRecord());
    }
    return Make<ApiRequest>(api.Method, uri.ToString(), std::move(body), *options);
}

void ApiHandler::Send(const Ptr<ApiBase>& api, const Ptr<ApiRequest>& request) {
    // Noted before any callback runs, so the answer is measured against the turn in which this
    // attempt began.
    const std::uint64_t turn = requestQueue.Turn();
    try {
        SetSendHeaders(*api, *request);
        const auto args = Make<ApiRequestEventArgs>();
        args->Request = request;
        Raise(api->OnBeforeSend, OnBeforeSendGlobal, args);
        options->Logger()->LogRequest(*api, *request, *options->Serializer());

        // A mocked answer takes the same path as a real one, and nothing is sent.
        if (const Ptr<ApiResponse> mocked = Intercept(request)) {
            HandleResponse({api, mocked, turn});
            return;
        }
        request->Send(
            {this, [this, api, turn](const Ptr<ApiResponse>& response) { HandleResponse({api, response, turn}); }});
    } catch (...) {
        // A missing header value or a throwing callback ends here too. No answer exists, so the
        // handlers get an empty response with status 0 instead of null.
        FailWithException({api, Make<ApiResponse>(request, HttpResponse{}, 0), turn}, Error::Current());
    }
}

// Headers are set at each send and not when the request is built. A request that waited in the
// queue thus carries the token that an earlier success has brought.
void ApiHandler::SetSendHeaders(const ApiBase& api, ApiRequest& request) const {
    if (api.Authorize) {
        ValidateAndSetHeader(request, "Authorization", "Bearer " + AccessToken);
    }
    if (api.CheckAssetBundleManifest) {
        ValidateAndSetHeader(request, "AssetBundle-Manifest", AssetBundleManifest);
    }
    // A first send has no such header; a request on its second resend carries "2".
    if (requestQueue.RetryCount() > 0) {
        request.SetHeader("Retry-Count", std::to_string(requestQueue.RetryCount()));
    }
}

void ApiHandler::ValidateAndSetHeader(ApiRequest& request, const std::string& name, const std::string& value) {
    if (value.empty()) {
        // Caught in Send, so the request fails as an exception without being sent.
        throw ArgumentException(name + " cannot be null or empty!");
    }
    request.SetHeader(name, value);
}

Ptr<ApiResponse> ApiHandler::Intercept(const Ptr<ApiRequest>& request) {
    // Other builds compile the loop out, and their requests always go to the server.
    if constexpr (IS_DEBUG_BUILD) {
        for (const Ptr<RequestInterceptor>& interceptor : RequestInterceptors) {
            if (const std::optional<ApiResponseMock> mock = interceptor->Intercept(*request)) {
                // The first interceptor with a mock wins. Its error is serialized so that
                // ResolveFailure can unpack it like a server's.
                return Make<ApiResponse>(request, mock->StatusCode,
                                         options->ErrorSerializer()->Serialize(*mock->ApiError));
            }
        }
    }
    return nullptr;
}

// Sorting answers

void ApiHandler::HandleResponse(const Attempt& attempt) {
    // The queue has moved on since this attempt was sent, so its answer must not touch the request
    // that is current now.
    if (!IsCurrent(attempt.turn)) {
        return;
    }
    const RoutineHandle started = StartRoutine(ResponseRoutine(attempt));
    // A routine that ended at once may have started the next request's.
    if (started.IsRunning()) {
        // Kept so that ResetQueue can stop it, for example during the wait before a resend.
        currentRoutine = started;
    }
}

// Takes the attempt by value, as the routine may outlive the caller's copy. Whatever logging,
// unpacking or a success callback throws becomes the exception outcome.
Routine ApiHandler::ResponseRoutine(Attempt attempt) {
    Error exception;
    try {
        options->Logger()->LogResponse(*attempt.api, *attempt.response, *options->Serializer());
        co_await Resolve(attempt);
    } catch (...) {
        exception = Error::Current();
    }
    if (exception) {
        FailWithException(attempt, exception);
    }
}

// The order of the tests decides. Resends come before IgnoreError, so even a request whose failure
// may be ignored is first tried again while the queue allows it. A 429 without a retry-after
// header isn't resent here and counts as an ordinary failure.
Routine ApiHandler::Resolve(Attempt attempt) {
    const ApiResponse& response = *attempt.response;
    const bool mayResend = requestQueue.IsRetryable();
    if (response.IsSuccess()) {
        co_await ResolveSuccess(attempt);
    } else if (mayResend && response.StatusCode == HttpStatus::TOO_MANY_REQUESTS &&
               response.Headers.First("retry-after")) {
        // The request stays at the head during the wait, and no event is raised for this attempt.
        co_await WaitSeconds(static_cast<float>(ParseRetryAfter(response)));
        requestQueue.RetryCurrent();
    } else if (mayResend && response.StatusCode == HttpStatus::BAD_GATEWAY) {
        requestQueue.RetryCurrent();
    } else if (attempt.api->IgnoreError) {
        IgnoreFailure(attempt);
    } else if (response.IsTimeout() && OnTimeoutGlobal.Handlers()) {
        // Chosen only if a global timeout handler exists, since endpoints have no timeout
        // callbacks of their own; otherwise a timeout is resolved like other failures.
        FailWithTimeout(attempt);
    } else {
        co_await ResolveFailure(attempt);
    }
}

Routine ApiHandler::ResolveSuccess(Attempt attempt) {
    const auto unpacker =
        Make<DataUnpackerBase>(options->Serializer(), attempt.api->ResponseSchema(), attempt.response);
    co_await unpacker;
    if (!unpacker->IsSuccess()) {
        unpacker->Exception().Rethrow();
    }
    // Checked before Succeed, so an incomplete answer neither reaches the success callbacks nor
    // replaces the access token.
    RequireSuccessMembers(*attempt.api, unpacker->Record().Get());
    Succeed(attempt, unpacker->Record());
}

Routine ApiHandler::ResolveFailure(Attempt attempt) {
    const auto unpacker = Make<DataUnpacker<ApiError>>(options->ErrorSerializer(), attempt.response);
    co_await unpacker;
    if (!unpacker->IsSuccess()) {
        unpacker->Exception().Rethrow();
    }
    // A body that unpacks to nothing still gives the handlers an error object to read.
    const Ptr<ApiError> error = unpacker->Data() ? unpacker->Data() : ApiError::Empty();
    // Only this status leads to the OnError events. Others are thrown, and ResponseRoutine turns
    // them into the exception outcome with the server's error inside.
    if (attempt.response->StatusCode != HttpStatus::SERVER_ERROR) {
        throw ApiResponseException(error);
    }
    const std::vector<std::int32_t>& resent = attempt.api->ResentErrorTypes;
    if (requestQueue.IsRetryable() && std::ranges::find(resent, error->Type) != resent.end()) {
        // Returns without raising an event, so the response, error and completion handlers hear
        // only of the last attempt.
        requestQueue.RetryCurrent();
        co_return;
    }
    FailWithError(attempt, error);
}

// Reads both forms of the header, a number of seconds or an HTTP date. Text that is neither gives
// 0, and a date already past gives a negative number.
int ApiHandler::ParseRetryAfter(const ApiResponse& response) {
    const std::string text = response.Headers.First("retry-after").value_or("");
    if (const std::optional<int> seconds = Strings::ParseInt(text)) {
        return *seconds;
    }
    if (const std::optional<std::int64_t> date = ParseHttpDate(text)) {
        // The date is in seconds and the clock in milliseconds: date 1000 and clock 909600 leave
        // 90.4, which rounds to 90.
        const double seconds =
            static_cast<double>(*date) - static_cast<double>(DateTime::UtcNow().ToUnixMilliseconds()) / 1000;
        // Clamped first, because converting a double beyond the range of int is undefined.
        return static_cast<int>(std::clamp<double>(std::nearbyint(seconds), INT32_MIN, INT32_MAX));
    }
    return 0;
}

std::optional<std::string> ApiHandler::AccessTokenOf(const ApiResponse& response) {
    const std::optional<std::string> header = response.Headers.First("authorization");
    return header ? std::optional(Strings::Replace(*header, "Bearer ", "")) : std::nullopt;
}

void ApiHandler::SetAccessTokenIfExists(const ApiResponse& response) {
    // An answer without the header leaves the present token in place.
    AccessToken = AccessTokenOf(response).value_or(AccessToken);
}

// Outcomes

Action<> ApiHandler::WhileCurrent(const Attempt& attempt, void (ApiRequestQueue::*step)()) {
    // Wraps a queue step so that it does nothing once the attempt's turn is over. A handler may
    // keep the arguments and decide much later, when another request is at the head.
    return {this, [this, turn = attempt.turn, step] {
                if (IsCurrent(turn)) {
                    (requestQueue.*step)();
                }
            }};
}

// The type of the arguments decides which ways on they offer: a server error gets only Dequeue,
// timeouts and exceptions also Retry, and a plain response neither.
template <class Args>
Ptr<Args> ApiHandler::MakeArgs(const Attempt& attempt) {
    const auto args = Make<Args>();
    args->Response = attempt.response;
    if constexpr (std::derived_from<Args, ApiHeldEventArgs>) {
        args->Dequeue = WhileCurrent(attempt, &ApiRequestQueue::DequeueCurrent);
    }
    if constexpr (std::derived_from<Args, ApiRetryableEventArgs>) {
        args->RetryCount = requestQueue.RetryCount();
        args->Retry = WhileCurrent(attempt, &ApiRequestQueue::RetryCurrent);
    }
    return args;
}

// The token is stored first, so that requests sent from the callbacks already use it. Dequeuing
// comes last, after all callbacks, and is skipped if one of them has moved the queue on.
void ApiHandler::Succeed(const Attempt& attempt, const Ptr<Velk::Model>& data) {
    SetAccessTokenIfExists(*attempt.response);
    const auto args = MakeArgs<ApiResponseEventArgs>(attempt);
    Raise(attempt.api->OnResponse, OnResponseGlobal, args);
    // Fetched after OnResponse has run, so success callbacks added there are still called.
    attempt.api->SuccessCallbacks()(data);
    Raise(attempt.api->OnComplete, OnCompleteGlobal, args);
    WhileCurrent(attempt, &ApiRequestQueue::DequeueCurrent)();
}

// The body isn't unpacked and no error event is raised; the queue goes on without a handler's
// help.
void ApiHandler::IgnoreFailure(const Attempt& attempt) {
    const auto args = MakeArgs<ApiResponseEventArgs>(attempt);
    Raise(attempt.api->OnResponse, OnResponseGlobal, args);
    Raise(attempt.api->OnComplete, OnCompleteGlobal, args);
    WhileCurrent(attempt, &ApiRequestQueue::DequeueCurrent)();
}

// Doesn't dequeue: the request stays at the head until a handler calls DequeueRequest on the
// arguments.
void ApiHandler::FailWithError(const Attempt& attempt, const Ptr<ApiError>& error) {
    const auto args = MakeArgs<ApiErrorEventArgs>(attempt);
    args->Error = error;
    Raise(attempt.api->OnResponse, OnResponseGlobal, args);
    Raise(attempt.api->OnError, OnErrorGlobal, args);
    Raise(attempt.api->OnComplete, OnCompleteGlobal, args);
}

void ApiHandler::FailWithTimeout(const Attempt& attempt) {
    const auto args = MakeArgs<ApiTimeoutEventArgs>(attempt);
    Raise(attempt.api->OnResponse, OnResponseGlobal, args);
    // With no endpoint list there is nobody to prevent the global one.
    Raise({}, OnTimeoutGlobal, args);
    Raise(attempt.api->OnComplete, OnCompleteGlobal, args);
}

/// The last resort, so each event runs whatever the one before it has thrown.
void ApiHandler::FailWithException(const Attempt& attempt, const Error& exception) {
    const auto args = MakeArgs<ApiExceptionEventArgs>(attempt);
    args->Exception = exception;
    // Decided before any handler runs, as handlers may change these lists.
    const bool isHandled = attempt.api->OnException || OnExceptionGlobal.Handlers();
    RunLogged(this, [&] { Raise(attempt.api->OnResponse, OnResponseGlobal, args); });
    // If a callback threw, Raise didn't get to its own reset, and an earlier PreventGlobal would
    // silence the next event's global handlers.
    args->ResetFlags();
    RunLogged(this, [&] { Raise(attempt.api->OnException, OnExceptionGlobal, args); });
    args->ResetFlags();
    RunLogged(this, [&] { Raise(attempt.api->OnComplete, OnCompleteGlobal, args); });
    // With nobody listening for exceptions, the log is where the failure still shows.
    if (!isHandled) {
        EngineLog::Exception(exception, this);
    }
}

} // namespace Nivora::Net
