#include "assets/bundles/methods/CheckedLoadingMethod.h"

#include "assets/bundles/AssetBundleLoaderImpl.h"
#include <fstream>

namespace Nivora::AssetBundles {

bool CheckedLoadingMethod::LoadingImpl() {
    if (m_Phase == Phase::New) {
        m_LoadStatus = Info().Crc == 0 ? LoadStatus::NoneCrc : LoadStatus::FirstCrc;
        BeginAttempt();
    } else if (m_Phase == Phase::Opening && m_BundleLoadRequest->IsDone()) {
        Opened(std::exchange(m_BundleLoadRequest, nullptr)->Result());
    }
    return m_Phase != Phase::Finished;
}

void CheckedLoadingMethod::BeginAttempt() {
    m_Phase = Phase::Fetching;
    Fetch();
}

void CheckedLoadingMethod::Fetched(std::filesystem::path assetBundleFilePath) {
    const Ptr<BundleRequestInfo> pinned = &Info();
    m_AssetBundleFilePath = std::move(assetBundleFilePath);
    const uint32_t crc = m_LoadStatus <= LoadStatus::RetryCrc ? Info().Crc : 0;
    if (Info().Loader().ForceSync)
        return Opened(SyncLoad(crc));
    m_BundleLoadRequest = CreateLoadRequest(crc);
    if (!m_BundleLoadRequest)
        return Fail(FaildLoadFromFileException(Info().Name));
    m_Phase = Phase::Opening;
}

void CheckedLoadingMethod::Opened(Ptr<Bundle> bundle) {
    if (bundle) {
        m_Phase = Phase::Finished;
        Info().SetBundle(std::move(bundle));
    } else if (TryReload()) {
        BeginAttempt();
    } else {
        m_LoadStatus = LoadStatus::Faild;
        if (m_Phase != Phase::Finished)
            LoadFaild();
    }
}

bool CheckedLoadingMethod::TryReload() {
    DisposeAttempt();
    if (m_LoadStatus >= LoadStatus::RetryNoneCrc || !IsRetryableCrcLoad(m_LoadStatus))
        return false;
    const auto next = static_cast<LoadStatus>(static_cast<int>(m_LoadStatus) + 1);
    return PrepareReload(std::exchange(m_LoadStatus, next));
}

void CheckedLoadingMethod::LoadFaild() {
    Fail(FaildLoadFromFileException(Info().Name));
}

void CheckedLoadingMethod::Fail(const Error& error) {
    m_Phase = Phase::Finished;
    Info().TriggerError(error);
}

Routine CheckedLoadingMethod::AbortImpl() {
    m_Phase = Phase::Fetching; // and never further
    if (const auto request = std::exchange(m_BundleLoadRequest, nullptr)) {
        co_await request;
        if (request->Result())
            request->Result()->Unload(LoadedObjects::Destroy);
    }
    DisposeAttempt();
}

void CheckedLoadingMethod::DisposeAttempt() const {
    if (const Ptr<IDisposable> disposable = GetDisposable())
        disposable->Dispose();
}

Ptr<Bundle> CheckedLoadingMethod::SyncLoad(uint32_t crc) {
    return Offset() == 0 ? Bundle::OpenFile(m_AssetBundleFilePath, crc) : Bundle::OpenStream(*OpenAtOffset(), crc);
}

Ptr<BundleRequest> CheckedLoadingMethod::CreateLoadRequest(uint32_t crc) {
    return Offset() == 0 ? Bundle::OpenFileAsync(m_AssetBundleFilePath, crc)
                         : Bundle::OpenStreamAsync(OpenAtOffset(), crc);
}

std::shared_ptr<std::istream> CheckedLoadingMethod::OpenAtOffset() const {
    const auto file = std::make_shared<std::ifstream>(m_AssetBundleFilePath, std::ios::binary);
    file->seekg(static_cast<std::streamoff>(Offset()));
    return file;
}

} // namespace Nivora::AssetBundles
