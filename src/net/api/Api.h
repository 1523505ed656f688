#pragma once

#include "data/record/Model.h"
#include "net/api/ApiEventArgs.h"

namespace Nivora::Net {

/// An endpoint apart from its record types. One object serves one request, as sending adds to its callbacks.
class ApiBase : public Object {
public:
    HttpMethod Method = HttpMethod::Get;
    std::string Path;
    /// Sends the bearer token.
    bool Authorize = false;
    /// Sends the hash of the asset-bundle manifest.
    bool CheckAssetBundleManifest = false;
    /// A status other than success ends the request quietly, and leaves its future open.
    bool IgnoreError = false;
    /// Server errors of these types are sent again as a 502 is, the same request with its key, while the queue
    /// allows resends; the last goes on to the callbacks. For a request whose loss the player would feel.
    std::vector<std::int32_t> ResentErrorTypes;

    /// Before every send and resend.
    Action<Ptr<ApiRequestEventArgs>> OnBeforeSend;
    /// The first step of every outcome.
    Action<Ptr<ApiResponseEventArgs>> OnResponse;
    /// A server error with status 422.
    Action<Ptr<ApiErrorEventArgs>> OnError;
    /// Any other failure.
    Action<Ptr<ApiExceptionEventArgs>> OnException;
    /// The last step of every outcome.
    Action<Ptr<ApiResponseEventArgs>> OnComplete;

    using SuccessCallback = Action<Ptr<Velk::Model>>;

    virtual const Velk::Model& RequestRecord() const = 0;
    virtual const Velk::RecordSchema& ResponseSchema() const = 0;
    /// The members of the response that a success reads; an answer without one of them fails as unreadable.
    virtual std::span<const std::string_view> SuccessMembers() const { return {}; }
    /// The callbacks that OnSuccess holds now.
    virtual SuccessCallback SuccessCallbacks() const = 0;
    virtual void ReplaceSuccessCallbacks(SuccessCallback callback) = 0;
};

template <class TRequestData, class TResponseData>
class Api : public ApiBase {
public:
    using Response = TResponseData;

    Ptr<TRequestData> Param = Make<TRequestData>();
    Action<Ptr<TResponseData>> OnSuccess;

    const Velk::Model& RequestRecord() const final { return *Param; }
    const Velk::RecordSchema& ResponseSchema() const final { return Velk::SchemaOf<TResponseData>(); }

    SuccessCallback SuccessCallbacks() const final {
        return [callbacks = OnSuccess](const Ptr<Velk::Model>& response) { callbacks(response.Cast<TResponseData>()); };
    }
    void ReplaceSuccessCallbacks(SuccessCallback callback) final {
        OnSuccess = [callback](const Ptr<TResponseData>& response) { callback(response); };
    }
};

} // namespace Nivora::Net
