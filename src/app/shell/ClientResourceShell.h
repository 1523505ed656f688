#pragma once

#include "assets/resources/ResourceShell.h"

namespace Velk {

/// The resource manager's shell in the client: the loading icon and display of the UI manager, if there is one, and
/// the error alerts, whose ways out lead to the title.
class ClientResourceShell final : public ResourceShell {
public:
    void ShowLoadingIcon() override;
    void HideLoadingIcon() override;
    void ShowDownloading() override;
    void ShowProgress(int64_t current, int64_t total) override;
    void HideDownloading() override;

    void AlertManifestFailure() override;
    void AlertManifestFailureForSpace() override;
    void AlertManifestFailureOrCacheClear() override;
    void BackToTitle() override;
    void AlertRequestFailure() override;
    void AlertLoadFailure() override;
    void OfferRetry(const Action<>& retry, bool canCancel) override;
    void OfferRetryForSpace(const Action<>& retry, bool canCancel) override;
    void OfferRetryOrCacheClear(const Action<>& retry) override;
    void ConfirmDownload(float megabytes, const Action<>& confirmed) override;
};

} // namespace Velk
