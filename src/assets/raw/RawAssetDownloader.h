#pragma once

#include "assets/download/FileDownloader.h"
#include "engine/http/HttpTransfer.h"

namespace Velk {

/// Fetches files that are in no bundle, such as movies. The digest of a file's name names it on the host and on the
/// device alike; a file that is there is never fetched again.
class RawAssetDownloader final : public Object, public IDisposable {
public:
    static constexpr const char* EXCLUSION_LOCALIZE_ASSET_NAME = "endroll";
    /// Of silence, after which a transfer is given up.
    static constexpr float TIMEOUT_SECONDS = 180;

    static std::filesystem::path CacheDirectory();
    /// For the saved language.
    static std::filesystem::path GetFileOutputPath(const std::string& fileName);
    static bool IsExistFile(const std::string& fileName);
    static std::string ComputeMD5Hash(const std::string& filename);
    static std::vector<std::string> WithoutExtensions(std::vector<std::string> fileNames);

    /// Succeeds the future with the local path, or fails it.
    Routine Preload(std::string filename, bool isShowProgress, Ptr<IFuture<std::string>> future);
    /// Sends at once, past any queue.
    Ptr<HttpTransfer> CreateWebRequest(const std::string& url, const std::filesystem::path& outputPath);
    /// Stops the transfers that are under way.
    void Dispose() override;

private:
    /// Throws when it fails.
    Routine Download(std::filesystem::path outputPath, bool isShowProgress);

    Ptr<FileDownload::FileDownloader> m_Downloader;
    /// By the path that they are bound for.
    std::map<std::filesystem::path, Ptr<HttpTransfer>> m_Transfers;
};

} // namespace Velk
