#pragma once

namespace Velk {

/// What the resource manager asks of the screens. These methods pass each call on to the UI manager, if there is one;
/// tests override them to stand in for the player.
class ResourceShell : public Object {
public:
    static Ptr<ResourceShell> Current();
    /// Lasts until the process is reset.
    static void Replace(Ptr<ResourceShell> shell);
    /// Whether the error, or one that caused it, says that the disk was full.
    static bool IsStorageFull(const Error& error);

    virtual void ShowLoadingIcon();
    virtual void HideLoadingIcon();
    virtual void ShowDownloading();
    virtual void ShowProgress(int64_t current, int64_t total);
    virtual void HideDownloading();

    // Each way out of these alerts, but for the action, leads to the title.
    virtual void AlertManifestFailure();
    /// AlertManifestFailure, for a manifest that could not be kept on a full disk: it says that storage is full, and
    /// its retry starts again from the title.
    virtual void AlertManifestFailureForSpace();
    /// AlertManifestFailure, for a manifest that has failed again since the client started: it also offers to clear the
    /// downloaded data, which mends a cache that going back to the title cannot, such as a file where its folder
    /// should be.
    virtual void AlertManifestFailureOrCacheClear();
    /// A request of the start that failed without a dialog of its own.
    virtual void AlertRequestFailure();
    virtual void AlertLoadFailure();
    virtual void OfferRetry(const Action<>& retry, bool canCancel);
    /// OfferRetry, for a download that failed on a full disk: it says that storage is full.
    virtual void OfferRetryForSpace(const Action<>& retry, bool canCancel);
    /// OfferRetry, for a load that has failed again: it also offers to clear the downloaded data, which mends a cache
    /// that the retry cannot, such as a folder where a bundle should be.
    virtual void OfferRetryOrCacheClear(const Action<>& retry);
    /// OfferRetryForSpace when the error, or one that caused it, says that the disk was full; else OfferRetry, or from
    /// the second failure of the same load on (`failures`), OfferRetryOrCacheClear.
    void OfferRetryAfter(const Error& error, int failures, const Action<>& retry, bool canCancel);
    virtual void ConfirmDownload(float megabytes, const Action<>& confirmed);
};

} // namespace Velk
