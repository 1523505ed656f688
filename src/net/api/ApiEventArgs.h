#pragma once

#include "net/api/ApiError.h"
#include "net/api/ApiRequest.h"

namespace Nivora::Net {

/// One object serves all the events of an outcome.
struct ApiEventArgs : Object {
    bool ExecuteGlobal = true;

    /// From an endpoint's callback: keeps the handler's global list from running, for this event only.
    void PreventGlobal() { ExecuteGlobal = false; }
    virtual void ResetFlags() { ExecuteGlobal = true; }
};

struct ApiRequestEventArgs : ApiEventArgs {
    Ptr<ApiRequest> Request;
};

struct ApiResponseEventArgs : ApiEventArgs {
    Ptr<ApiResponse> Response;
};

/// An outcome that leaves its request at the head of the queue until a handler says how to go on. Each way on
/// works once, and only while that request is still the head.
struct ApiHeldEventArgs : ApiResponseEventArgs {
    Action<> Dequeue;

    void DequeueRequest() { std::exchange(Dequeue, {})(); }
};

struct ApiErrorEventArgs : ApiHeldEventArgs {
    Ptr<ApiError> Error;
};

struct ApiRetryableEventArgs : ApiHeldEventArgs {
    /// How often the request has been resent so far.
    int RetryCount = 0;
    Action<> Retry;

    void RetryRequest() { std::exchange(Retry, {})(); }
};

struct ApiExceptionEventArgs : ApiRetryableEventArgs {
    Engine::Error Exception;
};

struct ApiTimeoutEventArgs : ApiRetryableEventArgs {};

} // namespace Nivora::Net
