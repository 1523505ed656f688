/*
 * Holds the bundle paths and raw file names of one batch and starts their downloads through the
 * resource manager. Bundles go through its PreDownload, while raw files are loaded by a routine
 * that completes a future at the end.
 */
#include "assets/predownload/PreDownloadList.h"

#include "assets/download/DownloadExceptions.h"
#include "assets/raw/RawAssetDownloader.h"
#include "assets/resources/ResourceManager.h"

namespace Velk {

namespace {

// Takes its arguments by value, since they must outlast each suspension. The next file is not
// requested until the wait for the current one is over.
Routine DownloadInTurn(std::vector<std::string> fileNames, bool isShowProgress, Ptr<Future<bool>> future) {
    for (const std::string& fileName : fileNames)
        co_await ResourceManager::I()->LoadRawData(fileName, isShowProgress);
    // Reached without looking at what each load returned; with no file names it is reached at
    // once.
    future->Success(true);
}

} // namespace

VELK_REGISTER(PreDownloadList) {
    VELK_FIELDS(m_AssetPaths, m_RawAssetPaths);
}

std::vector<std::string> BundleNamesOf(const std::vector<AssetPath::AssetPathData>& paths) {
    std::vector<std::string> names;
    // Gives one name per path, in the same order, so paths in the same bundle repeat its name.
    std::ranges::transform(paths, std::back_inserter(names), &AssetPath::AssetPathData::AssetBundleName);
    return names;
}

Ptr<IFuture<bool>> DownloadRawFiles(std::vector<std::string> fileNames, bool isShowProgress) {
    // Without a manager nothing could run the routine, and the future would never complete.
    if (!ResourceManager::IsValid())
        return Future<bool>::FromError(FileDownload::AbortRequestException());
    const auto future = Make<Future<bool>>();
    ResourceManager::I()->StartRoutine(DownloadInTurn(std::move(fileNames), isShowProgress, future));
    return future;
}

void PreDownloadList::SetPaths(std::vector<AssetPath::AssetPathData> paths, std::vector<std::string> rawPaths) {
    m_AssetPaths = std::move(paths);
    m_RawAssetPaths = std::move(rawPaths);
}

std::vector<std::string> PreDownloadList::GetUnCachedRawList() const {
    std::vector<std::string> names = m_RawAssetPaths;
    // Checks the files anew on each call, so two calls can differ if a download ends between them.
    std::erase_if(names, &RawAssetDownloader::IsExistFile);
    return names;
}

std::vector<std::string> PreDownloadList::GetUnCachedRawPathsWithoutExtension() const {
    return RawAssetDownloader::WithoutExtensions(GetUnCachedRawList());
}

// Returns the routine for the caller to run, whereas BackgroundPreDownload starts its own. Raw
// files are not included in either.
Routine PreDownloadList::Predownload(bool showConfirm) const {
    return ResourceManager::I()->PreDownload(m_AssetPaths, Priority::Normal, /*isShowProgress=*/true, {}, showConfirm);
}

void PreDownloadList::BackgroundPreDownload() const {
    // Without a manager this does nothing.
    if (const Handle<ResourceManager> manager = ResourceManager::I())
        manager->StartRoutine(manager->PreDownload(m_AssetPaths, Priority::Low, /*isShowProgress=*/false));
}

} // namespace Velk
