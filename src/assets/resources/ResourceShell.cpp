/*
 * Keeps the one shell that the process answers through, building it on first demand, and picks
 * which retry alert suits a failed load. The choice rests on the error's chain of causes first and
 * on the count of failures second.
 */
#include "assets/resources/ResourceShell.h"

#include "assets/bundles/LoaderExceptions.h"
#include "assets/download/DownloadExceptions.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/storage/Files.h"

namespace Velk {

namespace {

Ptr<ResourceShell> current;
// Drops the shell but leaves makeDefault, so the next Current builds a fresh one.
const ProcessReset reset([] { current.Reset(); });
Ptr<ResourceShell> (*makeDefault)() = nullptr;

} // namespace

Ptr<ResourceShell> ResourceShell::Current() {
    if (!current) {
        if (!makeDefault)
            throw InvalidOperationException("The resource manager has no shell to answer through.");
        current = makeDefault();
    }
    return current;
}

void ResourceShell::Replace(Ptr<ResourceShell> shell) {
    // A null shell makes the next Current fall back to the default.
    current = std::move(shell);
}

void ResourceShell::SetDefault(Ptr<ResourceShell> (*make)()) {
    makeDefault = make;
}

bool ResourceShell::IsStorageFull(const Error& error) {
    if (!error)
        return false;
    if (Files::SaysNoSpace(error.Message()))
        return true;
    // The wrappers' own messages may not mention space, so the search goes down through inner
    // exceptions until an empty error or another type ends it.
    if (const auto* loading = error.As<Nivora::AssetBundles::AssetBundleLoaderException>())
        return IsStorageFull(loading->InnerException());
    if (const auto* download = error.As<Nivora::FileDownload::FileDownloaderException>())
        return IsStorageFull(download->InnerException());
    return false;
}

void ResourceShell::OfferRetryAfter(const Error& error, int failures, const Action<>& retry, bool canCancel) {
    /// From this failure of the same load on, the retry alone may never mend it.
    constexpr int FAILURES_BEFORE_CACHE_CLEAR = 2;
    // Space comes before the count: a third failure on a full disk still gets OfferRetryForSpace.
    // Otherwise 1 gives OfferRetry and 2 gives OfferRetryOrCacheClear, where canCancel is dropped.
    if (IsStorageFull(error))
        OfferRetryForSpace(retry, canCancel);
    else if (failures >= FAILURES_BEFORE_CACHE_CLEAR)
        OfferRetryOrCacheClear(retry);
    else
        OfferRetry(retry, canCancel);
}

} // namespace Velk
