#pragma once

#include "assets/bundles/methods/CheckedLoadingMethod.h"
#include "assets/download/DownloadRequest.h"

namespace Nivora::AssetBundles {

class OffsetedStream;

/// Takes the file from the download cache. One that fails its CRC is fetched once more, then opened without the
/// check, and then deleted.
class DownloadAndLoadRequestBase : public CheckedLoadingMethod {
public:
    bool IsDownloading() const override { return IsFetching(); }

private:
    void Fetch() override;
    bool PrepareReload(LoadStatus left) override { return left == LoadStatus::RetryCrc || TryDeleteFile(); }
    void LoadFaild() override;
    Routine AbortImpl() override;
    /// Fails the request when it cannot.
    bool TryDeleteFile();

    Ptr<FileDownload::DownloadRequestContext> m_DownloadContext;
};

class LoadFromFileMethod final : public DownloadAndLoadRequestBase {};

/// Opens the downloaded bundle through a stream of the subclass's making.
class LoadFromStreamMethod : public DownloadAndLoadRequestBase {
public:
    Ptr<IDisposable> GetDisposable() const override;

protected:
    virtual std::shared_ptr<std::iostream> CreateStream() = 0;

private:
    Ptr<Bundle> SyncLoad(uint32_t crc) override;
    Ptr<BundleRequest> CreateLoadRequest(uint32_t crc) override;
    std::shared_ptr<std::istream> OpenStream();

    Ptr<OffsetedStream> m_Stream;
};

} // namespace Nivora::AssetBundles
