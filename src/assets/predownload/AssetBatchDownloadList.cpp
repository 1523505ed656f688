/*
 * Collects bundle paths and raw files from several sources and hands them to the resource manager
 * as one pre-download. A path goes into the path list and its bundle name into the reference set;
 * a raw file goes into the raw list and, without its extension, into the same set. The helper
 * routines at the end load a PreDownloadList and add its content once that succeeds, so they
 * should finish before PreDownloadAll starts.
 */
#include "assets/predownload/AssetBatchDownloadList.h"

#include "assets/bundles/AssetBundleLoader.h"

namespace Velk {

int64_t AssetBatchDownloadList::CalcDownloadSize() const {
    std::vector<std::string> names = BundleNamesOf(m_AssetPathList);
    std::ranges::copy(m_RawAssetList, std::back_inserter(names));
    return AssetBundles::AssetBundleLoader::GetPreDownloadSize(names);
}

void AssetBatchDownloadList::AddPreDownloadList(const PreDownloadList& list) {
    AddAssetPathData(list.GetPaths());
    // The cache is consulted at this moment; a file that gets cached later stays in the list.
    std::ranges::move(list.GetUnCachedRawList(), std::back_inserter(m_RawAssetList));
    for (std::string& name : list.GetUnCachedRawPathsWithoutExtension())
        m_ReferenceNameList.insert(std::move(name));
}

void AssetBatchDownloadList::AddAssetPathData(const AssetPath::AssetPathData& pathData) {
    m_AssetPathList.push_back(pathData);
    m_ReferenceNameList.insert(pathData.AssetBundleName);
}

void AssetBatchDownloadList::AddAssetPathData(const std::vector<AssetPath::AssetPathData>& paths) {
    for (const AssetPath::AssetPathData& pathData : paths)
        AddAssetPathData(pathData);
}

void AssetBatchDownloadList::Add(const AssetBatchDownloadList& other) {
    // Works on copies, so a batch can be added to itself: appending a vector's own elements while
    // it grows would invalidate the iterators.
    std::ranges::move(std::vector(other.m_AssetPathList), std::back_inserter(m_AssetPathList));
    std::ranges::move(std::vector(other.m_RawAssetList), std::back_inserter(m_RawAssetList));
    // Merging takes elements out of its source, so it gets a copy and leaves `other` whole.
    m_ReferenceNameList.merge(std::set(other.m_ReferenceNameList));
}

void AssetBatchDownloadList::Clear() {
    m_ReferenceNameList.clear();
    m_AssetPathList.clear();
    m_RawAssetList.clear();
}

void AssetBatchDownloadList::ClearAssetPath() {
    // The member is empty before the loop starts, which runs over the old paths. A bundle listed
    // twice is no problem, as the second erase finds nothing.
    for (const AssetPath::AssetPathData& pathData : std::exchange(m_AssetPathList, {}))
        m_ReferenceNameList.erase(pathData.AssetBundleName);
}

RoutineHandle AssetBatchDownloadList::PreDownloadAll(Priority priority, bool isShowUI, Action<> onStart,
                                                     Action<> onComplete, bool showConfirm) {
    // Call this only while a ResourceManager exists; the handle is used without a check.
    const Handle<ResourceManager> manager = ResourceManager::I();
    return manager->StartRoutine(
        manager->PreDownload(this, priority, isShowUI, std::move(onStart), std::move(onComplete), showConfirm));
}

namespace AssetBatchDownloadListExtensions {

Ptr<ResourceLoading<Ptr<PreDownloadList>>> LoadAndAddPreDownloadList(
    const Ptr<AssetBatchDownloadList>& list, const AssetPath::AssetPathData& pathData,
    const ResourceManager::ErrorHandling& errorHandling, bool isAutoRetry) {
    const auto loading = ResourceManager::I()->Load<PreDownloadList>(pathData, false, errorHandling, isAutoRetry);
    // The callback holds its own pointer to the batch, which therefore lives until the load has
    // ended. After a failed load this adds nothing.
    loading->AddSucceeded([list](const Ptr<PreDownloadList>& loaded) { list->AddPreDownloadList(*loaded); });
    return loading;
}

// This routine and the next three take the pointer by value: a reference parameter could dangle
// once the routine is suspended.
Routine Common(Ptr<AssetBatchDownloadList> list) {
    co_await LoadAndAddPreDownloadList(list, AssetPath::PreDownload::NameData("common", "common"));
}

Routine Tips(Ptr<AssetBatchDownloadList> list) {
    co_await LoadAndAddPreDownloadList(list, AssetPath::PreDownload::NameData("common", "tips"));
}

Routine Chapter(Ptr<AssetBatchDownloadList> list, int chapter) {
    // Chapter 3 is looked up as "chapter_3".
    co_await LoadAndAddPreDownloadList(list,
                                       AssetPath::PreDownload::NameData("chapter", Format("chapter_{0}", chapter)));
}

Routine NormalGacha(Ptr<AssetBatchDownloadList> list) {
    co_await LoadAndAddPreDownloadList(list, AssetPath::PreDownload::NameData("gacha", "startupassets"));
}

// Adds its path directly, with no list to load. The work is done on return, so a plain reference
// is enough.
void Shader(AssetBatchDownloadList& list) {
    list.AddAssetPathData(AssetPath::Shader::NameData(""));
}

} // namespace AssetBatchDownloadListExtensions

} // namespace Velk
