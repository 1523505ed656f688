/*
 * Measures and runs downloads ahead of use, one run at a time, with m_IsPreDownloading as the
 * guard. A request that comes during a run puts its paths or list into the shared stock, waits,
 * and then takes over what has gathered there. A run measures the size, asks for consent if it is
 * large, calls onStart, and fetches raw files before bundles. Failed bundle downloads are repeated
 * until they succeed, are aborted, or the loader is no longer initialized.
 */
#include "assets/bundles/AssetBundleLoader.h"
#include "assets/bundles/PreDownloadContext.h"
#include "assets/download/DownloadExceptions.h"
#include "assets/predownload/AssetBatchDownloadList.h"
#include "assets/raw/RawAssetDownloader.h"
#include "assets/resources/ResourceManager.h"
#include "assets/resources/ResourceShell.h"

namespace Velk {

using namespace AssetBundles;

namespace {

constexpr float BYTES_PER_MEGABYTE = 1024 * 1024;
constexpr float CONFIRMED_FROM_MEGABYTES = 10;

/// Sets a flag for as long as a routine runs, however it ends.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : m_Flag(flag) { m_Flag = true; }
    ~RaisedFlag() { m_Flag = false; }

private:
    bool& m_Flag;
};

/// Until the files are stored or one has failed, and a frame more.
Routine DownloadStart(Ptr<PreDownloadContext> context, bool isShowUI) {
    const Ptr<ResourceShell> shell = ResourceShell::Current();
    if (isShowUI) {
        shell->ShowDownloading();
        for (int64_t shown = 0; !context->Completed(); co_await NextFrame()) {
            if (context->CurrentSize() > shown)
                shell->ShowProgress(shown = context->CurrentSize(), context->TotalSize());
        }
        shell->HideDownloading();
    }
    co_await context;
    co_await NextFrame();
}

Action<> Completing(const Ptr<Future<>>& future) {
    // The copied Ptr keeps the future alive for as long as the shell keeps the action.
    return [future] { future->Success(); };
}

} // namespace

// Turns asset paths into bundle names and appends the names of uncached raw files, so one query to
// the loader covers both.
int64_t ResourceManager::GetDownloadSize(const PreDownloadList& list) const {
    std::vector<std::string> names = BundleNamesOf(list.GetPaths());
    std::ranges::move(list.GetUnCachedRawList(), std::back_inserter(names));
    return GetDownloadSize(names);
}

int64_t ResourceManager::GetDownloadSize(const AssetBatchDownloadList& list) const {
    return GetDownloadSize(list.CloneCurrentReferenceList());
}

int64_t ResourceManager::GetDownloadSize(const std::vector<AssetPathData>& paths) const {
    return GetDownloadSize(BundleNamesOf(paths));
}

int64_t ResourceManager::GetDownloadSize(const std::vector<std::string>& names) const {
    return AssetBundleLoader::GetPreDownloadSize(names);
}

int64_t ResourceManager::GetRawFileDownloadSize(const std::vector<std::string>& names) const {
    return GetDownloadSize(RawAssetDownloader::WithoutExtensions(names));
}

Routine ResourceManager::PreDownload(Ptr<AssetBatchDownloadList> list, Priority priority, bool isShowProgress,
                                     Action<> onStart, Action<> onComplete, bool isShowConfirmDialog) {
    if (m_IsPreDownloading) {
        m_StockBatchDownloadList->Add(*list);
        co_await WaitWhile([this] { return m_IsPreDownloading; });
        if (m_StockBatchDownloadList->AllCount() == 0)
            co_return;
        // Taking the whole stock and leaving a new list behind gives requests that arrive during
        // this run a stock of their own.
        list = std::exchange(m_StockBatchDownloadList, Make<AssetBatchDownloadList>());
    }
    co_await RunPreDownload(list, priority, isShowProgress, onStart, isShowConfirmDialog);
    onComplete();
}

Routine ResourceManager::PreDownload(std::vector<AssetPathData> paths, Priority priority, bool isShowProgress,
                                     Action<> onStart, bool showConfirm) {
    if (m_IsPreDownloading) {
        m_StockBatchDownloadList->AddAssetPathData(paths);
        co_await WaitWhile([this] { return m_IsPreDownloading; });
        // The stock holds this request's paths and those of others that waited; clearing them
        // keeps a later run from taking them again.
        paths = m_StockBatchDownloadList->AssetPaths();
        m_StockBatchDownloadList->ClearAssetPath();
    }
    const auto list = Make<AssetBatchDownloadList>();
    list->AddAssetPathData(paths);
    co_await RunPreDownload(list, priority, isShowProgress, onStart, showConfirm);
}

Routine ResourceManager::RunPreDownload(Ptr<AssetBatchDownloadList> list, Priority priority, bool isShowProgress,
                                        Action<> onStart, bool showConfirm) {
    // Lives in the routine's frame, so the flag falls at the early co_return and on an exception
    // too, and waiting requests can go on.
    const RaisedFlag running(m_IsPreDownloading);
    const std::vector<std::string> bundleNames = BundleNamesOf(list->AssetPaths());
    // A loader that is not initialized counts as size zero, which ends the run before the dialog
    // and before onStart.
    const int64_t size = AssetBundleLoader::Initialized() ? GetDownloadSize(*list) : 0;
    if (size <= 0)
        co_return;
    co_await ShowConfirmDownloadDialog(size, showConfirm);
    onStart();
    co_await list->PreRawDownload(isShowProgress);
    co_await PreDownloadInternal(bundleNames, priority, isShowProgress);
}

Routine ResourceManager::ShowConfirmDownloadDialog(int64_t size, bool isShowUI) {
    // 5,242,880 bytes make 5 megabytes and pass without a question; 15,728,640 make 15 and are
    // asked about, and exactly 10 asks too.
    const float megabytes = static_cast<float>(size) / BYTES_PER_MEGABYTE;
    if (!isShowUI || megabytes < CONFIRMED_FROM_MEGABYTES)
        co_return;
    const auto confirmed = Make<Future<>>();
    ResourceShell::Current()->ConfirmDownload(megabytes, Completing(confirmed));
    co_await confirmed;
}

Routine ResourceManager::PreDownloadInternal(std::vector<std::string> bundleNames, Priority priority, bool isShowUI) {
    // The retry dialog is given this count, 1 at the first offer. Each attempt asks the loader for
    // a new context.
    for (int failures = 1; AssetBundleLoader::Initialized(); ++failures) {
        const Ptr<PreDownloadContext> context = AssetBundleLoader::PreDownload(bundleNames, priority);
        co_await DownloadStart(context, isShowUI);
        if (context->Succeeded() || context->GetError().Is<FileDownload::AbortRequestException>())
            co_return;
        if (isShowUI) {
            const auto retry = Make<Future<>>();
            ResourceShell::Current()->OfferRetryAfter(context->GetError(), failures, Completing(retry),
                                                      /*canCancel=*/false);
            co_await retry;
        }
    }
}

} // namespace Velk
