#pragma once

#include "assets/download/DownloadRequest.h"

namespace Nivora::AssetBundles {

class AssetBundleLoaderImpl;

/// Succeeds once every file is stored, or fails with the first download error.
class PreDownloadContext final : public Future<bool> {
public:
    explicit PreDownloadContext(const std::vector<int32_t>& sizes);

    int64_t TotalSize() const { return m_TotalSize; }
    int TotalCount() const { return static_cast<int>(m_Items.size()); }
    int64_t CurrentSize() const { return m_CurrentSize; }
    /// The items whose bytes have all arrived.
    int CurrentCount() const { return m_CurrentCount; }
    /// Whether there is no more progress to show. Only the future tells the outcome, up to a frame later.
    bool IsCompleted() const { return m_IsCanceled || GetError() || CurrentCount() == TotalCount(); }
    bool IsCanceled() const { return m_IsCanceled; }
    std::string ToString() const override;

    /// Stops following the downloads. The future stays open.
    void Cancel(bool force);

    /// Follows the download of one item.
    void Request(std::size_t index, const Ptr<FileDownload::DownloadRequestContext>& request);
    void Complete(std::size_t index);

private:
    struct Item {
        int64_t DownloadedSize() const {
            return static_cast<int64_t>(std::min(progress, 1.0f) * static_cast<float>(size));
        }

        int32_t size = 0;
        float progress = 0;
        Weak<FileDownload::DownloadRequestContext> request;
    };

    void Progress(std::size_t index, float progress);

    std::vector<Item> m_Items;
    int64_t m_TotalSize = 0;
    int64_t m_CurrentSize = 0;
    int m_CurrentCount = 0;
    int m_StoredCount = 0;
    bool m_IsCanceled = false;
};

namespace AssetBundleLoaderBasePreDownloadExtensions {

Ptr<PreDownloadContext> PreDownload(const AssetBundleLoaderImpl& loader, const std::vector<std::string>& names,
                                    Priority priority);
int64_t GetPreDownloadSize(const AssetBundleLoaderImpl& loader, const std::vector<std::string>& names);
/// The names and then their dependencies, each once.
std::vector<std::string> ExpandBundles(const AssetBundleLoaderImpl& loader, const std::vector<std::string>& names);
std::vector<std::string> RemoveCached(const AssetBundleLoaderImpl& loader, std::vector<std::string> names);

} // namespace AssetBundleLoaderBasePreDownloadExtensions

} // namespace Nivora::AssetBundles
