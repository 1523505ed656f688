#pragma once

#include "assets/Loading.h"
#include "assets/Priority.h"

namespace Nivora::FileDownload {

class DownloadMethod;

/// One requester's view of a download. It succeeds with the full path of the cached file, or fails with a
/// FileDownloaderException.
class DownloadRequestContext final : public Loading<std::string> {
public:
    using Loading::Cancel;
    using Loading::Loading;

    /// The transfer goes on either way.
    void Cancel(bool /*force*/) { Cancel(); }
    void NotifyProgress(float progress) const;

    /// From 0 to 1.
    Action<float> Progress;
};

/// One file that is being fetched, and everyone who asked for it.
class DownloadRequestInfo final : public Object {
public:
    DownloadRequestInfo(std::string url, std::string relativeFilePath, std::string version);

    void Init(Ptr<DownloadMethod> method, Ptr<DownloadRequestContext> context);
    void Join(Ptr<DownloadRequestContext> context) { m_Contexts.push_back(std::move(context)); }

    void Start();
    /// Steps the transfer, and says whether it has ended.
    bool Update();
    void Abort();

    bool HasError() const { return static_cast<bool>(m_Error); }
    /// Records a FileDownloaderException; the requesters hear of it from TriggerError.
    void Failed(const Error& error);
    void TriggerError(const Error& error);
    void TriggerError();
    void TriggerSuccess(const std::string& fullPath);

    const std::string RequestUrl;
    const std::string RelativeFilePath;
    const std::string Version;
    // The key of the queue: not to be changed while it waits there.
    Nivora::Priority Priority = Nivora::Priority::Normal;
    int SubPriority = 0;

private:
    Ptr<DownloadMethod> m_Method;
    bool m_IsDownloading = false;
    std::vector<Ptr<DownloadRequestContext>> m_Contexts;
    Error m_Error;
};

using DownloadRequestInfoPriorityComparer = RequestPriorityComparer;

} // namespace Nivora::FileDownload
