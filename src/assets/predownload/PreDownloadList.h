#pragma once

#include "assets/AssetPath.h"
#include "engine/scene/Asset.h"
#include "framework/futures/IFuture.h"

namespace Velk {

std::vector<std::string> BundleNamesOf(const std::vector<AssetPath::AssetPathData>& paths);

/// Fetches raw files one after another, and succeeds whatever becomes of them. Fails without a resource manager.
Ptr<IFuture<bool>> DownloadRawFiles(std::vector<std::string> fileNames, bool isShowProgress);

/// Names the bundles and the raw files of one batch.
class PreDownloadList final : public Asset {
public:
    static constexpr int PRE_DOWNLOAD_MENU_ORDER = 1150;
    static constexpr const char* ALL_ASSET_PREDOWNLOAD = "all";
    static constexpr const char* ALL_ASSET_PREDOWNLOAD_EXCLUDE_VOICE = "all_exclude_voice";

    void SetPaths(std::vector<AssetPath::AssetPathData> paths, std::vector<std::string> rawPaths);
    const std::vector<AssetPath::AssetPathData>& GetPaths() const { return m_AssetPaths; }
    const std::vector<std::string>& GetRawPaths() const { return m_RawAssetPaths; }
    std::vector<std::string> GetUnCachedRawList() const;
    std::vector<std::string> GetUnCachedRawPathsWithoutExtension() const;

    /// The bundles, with the progress display.
    Routine Predownload(bool showConfirm) const;
    /// The bundles, unseen and at low priority.
    void BackgroundPreDownload() const;
    Ptr<IFuture<bool>> PreRawDownload(bool isShowProgress) const {
        return DownloadRawFiles(m_RawAssetPaths, isShowProgress);
    }

private:
    VELK_REFLECT(PreDownloadList);

    std::vector<AssetPath::AssetPathData> m_AssetPaths;
    std::vector<std::string> m_RawAssetPaths;
};

} // namespace Velk
