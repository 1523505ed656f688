#pragma once

#include "engine/core/Action.h"
#include "engine/http/HttpMessages.h"

namespace Nivora::Net {

class ApiOptions;
struct ApiResponse;

/// One HTTP request to the API. A resend sends the same object, and so the same idempotency key.
class ApiRequest : public Object {
public:
    ApiRequest(HttpMethod method, std::string uri, Bytes body, ApiOptions& options);

    HttpMethod Method() const { return m_Http.method; }
    const std::string& Uri() const { return m_Http.url; }
    const Bytes& RawData() const { return m_Http.body; }
    const HttpHeaders& Headers() const { return m_Http.headers; }

    /// A value that holds a line break, as a damaged stored token could, never reaches the transfer: it is logged
    /// by the header's name, and the request fails as a fault of the client's own.
    void SetHeader(std::string_view name, std::string_view value);
    void RemoveHeader(std::string_view name) { m_Http.headers.Remove(name); }
    /// For the log, with the tokens masked.
    std::string DumpHeaders() const;

    void Send(Action<Ptr<ApiResponse>> onResponse);

private:
    HttpRequest m_Http;
};

struct ApiResponse : Object {
    ApiResponse(Ptr<ApiRequest> request, HttpResponse response, std::int64_t elapsedMilliseconds);
    /// A made-up response.
    ApiResponse(Ptr<ApiRequest> request, int statusCode, Bytes body);

    bool IsSuccess() const { return HttpResponse::IsSuccessStatus(StatusCode); }
    /// True whenever no whole answer arrived, for whatever reason.
    bool IsTimeout() const { return StatusCode == 0; }

    Ptr<ApiRequest> Request;
    int StatusCode = 0;
    std::string StatusMessage;
    Bytes RawData;
    std::int64_t ElapsedMilliseconds = 0;
    HttpHeaders Headers;
};

/// A request with the headers that all of the API's servers expect.
HttpRequest MakeMsgPackRequest(HttpMethod method, std::string uri);

} // namespace Nivora::Net
