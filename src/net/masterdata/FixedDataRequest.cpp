/*
 * Downloads one kind of master data and holds either its body or the error it ended with. Start
 * sends, Receive sorts the answer, and a failure goes through Retry to the handler, whose
 * continuation leads back to Start or on to GiveUp. Setting m_IsCompleted ends the wait, whether
 * by a body, by giving up or by disposal.
 */
#include "net/masterdata/FixedDataRequest.h"

#include "net/api/RequestTexts.h"
#include "net/session/NetworkSettings.h"
#include "net/session/SslVerifyer.h"
#include "net/store/LanguageUtility.h"

namespace Velk {
namespace {

/// Failures without a network are not counted.
constexpr int MAX_COUNTED_RETRIES = 5;

} // namespace

FixedDataRequest::FixedDataRequest(bool isPC, Ptr<FixedDataHashModel> hashModel)
    : m_IsPC(isPC), m_HashModel(std::move(hashModel)) {}

void FixedDataRequest::Start() {
    if (!m_Disposed) {
        m_Request = HttpTransfer::Send(BuildRequest(), {this, &FixedDataRequest::Receive});
    }
}

HttpRequest FixedDataRequest::BuildRequest() const {
    const auto api = Make<DataLoadApi>();
    api->Param->DataType = m_HashModel->Type;
    api->Param->IsPc = m_IsPC;

    const std::string address = NetworkSettings::GetHosts().GetProductionFixedDataBaseUrl() + api->Path;
    HttpRequest request = Net::MakeMsgPackRequest(api->Method, address + "?" + Net::QueryBuilder::Build(*api->Param));
    request.connectTimeout = request.timeout = Timeout;
    request.verifier = std::make_shared<SslVerifyer>();
    request.headers.Set("lang", std::to_string(LanguageUtility::GetLanguageNum()));
    return request;
}

void FixedDataRequest::Receive(const Ptr<HttpTransfer>& transfer) {
    if (m_Disposed) {
        return;
    }
    HttpResponse& response = transfer->Response();
    if (response.IsSuccess()) {
        m_Data = std::make_shared<Bytes>(std::move(response.body));
        m_IsCompleted = true;
    } else if (response.outcome == HttpOutcome::Answered) {
        Retry(IoException("WebRequest Download Error: " + response.statusMessage));
    } else {
        Retry(IoException("WebRequest Timeout"));
    }
}

void FixedDataRequest::Retry(const Error& error) {
    // With a network present, the first send and five retries make six sends, and the sixth
    // failure gives up. A failure offline leaves the count alone, but it too ends the request once
    // the count is at 5.
    if (m_RetryCount >= MAX_COUNTED_RETRIES || !m_Retry) {
        return GiveUp(error);
    }
    if (IsNetworkReachable()) {
        ++m_RetryCount;
    }
    // After Dispose, a continuation called with true sends nothing, since Start checks the flag.
    m_Retry({this, [this, error](bool again) { again ? Start() : GiveUp(error); }}, error);
}

void FixedDataRequest::GiveUp(const Error& error) {
    m_Error = error;
    m_IsCompleted = true;
}

void FixedDataRequest::Dispose() {
    // The flag comes before Abort, so a callback from the aborted transfer finds it set and
    // Receive returns.
    m_Disposed = true;
    m_IsCompleted = true;
    if (m_Request) {
        m_Request->Abort();
    }
}

std::shared_ptr<const Bytes> FixedDataRequest::Get() const {
    if (m_Data) {
        return m_Data;
    }
    if (m_Error) {
        m_Error.Rethrow();
    }
    throw InvalidOperationException(m_Disposed ? "The download is disposed." : "The download has not ended yet.");
}

} // namespace Velk
