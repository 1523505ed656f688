/*
 * Brings in master data as futures, from the cache file where possible and otherwise by download.
 * LoadRoutine tries CacheRoutine first and falls back to DownloadRoutine; both hand the heavy work
 * to a worker and finish the future through Complete. Failed requests that may still retry gather
 * in m_RetryHandles behind a single alert, and DoRetry resumes them together when the player
 * agrees. The list m_Requests exists so that destroying the component can abort what is still
 * running.
 */
#include "net/masterdata/FixedDataLoader.h"

#include "engine/core/WorkerPool.h"
#include "engine/core/format/Format.h"
#include "net/masterdata/FixedDataCache.h"
#include "net/masterdata/FixedDataRequest.h"
#include "net/session/NetworkShell.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

constexpr float OFFLINE_RETRY_DELAY_SECONDS = 3;

void Complete(FixedDataLoader::Result& result, Job<Ptr<DataLoadResponse>>& job) {
    if (job.GetError()) {
        result.Fail(job.GetError());
    } else {
        result.Success(job.Result());
    }
}

std::string RetryMessage() {
    if (IsNetworkReachable()) {
        return Format(TextHolder::ErrorTxt(TextIdError::DownloadErrorRetry),
                      FixedDataLoader::EXCEPTION_CODE_CLIENT_ONLY_DOWNLOAD_ERROR);
    }
    return Format(TextHolder::ErrorTxt(TextIdError::NetworkNotReachableRetry),
                  FixedDataLoader::EXCEPTION_CODE_CLIENT_ONLY_NETWORK_NOT_REACHABLE);
}

void ShowRebootAlert() {
    NetworkShell::Current()->ShowAlert({.title = TextHolder::ErrorTxt(TextIdError::ErrorTitle),
                                        .message = TextHolder::ErrorTxt(TextIdError::DataLoadErrorReboot),
                                        .backToTitleOnCancel = true});
}

} // namespace

Handle<FixedDataLoader> FixedDataLoader::Create(bool isPC, Ptr<Net::MsgPackFormatter> formatter) {
    const Handle<FixedDataLoader> loader = SceneObject::Create("FixedDataLoader")->AddComponent<FixedDataLoader>();
    loader->m_IsPC = isPC;
    loader->m_Cache = Make<FixedDataCache>(std::move(formatter));
    return loader;
}

void FixedDataLoader::Dispose() {
    Destroy(GetSceneObject());
}

void FixedDataLoader::WhenDestroyed() {
    // The flag is set first, so a Request call from here on throws instead of adding a download
    // that nothing would stop. The list is emptied before the loop, so nothing that Dispose sets
    // off can change it under the iteration.
    m_Disposed = true;
    for (const Ptr<FixedDataRequest>& request : std::exchange(m_Requests, {})) {
        request->Dispose();
    }
}

void FixedDataLoader::UpdateStep() {
    // Dropping a finished request here does not end its life early, as DownloadRoutine holds its
    // own pointer until it has taken the body.
    std::erase_if(m_Requests, [](const Ptr<FixedDataRequest>& request) { return request->IsCompleted(); });
}

Ptr<FixedDataLoader::Result> FixedDataLoader::Load(Ptr<FixedDataHashModel> hashModel) {
    const auto result = Make<Result>();
    StartRoutine(LoadRoutine(std::move(hashModel), result));
    return result;
}

Ptr<FixedDataLoader::Result> FixedDataLoader::LoadCache(Ptr<FixedDataHashModel> hashModel) {
    const auto result = Make<Result>();
    StartRoutine(CacheRoutine(std::move(hashModel), result));
    return result;
}

Ptr<FixedDataRequest> FixedDataLoader::Request(Ptr<FixedDataHashModel> hashModel) {
    if (m_Disposed) {
        throw InvalidOperationException("The master-data loader is disposed.");
    }
    const auto request = Make<FixedDataRequest>(m_IsPC, std::move(hashModel));
    request->SetRetry({this, &FixedDataLoader::OnRetry});
    m_Requests.push_back(request);
    return request;
}

Routine FixedDataLoader::LoadRoutine(Ptr<FixedDataHashModel> hashModel, Ptr<Result> result) {
    if (m_Cache->CacheExists(*hashModel)) {
        const Ptr<Result> cached = LoadCache(hashModel);
        co_await cached;
        // A changed or damaged cache file fails this inner future alone; the caller's future stays
        // open and the download decides it.
        if (cached->Succeeded()) {
            result->Success(cached->GetValue());
            co_return;
        }
    }
    co_await DownloadRoutine(hashModel, result);
}

Routine FixedDataLoader::CacheRoutine(Ptr<FixedDataHashModel> hashModel, Ptr<Result> result) {
    // The worker captures the cache and not the loader, so it does not depend on the loader still
    // being there when it runs.
    const auto job = WorkerPool::Run([cache = m_Cache, hashModel] {
        Ptr<DataLoadResponse> response = cache->TryRead(*hashModel);
        // TryRead reports a missing file or another hash as null; the exception makes that fail
        // the future just as damage does.
        if (!response) {
            throw IoException(Format("Cache load failed. {0}", EnumName(hashModel->Type)));
        }
        return response;
    });
    co_await job;
    Complete(*result, *job);
}

Routine FixedDataLoader::DownloadRoutine(Ptr<FixedDataHashModel> hashModel, Ptr<Result> result) {
    std::shared_ptr<const Bytes> body;
    try {
        const Ptr<FixedDataRequest> request = Request(hashModel);
        request->Start();
        co_await request;
        body = request->Get();
    } catch (...) {
        result->Fail(Error::Current());
        co_return;
    }

    // The worker lets go of the body, as freeing megabytes takes time too.
    const auto job = WorkerPool::Run([cache = m_Cache, hashModel, body = std::move(body)]() mutable {
        return cache->WriteAndDeserialize(*hashModel, *std::exchange(body, nullptr));
    });
    co_await job;
    Complete(*result, *job);
}

void FixedDataLoader::OnRetry(const Action<bool>& continuation, const Error&) {
    // With three failed downloads the list grows to 1, 2 and 3, and the alert appears at the
    // first.
    m_RetryHandles.push_back(continuation);
    if (m_RetryHandles.size() == 1) {
        ShowRetryAlert();
    }
}

void FixedDataLoader::ShowRetryAlert() {
    NetworkShell::Current()->ShowAlert({.title = TextHolder::ErrorTxt(TextIdError::ErrorTitle),
                                        .message = RetryMessage(),
                                        .buttonText = TextHolder::ButtonTxt(TextIdButton::OK),
                                        .onButton = {this, [this] { StartRoutine(DoRetry()); }},
                                        .hasCancelButton = true,
                                        .onCancel = &ShowRebootAlert});
}

Routine FixedDataLoader::DoRetry() {
    // The handles stay listed during this wait, so a download that fails meanwhile joins them
    // without a second alert.
    if (!IsNetworkReachable()) {
        co_await WaitRealSeconds(OFFLINE_RETRY_DELAY_SECONDS);
    }
    // The list must be empty before the continuations run: a download that fails again then counts
    // as the first and brings up a new alert.
    for (const Action<bool>& continuation : std::exchange(m_RetryHandles, {})) {
        continuation(true);
    }
}

} // namespace Velk
