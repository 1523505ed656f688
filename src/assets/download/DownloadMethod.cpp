/*
 * Runs a transfer as a small state machine, with the actual work left to the hooks `Start`,
 * `Downloading` and `Finish`. Exceptions from the hooks end up in `Failed`, which either returns
 * to the first step for another attempt or records the error on the request. `SetRequest` must
 * come before the first `MoveNext`.
 */
#include "assets/download/DownloadMethod.h"

#include "assets/download/DownloadExceptions.h"
#include "assets/download/FileDownloader.h"
#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"
#include "framework/diagnostics/PerfSnapshot.h"

namespace Nivora::FileDownload {

namespace {

int64_t s_TotalDownloadCount = 0;
int64_t s_TotalDownloadBytes = 0;
const ProcessReset reset([] { s_TotalDownloadCount = s_TotalDownloadBytes = 0; });

using Nivora::Diagnostics::PerfSnapshotAttribute;
const PerfSnapshotAttribute downloads("file-downloader", "TotalDownloadCount", "総ダウンロード数",
                                      &Diagnostics::GetTotalDownloadCount);
const PerfSnapshotAttribute downloadedBytes("file-downloader", "TotalDownloadBytes", "総ダウンロードバイト",
                                            &Diagnostics::GetTotalDownloadBytes);

// Shared by all caches, so preparations for different directories also wait for one another.
std::mutex preparationMutex;

} // namespace

int64_t Diagnostics::GetTotalDownloadCount() {
    return s_TotalDownloadCount;
}

int64_t Diagnostics::GetTotalDownloadBytes() {
    return s_TotalDownloadBytes;
}

void Diagnostics::IncTotalDownloadCount() {
    ++s_TotalDownloadCount;
}

void Diagnostics::AddTotalDownloadBytes(int64_t bytes) {
    s_TotalDownloadBytes += bytes;
}

void DownloadMethod::SetRequest(Weak<FileDownloader> downloader, Weak<DownloadRequestInfo> info) {
    m_Downloader = std::move(downloader);
    m_Info = std::move(info);
}

bool DownloadMethod::MoveNext() {
    if (m_Aborted)
        return false;
    if (m_Step == Step::Initialize) {
        // Each attempt gets a fresh deadline, retries included.
        PostponeTimeOut();
        // Set before `Start`, so that `EndAttempt` still calls `Finish` if `Start` throws.
        m_Step = Step::Processing;
        Attempt([this] { Start(); });
    } else if (m_Step == Step::Processing) {
        Attempt([this] {
            if (!Downloading())
                EndAttempt();
        });
    }
    return m_Step != Step::Finished;
}

void DownloadMethod::Abort() {
    // Set first, so that an error thrown by `Finish` cannot restart an aborted transfer.
    m_Aborted = true;
    EndAttempt();
}

void DownloadMethod::Attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const FileDownloaderException&) {
        Failed(Error::Current());
    } catch (const std::exception& unexpected) {
        // The wrapper is not retryable, so an unexpected exception ends the transfer.
        Failed(FileDownloaderException(unexpected.what(), Error::Current()));
    }
}

void DownloadMethod::Failed(const Error& error) {
    // With an `AutoRetry` of 2 and the default `IsRetryable`, retries follow at counts 0 and 1,
    // and the third failure is final.
    const bool restarts = error.As<FileDownloaderException>()->IsRetryable() && IsRetryable();
    EndAttempt();
    // `m_Aborted` is read again because `Finish` may itself have failed for good within
    // `EndAttempt`.
    if (restarts && !m_Aborted) {
        m_Step = Step::Initialize;
        ++m_RetryNum;
        return;
    }
    m_Aborted = true;
    m_Info->Failed(error);
}

void DownloadMethod::EndAttempt() {
    if (m_Step != Step::Processing)
        return;
    // Changed before `Finish` runs: if that throws, `Failed` calls this method again, which must
    // then return at once rather than recurse.
    m_Step = Step::Finished;
    Attempt([this] { Finish(); });
}

void DownloadMethod::PrepareCache(DownloadCache& cache, const std::string& relativeFilePath) {
    const std::scoped_lock lock(preparationMutex);
    try {
        cache.DeleteCacheFile(relativeFilePath);
    } catch (const std::exception&) {
        // Separate blocks let the sub code tell a failed deletion from a failed directory
        // creation. Neither is retried.
        throw DeleteFileException(Error::Current());
    }
    try {
        std::filesystem::create_directories(cache.GetFullFilePath(relativeFilePath).parent_path());
    } catch (const std::exception&) {
        throw CreateDirectoryException(Error::Current());
    }
}

std::filesystem::path DownloadMethod::GetCreateFilePath() const {
    return Downloader().Caching().GetFullPath(Info().RelativeFilePath, Info().Version);
}

int DownloadMethod::GetMaxRetryNum() const {
    return Downloader().Config().AutoRetry;
}

float DownloadMethod::GetTimeoutTime() const {
    return Downloader().Config().Timeout;
}

double DownloadMethod::GetTimeOutAt() const {
    // At time 100 with a timeout of 30 the deadline is 130, and `CheckTimeOut` turns true only
    // past it.
    return Clock::UnscaledTime() + GetTimeoutTime();
}

bool DownloadMethod::CheckTimeOut() const {
    return Clock::UnscaledTime() > m_TimeOutAt;
}

} // namespace Nivora::FileDownload
