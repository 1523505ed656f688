/*
 * Queues downloads by priority and runs a limited number at once. A request is answered from the
 * cache, joined to a scheduled one for the same path, or queued; the manager then steps the
 * downloaders after each frame, finishing transfers before starting new ones. Requesters'
 * callbacks run in the middle of this, so the code updates its own state before it calls them.
 */
#include "assets/download/FileDownloader.h"

#include "assets/download/DownloadExceptions.h"
#include "assets/download/DownloadMethod.h"

namespace Nivora::FileDownload {

namespace {

Handle<FileDownloadManager> instance;

} // namespace

// The initialisers read `m_Config`, as `config` has been moved from, so it must be declared before
// the members built from it. There is one slot for each concurrent download.
FileDownloader::FileDownloader(FileDownloaderConfig config)
    : m_Config(std::move(config)),
      m_Cache(Make<DownloadCache>(m_Config.RootDirectory / m_Config.Directory, m_Config.Caching())),
      m_CurrentDownloads(m_Config.Concurrency) {
    m_Manager = FileDownloadManager::Acquire(this);
}

Ptr<DownloadRequestContext> FileDownloader::Request(const std::string& requestUrl, const std::string& relativeFilePath,
                                                    const std::string& version, Priority priority,
                                                    bool ignoreCacheCheck) {
    if (!ignoreCacheCheck && m_Cache->CheckCacheFileVersion(relativeFilePath, version))
        return Make<DownloadRequestContext>(Caching().GetFullPath(relativeFilePath, version).string());

    const auto context = Make<DownloadRequestContext>();
    // Scheduled downloads are found by path alone, so there is one transfer for a path at a time.
    if (const auto scheduled = m_ScheduledToDownload.find(relativeFilePath); scheduled != m_ScheduledToDownload.end()) {
        TryReplacePriority(relativeFilePath, priority);
        scheduled->second->Join(context);
        return context;
    }

    const auto request = Make<DownloadRequestInfo>(requestUrl, relativeFilePath, version);
    const Ptr<DownloadMethod> method = m_Config.Method();
    method->SetRequest(this, request);
    request->Init(method, context);
    if (m_Aborted) {
        // The context has already joined, so it comes back to the caller as failed instead of an
        // exception being thrown.
        request->TriggerError(AbortRequestException());
    } else if (!DownloadCache::IsValidName(relativeFilePath, version)) {
        request->TriggerError(CreateRequestException("invalid file path or version."));
    } else {
        request->Priority = priority;
        // The running number keeps the queue keys of requests with equal priority distinct.
        request->SubPriority = m_CurrentSubPriority++;
        m_RequestQueue.insert(request);
        m_ScheduledToDownload.emplace(relativeFilePath, request);
    }
    return context;
}

void FileDownloader::TryReplacePriority(const std::string& relativeFilePath, Priority priority) {
    const auto scheduled = m_ScheduledToDownload.find(relativeFilePath);
    if (scheduled == m_ScheduledToDownload.end())
        return;
    const Ptr<DownloadRequestInfo>& request = scheduled->second;
    // A lower value replaces a higher one, never the reverse. `erase` returns 0 once the transfer
    // is running, and its priority then stays as it is.
    if (priority < request->Priority && m_RequestQueue.erase(request) != 0) {
        // The priority is part of the queue's key, so it changes only while the request is out of
        // the queue.
        request->Priority = priority;
        m_RequestQueue.insert(request);
    }
}

void FileDownloader::Abort() {
    if (std::exchange(m_Aborted, true))
        return;
    // `Release` may drop the last reference to this downloader, which the rest of the method still
    // uses.
    const Ptr<FileDownloader> pinned = this;
    if (m_Manager)
        m_Manager->Release(*this);
    // From here on a callback that calls `Request` again finds nothing to join, and receives an
    // `AbortRequestException`.
    m_ScheduledToDownload.clear();
    for (const auto& request : std::exchange(m_RequestQueue, {}))
        request->TriggerError(AbortRequestException());
    for (auto& slot : m_CurrentDownloads) {
        if (const auto request = std::exchange(slot, nullptr)) {
            // The transfer is ended before its requesters hear of it.
            request->Abort();
            request->TriggerError(AbortRequestException());
        }
    }
}

void FileDownloader::ProcessDownloads() {
    for (auto& slot : m_CurrentDownloads) {
        // This copy keeps the request alive after its slot is cleared.
        const Ptr<DownloadRequestInfo> request = slot;
        if (!request || !request->Update())
            continue;
        slot = nullptr;
        // Removed before the callbacks, so that one asking for the same path does not join a
        // finished request.
        m_ScheduledToDownload.erase(request->RelativeFilePath);
        if (request->HasError())
            request->TriggerError();
        else
            request->TriggerSuccess(Caching().GetFullPath(request->RelativeFilePath, request->Version).string());
    }
}

void FileDownloader::StartRequests() {
    for (auto& slot : m_CurrentDownloads) {
        if (!slot && !m_RequestQueue.empty()) {
            // Takes the first request in key order. With four free slots and six waiting, four
            // start and two stay queued.
            slot = m_RequestQueue.extract(m_RequestQueue.begin()).value();
            slot->Start();
        }
    }
}

// Null while no downloader is registered and none has created the manager; only `Acquire` creates
// it.
Handle<FileDownloadManager> FileDownloadManager::Instance() {
    return instance;
}

Handle<FileDownloadManager> FileDownloadManager::Acquire(Ptr<FileDownloader> downloader) {
    if (!instance) {
        const Handle<SceneObject> object = SceneObject::Create("FileDownloadManager");
        object->KeepAcrossScenes();
        instance = object->AddComponent<FileDownloadManager>();
    }
    instance->m_Downloaders.push_back(std::move(downloader));
    return instance;
}

void FileDownloadManager::Release(const FileDownloader& downloader) {
    std::erase_if(m_Downloaders, [&](const auto& registered) { return registered == &downloader; });
    if (m_Downloaders.empty() && instance == this) {
        // Cleared before the object is destroyed, so that the next `Acquire` creates a new manager
        // rather than use this one.
        instance = nullptr;
        Destroy(GetSceneObject());
    }
}

void FileDownloadManager::AbortAll() {
    // Iterates a copy, because `Abort` removes the downloader from `m_Downloaders` through
    // `Release`.
    for (const auto& downloader : std::vector(m_Downloaders))
        downloader->Abort();
}

void FileDownloadManager::AfterFrameStep() {
    // Callbacks may add or release downloaders during a step. The index survives a reallocation,
    // and the copied pointer keeps the current downloader alive.
    for (std::size_t index = 0; index < m_Downloaders.size(); ++index) {
        const Ptr<FileDownloader> downloader = m_Downloaders[index];
        downloader->ProcessDownloads();
        downloader->StartRequests();
    }
}

} // namespace Nivora::FileDownload
