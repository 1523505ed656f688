#pragma once

#include <filesystem>

namespace Nivora::FileDownload {

class DownloadCache;
class DownloadRequestInfo;
class FileDownloader;

/// Counters that nothing in the game reads.
namespace Diagnostics {
int64_t GetTotalDownloadCount();
int64_t GetTotalDownloadBytes();
void IncTotalDownloadCount();
void AddTotalDownloadBytes(int64_t bytes);
} // namespace Diagnostics

/// Carries out one request, a step each frame, and restarts it after retryable errors as the configuration allows.
class DownloadMethod : public Object {
public:
    enum class Step {
        Initialize = 0,
        Processing = 1,
        Finished = 2
    };

    // The factories for a configuration.
    static Ptr<DownloadMethod> WebRequestCacheFileDownload();
    static Ptr<DownloadMethod> WWWCacheFileDownload();

    DownloadMethod() { Diagnostics::IncTotalDownloadCount(); }

    void SetRequest(Weak<FileDownloader> downloader, Weak<DownloadRequestInfo> info);
    /// Takes one step. False once the method has finished.
    bool MoveNext();
    void Abort();
    virtual float GetProgress() const { return 0; }

protected:
    /// Begins an attempt.
    virtual void Start() = 0;
    /// One step of the attempt. False once it is over.
    virtual bool Downloading() = 0;
    /// Releases whatever the attempt still holds.
    virtual void Finish() = 0;
    virtual bool IsRetryable() const { return m_RetryNum < GetMaxRetryNum(); }
    virtual double GetTimeOutAt() const;

    /// Deletes the file's old versions and makes its directory, one preparation at a time. Any thread may call.
    /// Throws DeleteFileException or CreateDirectoryException.
    static void PrepareCache(DownloadCache& cache, const std::string& relativeFilePath);

    const FileDownloader& Downloader() const { return *m_Downloader; }
    const DownloadRequestInfo& Info() const { return *m_Info; }
    std::filesystem::path GetCreateFilePath() const;
    int GetMaxRetryNum() const;
    float GetTimeoutTime() const;
    bool CheckTimeOut() const;
    void PostponeTimeOut() { m_TimeOutAt = GetTimeOutAt(); }
    void ReportDownloadBytes(int64_t bytes) { Diagnostics::AddTotalDownloadBytes(bytes); }

private:
    /// Runs a part of the attempt. A FileDownloaderException that it throws fails the attempt.
    void Attempt(const std::function<void()>& work);
    void Failed(const Error& error);
    void EndAttempt();

    Weak<FileDownloader> m_Downloader;
    Weak<DownloadRequestInfo> m_Info;
    Step m_Step = Step::Initialize;
    bool m_Aborted = false;
    double m_TimeOutAt = 0;
    int m_RetryNum = 0;
};

} // namespace Nivora::FileDownload
