/*
 * Brings files into the cache over HTTP in two ways, both driven by repeated calls to Downloading,
 * which returns true while work remains and false once the file is in place. The streaming way
 * prepares on a worker, polls the transfer and then moves its temporary file into the cache. The
 * in-memory way prepares directly in Start and writes the body when the transfer is done. Both
 * report failure by throwing, and Finish stops a transfer that is still held.
 */
#include "assets/download/HttpDownloads.h"

#include "assets/download/DownloadExceptions.h"
#include "assets/download/FileDownloader.h"
#include "engine/core/storage/Files.h"
#include "engine/http/Url.h"

namespace Nivora::FileDownload {

Ptr<DownloadMethod> DownloadMethod::WebRequestCacheFileDownload() {
    return Make<FileDownload::WebRequestCacheFileDownload>();
}

Ptr<DownloadMethod> DownloadMethod::WWWCacheFileDownload() {
    return Make<FileDownload::WWWCacheFileDownload>();
}

Ptr<HttpTransfer> WebRequestHelper::SendRequest(const FileDownloader& downloader, std::string url,
                                                std::filesystem::path cachePath) {
    HttpRequest request;
    request.url = std::move(url);
    request.downloadPath = std::move(cachePath);
    request.verifier = downloader.Config().CertificateHandler;
    return HttpTransfer::Send(std::move(request));
}

// The caller's pointer is emptied before the transfer is aborted, so a second call does nothing.
void WebRequestHelper::Abort(Ptr<HttpTransfer>& request) {
    if (request)
        std::exchange(request, nullptr)->Abort();
}

float WebRequestCacheFileDownload::GetProgress() const {
    // Poll has dropped the transfer by now, so without this case the progress would fall back to 0
    // at the end.
    if (m_Phase == Phase::Storing)
        return 1;
    return m_WebRequest ? m_WebRequest->Progress() : 0;
}

void WebRequestCacheFileDownload::Start() {
    m_Phase = Phase::Preparing;
    m_FullFilePath = GetCreateFilePath();
    // For "a/b" this is "a/b__tmp", in the same directory as the final file, so Store can simply
    // rename it.
    m_TempCachePath = m_FullFilePath.string() + "__tmp";
    // The job captures the cache pointer and a copy of the path, not `this`, so it does not depend
    // on this object when Finish lets go of it.
    m_Preparation =
        WorkerPool::Run([cache = Downloader().Cache(), path = Info().RelativeFilePath] { PrepareCache(*cache, path); });
}

bool WebRequestCacheFileDownload::Downloading() {
    if (m_Phase == Phase::Storing) {
        Store();
        return false;
    }
    if (m_Phase == Phase::Preparing) {
        if (!m_Preparation->IsDone())
            return true;
        m_Preparation->Result();
        Send();
    }
    Poll();
    return true;
}

void WebRequestCacheFileDownload::Send() {
    if (!Url::Parse(Info().RequestUrl))
        throw CreateRequestException("failed create uri.");
    try {
        m_WebRequest = WebRequestHelper::SendRequest(Downloader(), Info().RequestUrl, m_TempCachePath);
    } catch (const std::exception&) {
        throw CreateRequestException("failed create webrequest.", Error::Current());
    }
    m_LastBytes = 0;
    m_Phase = Phase::Polling;
}

void WebRequestCacheFileDownload::Poll() {
    if (const int64_t bytes = m_WebRequest->DownloadedBytes(); bytes > m_LastBytes) {
        // Reports only the growth: from 100 to 250 bytes it is 150, and m_LastBytes becomes 250.
        ReportDownloadBytes(bytes - std::exchange(m_LastBytes, bytes));
        PostponeTimeOut();
    }
    if (!m_WebRequest->IsDone()) {
        if (CheckTimeOut())
            throw DownloadTimeOutException();
        return;
    }
    const HttpResponse& response = m_WebRequest->Response();
    // A good status is not enough, because Store needs the temporary file.
    if (!response.IsSuccess() || !Files::Exists(m_TempCachePath))
        throw WebRequestException(response.statusCode, response.error);
    // Dropped only after the last use of `response`, which may belong to the transfer. Storing
    // waits for the next call.
    m_WebRequest = nullptr;
    m_Phase = Phase::Storing;
}

void WebRequestCacheFileDownload::Store() const {
    const CachingStrategy& caching = Downloader().Caching();
    try {
        // Without a header the temporary file already has the final content. Otherwise its bytes
        // are read into memory and written out with the version, and the temporary file stays
        // behind for Finish.
        if (caching.HeaderSize() < 1)
            std::filesystem::rename(m_TempCachePath, m_FullFilePath);
        else
            caching.WriteFile(m_FullFilePath, Info().Version, Files::ReadBytes(m_TempCachePath));
    } catch (const std::exception&) {
        throw MoveFileException(Error::Current());
    }
}

void WebRequestCacheFileDownload::Finish() {
    WebRequestHelper::Abort(m_WebRequest);
    m_Preparation = nullptr;
    try {
        // Already gone after a rename, but still there after WriteFile or a failed transfer. The
        // transfer is aborted first, so that it is not left writing to a file being removed.
        if (Files::Exists(m_TempCachePath))
            std::filesystem::remove(m_TempCachePath);
    } catch (const std::exception&) {
        throw DeleteFileException(Error::Current());
    }
}

void WWWCacheFileDownload::Start() {
    PrepareCache(*Downloader().Cache(), Info().RelativeFilePath);
    // The empty path keeps the body in the response, where Downloading picks it up.
    m_Www = WebRequestHelper::SendRequest(Downloader(), Info().RequestUrl, {});
}

bool WWWCacheFileDownload::Downloading() {
    if (!m_Www->IsDone()) {
        if (CheckTimeOut())
            throw DownloadTimeOutException();
        return true;
    }
    const HttpResponse& response = m_Www->Response();
    if (!response.IsSuccess())
        throw WWWException(response.error, response.statusCode);
    try {
        Downloader().Caching().WriteFile(GetCreateFilePath(), Info().Version, response.body);
    } catch (const std::exception&) {
        throw CreateFileException(Error::Current());
    }
    return false;
}

} // namespace Nivora::FileDownload
