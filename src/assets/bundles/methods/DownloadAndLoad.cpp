#include "assets/bundles/methods/DownloadAndLoad.h"

#include "assets/bundles/AssetBundleLoaderImpl.h"
#include "assets/bundles/methods/OffsetedStream.h"

namespace Nivora::AssetBundles {

void DownloadAndLoadRequestBase::Fetch() {
    const BundleRequestInfo& info = Info();
    const auto context = info.Loader().Downloader().Request(info.Path, info.Name, info.Hash, info.Priority);
    m_DownloadContext = context;
    context->Observe(this, [this](const std::string& fullPath, const Error& error) {
        error ? Fail(AssetBundleDownloadException(Info().Name, error)) : Fetched(fullPath);
    });
}

void DownloadAndLoadRequestBase::LoadFaild() {
    if (TryDeleteFile())
        CheckedLoadingMethod::LoadFaild();
}

Routine DownloadAndLoadRequestBase::AbortImpl() {
    if (m_DownloadContext)
        m_DownloadContext->Cancel();
    return CheckedLoadingMethod::AbortImpl();
}

bool DownloadAndLoadRequestBase::TryDeleteFile() {
    try {
        Info().Loader().DeleteCache(Info().Name);
        return true;
    } catch (const std::exception&) {
        Fail(DeleteFileException(Info().Name, Error::Current()));
        return false;
    }
}

Ptr<IDisposable> LoadFromStreamMethod::GetDisposable() const {
    return m_Stream;
}

Ptr<Bundle> LoadFromStreamMethod::SyncLoad(uint32_t crc) {
    return Bundle::OpenStream(*OpenStream(), crc);
}

Ptr<BundleRequest> LoadFromStreamMethod::CreateLoadRequest(uint32_t crc) {
    return Bundle::OpenStreamAsync(OpenStream(), crc);
}

std::shared_ptr<std::istream> LoadFromStreamMethod::OpenStream() {
    m_Stream = Make<OffsetedStream>(CreateStream(), static_cast<std::streamoff>(Offset()));
    return {new std::istream(m_Stream.Get()), [buffer = m_Stream](std::istream* reader) { delete reader; }};
}

} // namespace Nivora::AssetBundles
