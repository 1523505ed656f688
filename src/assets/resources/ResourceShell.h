#pragma once

namespace Velk {

/// What the resource manager asks of the screens, through the shell that the client's frame names when its library
/// loads (SetDefault); tests replace it to stand in for the player.
class ResourceShell : public Object {
public:
    /// The shell that Replace gave since the process was reset, or else a new one of the default; throws if there is
    /// neither.
    static Ptr<ResourceShell> Current();
    /// Lasts until the process is reset.
    static void Replace(Ptr<ResourceShell> shell);
    /// Makes the shell of every process from now on, across resets.
    static void SetDefault(Ptr<ResourceShell> (*make)());
    /// Whether the error, or one that caused it, says that the disk was full.
    static bool IsStorageFull(const Error& error);

    virtual void ShowLoadingIcon() = 0;
    virtual void HideLoadingIcon() = 0;
    virtual void ShowDownloading() = 0;
    virtual void ShowProgress(int64_t current, int64_t total) = 0;
    virtual void HideDownloading() = 0;

    // Each way out of these alerts, but for the action, leads to the title.
    virtual void AlertManifestFailure() = 0;
    /// AlertManifestFailure, for a manifest that could not be kept on a full disk: it says that storage is full, and
    /// its retry starts again from the title.
    virtual void AlertManifestFailureForSpace() = 0;
    /// AlertManifestFailure, for a manifest that has failed again since the client started: it also offers to clear the
    /// downloaded data, which mends a cache that going back to the title cannot, such as a file where its folder
    /// should be.
    virtual void AlertManifestFailureOrCacheClear() = 0;
    /// After a notice, for a request of the start that failed.
    virtual void BackToTitle() = 0;
    /// A request of the start that failed without a dialog of its own.
    virtual void AlertRequestFailure() = 0;
    virtual void AlertLoadFailure() = 0;
    virtual void OfferRetry(const Action<>& retry, bool canCancel) = 0;
    /// OfferRetry, for a download that failed on a full disk: it says that storage is full.
    virtual void OfferRetryForSpace(const Action<>& retry, bool canCancel) = 0;
    /// OfferRetry, for a load that has failed again: it also offers to clear the downloaded data, which mends a cache
    /// that the retry cannot, such as a folder where a bundle should be.
    virtual void OfferRetryOrCacheClear(const Action<>& retry) = 0;
    /// OfferRetryForSpace when the error, or one that caused it, says that the disk was full; else OfferRetry, or from
    /// the second failure of the same load on (`failures`), OfferRetryOrCacheClear.
    void OfferRetryAfter(const Error& error, int failures, const Action<>& retry, bool canCancel);
    virtual void ConfirmDownload(float megabytes, const Action<>& confirmed) = 0;
};

} // namespace Velk
