#include "net/api/ApiRequest.h"

#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/http/HttpTransfer.h"
#include "net/api/ApiLogger.h"
#include "net/api/ApiOptions.h"
#include "net/api/RequestTexts.h"

namespace Nivora::Net {
namespace {

constexpr int IDEMPOTENCY_KEY_LENGTH = 16;

} // namespace

HttpRequest MakeMsgPackRequest(HttpMethod method, std::string uri) {
    HttpRequest request{.method = method, .url = std::move(uri)};
    request.headers.Set("Accept", MsgPackFormatter::CONTENT_TYPE);
    request.headers.Set("Accept-Encoding", "gzip");
    request.headers.Set("User-Agent", UserAgent::Value());
    return request;
}

ApiRequest::ApiRequest(HttpMethod method, std::string uri, Bytes body, ApiOptions& options)
    : m_Http(MakeMsgPackRequest(method, std::move(uri))) {
    m_Http.connectTimeout = options.ConnectTimeout;
    m_Http.timeout = options.Timeout;
    m_Http.body = std::move(body);
    if (Uri().starts_with("https:")) {
        m_Http.verifier = options.CertificateVerifyer();
    }
    if (HasBody(method)) {
        SetHeader("Content-Type", MsgPackFormatter::CONTENT_TYPE);
        SetHeader("Idempotency-Key", RandomString::Generate(IDEMPOTENCY_KEY_LENGTH));
    }
}

void ApiRequest::SetHeader(std::string_view name, std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos) {
        // The value is left out, as it may be a token.
        const std::string refusal = Format("The header {0} of {1} holds a line break, and is not sent", name, Uri());
        EngineLog::Error("[ApiRequest] " + refusal);
        throw InvalidOperationException(refusal);
    }
    m_Http.headers.Set(name, value);
}

std::string ApiRequest::DumpHeaders() const {
    return ApiLogger::Describe(Headers());
}

void ApiRequest::Send(Action<Ptr<ApiResponse>> onResponse) {
    using namespace std::chrono;
    HttpTransfer::Send(m_Http, [request = Ptr<ApiRequest>(this), onResponse = std::move(onResponse),
                                start = steady_clock::now()](const Ptr<HttpTransfer>& transfer) {
        const auto elapsed = duration_cast<milliseconds>(steady_clock::now() - start);
        onResponse(Make<ApiResponse>(request, std::move(transfer->Response()), elapsed.count()));
    });
}

ApiResponse::ApiResponse(Ptr<ApiRequest> request, HttpResponse response, std::int64_t elapsedMilliseconds)
    : Request(std::move(request)), ElapsedMilliseconds(elapsedMilliseconds) {
    switch (response.outcome) {
    case HttpOutcome::Answered:
        StatusCode = response.statusCode;
        StatusMessage = std::move(response.statusMessage);
        Headers = std::move(response.headers);
        RawData = std::move(response.body);
        break;
    case HttpOutcome::Aborted:
        StatusCode = response.statusCode;
        StatusMessage = response.statusMessage.empty() ? "Aborted" : response.statusMessage;
        break;
    case HttpOutcome::TimedOut:
    case HttpOutcome::Failed:
        StatusMessage = "Timeout";
        break;
    }
}

ApiResponse::ApiResponse(Ptr<ApiRequest> request, int statusCode, Bytes body)
    : Request(std::move(request)), StatusCode(statusCode), StatusMessage("Mocked Response"), RawData(std::move(body)) {}

} // namespace Nivora::Net
