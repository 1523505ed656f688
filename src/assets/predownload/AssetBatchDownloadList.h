#pragma once

#include "assets/predownload/PreDownloadList.h"
#include "assets/resources/ResourceManager.h"

namespace Velk {

/// Gathers lists and single paths into one pre-download.
class AssetBatchDownloadList final : public Object {
public:
    /// What is measured: every bundle name, and every raw file's name without its extension.
    const std::set<std::string>& ReferenceNameList() const { return m_ReferenceNameList; }
    std::vector<std::string> CloneCurrentReferenceList() const {
        return {m_ReferenceNameList.begin(), m_ReferenceNameList.end()};
    }
    /// In the order added, with repeats.
    const std::vector<AssetPath::AssetPathData>& AssetPaths() const { return m_AssetPathList; }
    /// Those that were not cached when they were added.
    const std::vector<std::string>& RawAssetPaths() const { return m_RawAssetList; }
    int AllCount() const { return static_cast<int>(m_AssetPathList.size() + m_RawAssetList.size()); }
    int64_t CalcDownloadSize() const;

    void AddPreDownloadList(const PreDownloadList& list);
    void AddAssetPathData(const AssetPath::AssetPathData& pathData);
    void AddAssetPathData(const std::vector<AssetPath::AssetPathData>& paths);
    void Add(const AssetBatchDownloadList& other);
    void Clear();
    /// Keeps the raw files.
    void ClearAssetPath();

    Ptr<IFuture<bool>> PreRawDownload(bool isShowProgress) const {
        return DownloadRawFiles(m_RawAssetList, isShowProgress);
    }
    RoutineHandle PreDownloadAll(Priority priority, bool isShowUI, Action<> onStart = {}, Action<> onComplete = {},
                                 bool showConfirm = false);

private:
    std::set<std::string> m_ReferenceNameList;
    std::vector<AssetPath::AssetPathData> m_AssetPathList;
    std::vector<std::string> m_RawAssetList;
};

/// Fill a batch with what the game names (the effects and sounds: presentation/effects/CommonPreDownloads.h).
namespace AssetBatchDownloadListExtensions {

Ptr<ResourceLoading<Ptr<PreDownloadList>>> LoadAndAddPreDownloadList(
    const Ptr<AssetBatchDownloadList>& list, const AssetPath::AssetPathData& pathData,
    const ResourceManager::ErrorHandling& errorHandling = {}, bool isAutoRetry = false);

Routine Common(Ptr<AssetBatchDownloadList> list);
Routine Tips(Ptr<AssetBatchDownloadList> list);
Routine Chapter(Ptr<AssetBatchDownloadList> list, int chapter);
Routine NormalGacha(Ptr<AssetBatchDownloadList> list);

void Shader(AssetBatchDownloadList& list);

} // namespace AssetBatchDownloadListExtensions

} // namespace Velk
