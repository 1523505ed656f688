#include "assets/resources/ResourceShell.h"

#include "app/loading/UILoading.h"
#include "app/shell/GameManager.h"
#include "app/systemui/Alert.h"
#include "app/systemui/UIManager.h"
#include "assets/bundles/LoaderExceptions.h"
#include "assets/download/DownloadExceptions.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/format/Format.h"
#include "engine/core/storage/Files.h"
#include "text/TextHolder.h"

namespace Velk {

namespace {

Ptr<ResourceShell> current;
const ProcessReset reset([] { current.Reset(); });

Handle<UILoading> LoadingDisplay() {
    return UIManager::IsValid() ? UIManager::I()->GetUILoading() : nullptr;
}

Alert::AlertBuilder ErrorAlert(TextIdError message) {
    return Alert::Builder().Title(TextHolder::ErrorTxt(TextIdError::ErrorTitle)).Message(TextHolder::ErrorTxt(message));
}

} // namespace

Ptr<ResourceShell> ResourceShell::Current() {
    if (!current)
        current = Make<ResourceShell>();
    return current;
}

void ResourceShell::Replace(Ptr<ResourceShell> shell) {
    current = std::move(shell);
}

bool ResourceShell::IsStorageFull(const Error& error) {
    if (!error)
        return false;
    if (Files::SaysNoSpace(error.Message()))
        return true;
    if (const auto* loading = error.As<Nivora::AssetBundles::AssetBundleLoaderException>())
        return IsStorageFull(loading->InnerException());
    if (const auto* download = error.As<Nivora::FileDownload::FileDownloaderException>())
        return IsStorageFull(download->InnerException());
    return false;
}

void ResourceShell::ShowLoadingIcon() {
    if (LoadingDisplay())
        UIManager::I()->ShowLoadingIcon();
}

void ResourceShell::HideLoadingIcon() {
    if (LoadingDisplay())
        UIManager::I()->HideLoadingIcon();
}

void ResourceShell::ShowDownloading() {
    if (LoadingDisplay())
        UIManager::I()->ShowDownloadingUI();
}

void ResourceShell::ShowProgress(int64_t done, int64_t total) {
    if (const Handle<UILoading> display = LoadingDisplay())
        display->SetProgress(done, total);
}

void ResourceShell::HideDownloading() {
    if (LoadingDisplay())
        UIManager::I()->HideLoadingProgress();
}

void ResourceShell::AlertManifestFailure() {
    ErrorAlert(TextIdError::LoadErrorGoToTitle).Show();
}

void ResourceShell::AlertManifestFailureForSpace() {
    ErrorAlert(TextIdError::StorageFullRetry)
        .ContinueText(TextHolder::ErrorTxt(TextIdError::RetryButton))
        .OnContinue([] { GameManager::BackToTitle(); })
        .DontShowCancelButton()
        .Show();
}

void ResourceShell::AlertManifestFailureOrCacheClear() {
    ErrorAlert(TextIdError::LoadErrorGoToTitle)
        .ContinueText(TextHolder::ButtonTxt(TextIdButton::OK))
        .OnContinue([] { GameManager::BackToTitle(); })
        .CancelText(TextHolder::ButtonTxt(TextIdButton::ClearCache))
        .OnCancel([] { GameManager::CacheClear(); })
        .PreventBackToTitleOnCancel()
        .Show();
}

void ResourceShell::AlertRequestFailure() {
    Alert::AlertBuilder alert = ErrorAlert(TextIdError::ApiErrorGoToTitle);
    alert.ContinueText(TextHolder::ButtonTxt(TextIdButton::OK)).OnContinue([] { GameManager::BackToTitle(); });
    alert.DontShowCancelButton();
    alert.Show();
}

void ResourceShell::AlertLoadFailure() {
    ErrorAlert(TextIdError::LoadErrorGoToTitle)
        .ContinueText(TextHolder::ErrorTxt(TextIdError::GoToTitle))
        .OnContinue([] { GameManager::BackToTitle(); })
        .Show();
}

void ResourceShell::OfferRetry(const Action<>& retry, bool canCancel) {
    Alert::AlertBuilder alert = ErrorAlert(TextIdError::LoadErrorRetry);
    alert.ContinueText(TextHolder::ErrorTxt(TextIdError::RetryButton)).OnContinue(retry);
    if (!canCancel)
        alert.DontShowCancelButton();
    alert.Show();
}

void ResourceShell::OfferRetryForSpace(const Action<>& retry, bool canCancel) {
    Alert::AlertBuilder alert = ErrorAlert(TextIdError::StorageFullRetry);
    alert.ContinueText(TextHolder::ErrorTxt(TextIdError::RetryButton)).OnContinue(retry);
    if (!canCancel)
        alert.DontShowCancelButton();
    alert.Show();
}

void ResourceShell::OfferRetryOrCacheClear(const Action<>& retry) {
    ErrorAlert(TextIdError::LoadErrorRetry)
        .ContinueText(TextHolder::ErrorTxt(TextIdError::RetryButton))
        .OnContinue(retry)
        .CancelText(TextHolder::ButtonTxt(TextIdButton::ClearCache))
        .OnCancel([] { GameManager::CacheClear(); })
        .PreventBackToTitleOnCancel()
        .Show();
}

void ResourceShell::OfferRetryAfter(const Error& error, int failures, const Action<>& retry, bool canCancel) {
    /// From this failure of the same load on, the retry alone may never mend it.
    constexpr int FAILURES_BEFORE_CACHE_CLEAR = 2;
    if (IsStorageFull(error))
        OfferRetryForSpace(retry, canCancel);
    else if (failures >= FAILURES_BEFORE_CACHE_CLEAR)
        OfferRetryOrCacheClear(retry);
    else
        OfferRetry(retry, canCancel);
}

void ResourceShell::ConfirmDownload(float megabytes, const Action<>& confirmed) {
    Alert::Builder()
        .Title(TextHolder::ButtonTxt(TextIdButton::OK3))
        .Message(Format(TextHolder::CommonTxt(TextIdCommon::Download), megabytes))
        .ContinueText(TextHolder::ButtonTxt(TextIdButton::OK))
        .OnContinue(confirmed)
        .Show();
}

} // namespace Velk
