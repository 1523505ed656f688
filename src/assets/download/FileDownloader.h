#pragma once

#include "assets/download/DownloadCache.h"
#include "assets/download/DownloadRequest.h"
#include "assets/download/FileDownloaderConfig.h"
#include "engine/scene/Component.h"

namespace Nivora::FileDownload {

class FileDownloadManager;

/// Fetches files into a cache on disk, a few at a time and the most urgent first. It runs until it is aborted.
class FileDownloader final : public Object {
public:
    explicit FileDownloader(FileDownloaderConfig config);

    const FileDownloaderConfig& Config() const { return m_Config; }
    const Ptr<DownloadCache>& Cache() const { return m_Cache; }
    const CachingStrategy& Caching() const { return m_Cache->Caching(); }

    /// Complete on return when the version is cached, or when the names are not fit for the cache. A request for a
    /// path that is under way joins that one, whatever its own URL and version.
    Ptr<DownloadRequestContext> Request(const std::string& requestUrl, const std::string& relativeFilePath,
                                        const std::string& version, Priority priority, bool ignoreCacheCheck = false);
    /// Only makes a request that is still waiting more urgent.
    void TryReplacePriority(const std::string& relativeFilePath, Priority priority);
    /// Fails every request with AbortRequestException.
    void Abort();

private:
    friend class FileDownloadManager;

    void ProcessDownloads();
    void StartRequests();

    const FileDownloaderConfig m_Config;
    const Ptr<DownloadCache> m_Cache;
    Handle<FileDownloadManager> m_Manager;
    std::set<Ptr<DownloadRequestInfo>, DownloadRequestInfoPriorityComparer> m_RequestQueue;
    /// Waiting and running requests by path.
    std::unordered_map<std::string, Ptr<DownloadRequestInfo>> m_ScheduledToDownload;
    std::vector<Ptr<DownloadRequestInfo>> m_CurrentDownloads;
    int m_CurrentSubPriority = 0;
    bool m_Aborted = false;
};

/// Drives all downloaders after each frame, and exists only while there are any.
class FileDownloadManager final : public Component {
public:
    static Handle<FileDownloadManager> Instance();
    static Handle<FileDownloadManager> Acquire(Ptr<FileDownloader> downloader);
    void Release(const FileDownloader& downloader);
    void AbortAll();

private:
    void AfterFrameStep() override;
    void WhenDestroyed() override { AbortAll(); }

    std::vector<Ptr<FileDownloader>> m_Downloaders;
};

} // namespace Nivora::FileDownload
