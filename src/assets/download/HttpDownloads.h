#pragma once

#include "assets/download/DownloadMethod.h"
#include "engine/core/WorkerPool.h"
#include "engine/http/HttpTransfer.h"

namespace Nivora::FileDownload {

namespace WebRequestHelper {

/// Sends a GET with the downloader's certificate verifier. The body streams into `cachePath`, unless that is empty.
Ptr<HttpTransfer> SendRequest(const FileDownloader& downloader, std::string url, std::filesystem::path cachePath);
/// Stops the request, if there is one, and drops it.
void Abort(Ptr<HttpTransfer>& request);

} // namespace WebRequestHelper

/// Streams into a temporary file, and times out only while nothing arrives.
class WebRequestCacheFileDownload final : public DownloadMethod {
public:
    float GetProgress() const override;

private:
    enum class Phase {
        Preparing,
        Polling,
        Storing
    };

    void Start() override;
    bool Downloading() override;
    void Finish() override;

    void Send();
    void Poll();
    void Store() const;

    Phase m_Phase = Phase::Preparing;
    Ptr<Job<>> m_Preparation;
    Ptr<HttpTransfer> m_WebRequest;
    std::filesystem::path m_FullFilePath;
    std::filesystem::path m_TempCachePath;
    int64_t m_LastBytes = 0;
};

/// Holds the whole body in memory, reports no progress, and must be done within the time-out.
class WWWCacheFileDownload final : public DownloadMethod {
private:
    void Start() override;
    bool Downloading() override;
    void Finish() override { WebRequestHelper::Abort(m_Www); }

    Ptr<HttpTransfer> m_Www;
};

} // namespace Nivora::FileDownload
