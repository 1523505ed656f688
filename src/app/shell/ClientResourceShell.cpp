/*
 * Shows the resource manager's progress and failures through the client's UI. Progress calls pass
 * through LoadingDisplay and do nothing without a display, while failures become alerts whose
 * buttons carry the next step as a callback. An alert is built first and appears only with Show,
 * so its texts, buttons and handlers must be set before that. Ways out that restart the client end
 * in GameManager, and retries run the callback that the caller gave.
 */
#include "app/shell/ClientResourceShell.h"

#include "app/loading/UILoading.h"
#include "app/shell/GameManager.h"
#include "app/systemui/Alert.h"
#include "app/systemui/UIManager.h"
#include "engine/core/format/Format.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

const bool byDefault =
    (ResourceShell::SetDefault([]() -> Ptr<ResourceShell> { return Make<ClientResourceShell>(); }), true);

// Null means either that there is no UI manager or that it gave no display, so one test covers
// both. After a result that is not null, the callers here use UIManager::I() without testing it
// again.
Handle<UILoading> LoadingDisplay() {
    return UIManager::IsValid() ? UIManager::I()->GetUILoading() : nullptr;
}

// Sets the title and message that the error alerts share and returns the builder unshown, so each
// caller can add its buttons.
Alert::AlertBuilder ErrorAlert(TextIdError message) {
    return Alert::Builder().Title(TextHolder::ErrorTxt(TextIdError::ErrorTitle)).Message(TextHolder::ErrorTxt(message));
}

} // namespace

void ClientResourceShell::ShowLoadingIcon() {
    if (LoadingDisplay())
        UIManager::I()->ShowLoadingIcon();
}

void ClientResourceShell::HideLoadingIcon() {
    if (LoadingDisplay())
        UIManager::I()->HideLoadingIcon();
}

void ClientResourceShell::ShowDownloading() {
    if (LoadingDisplay())
        UIManager::I()->ShowDownloadingUI();
}

// The handle is kept for the call because progress goes to the display itself, not through the UI
// manager.
void ClientResourceShell::ShowProgress(int64_t done, int64_t total) {
    if (const Handle<UILoading> display = LoadingDisplay())
        display->SetProgress(done, total);
}

void ClientResourceShell::HideDownloading() {
    if (LoadingDisplay())
        UIManager::I()->HideLoadingProgress();
}

void ClientResourceShell::AlertManifestFailure() {
    ErrorAlert(TextIdError::LoadErrorGoToTitle).Show();
}

// There is no callback here that could repeat the failed step, so the retry button starts over by
// way of the title.
void ClientResourceShell::AlertManifestFailureForSpace() {
    ErrorAlert(TextIdError::StorageFullRetry)
        .ContinueText(TextHolder::ErrorTxt(TextIdError::RetryButton))
        .OnContinue([] { GameManager::BackToTitle(); })
        .DontShowCancelButton()
        .Show();
}

// The cancel button serves as a second choice, clearing the cache. CacheClear starts a reboot of
// its own, so the cancel must not lead to the title as well.
void ClientResourceShell::AlertManifestFailureOrCacheClear() {
    ErrorAlert(TextIdError::LoadErrorGoToTitle)
        .ContinueText(TextHolder::ButtonTxt(TextIdButton::OK))
        .OnContinue([] { GameManager::BackToTitle(); })
        .CancelText(TextHolder::ButtonTxt(TextIdButton::ClearCache))
        .OnCancel([] { GameManager::CacheClear(); })
        .PreventBackToTitleOnCancel()
        .Show();
}

void ClientResourceShell::BackToTitle() {
    GameManager::BackToTitle();
}

void ClientResourceShell::AlertRequestFailure() {
    // The builder is held in a variable because the calls below change it in place; their results
    // are not needed.
    Alert::AlertBuilder alert = ErrorAlert(TextIdError::ApiErrorGoToTitle);
    alert.ContinueText(TextHolder::ButtonTxt(TextIdButton::OK)).OnContinue([] { GameManager::BackToTitle(); });
    alert.DontShowCancelButton();
    alert.Show();
}

void ClientResourceShell::AlertLoadFailure() {
    ErrorAlert(TextIdError::LoadErrorGoToTitle)
        .ContinueText(TextHolder::ErrorTxt(TextIdError::GoToTitle))
        .OnContinue([] { GameManager::BackToTitle(); })
        .Show();
}

void ClientResourceShell::OfferRetry(const Action<>& retry, bool canCancel) {
    Alert::AlertBuilder alert = ErrorAlert(TextIdError::LoadErrorRetry);
    alert.ContinueText(TextHolder::ErrorTxt(TextIdError::RetryButton)).OnContinue(retry);
    // With canCancel false, the retry button is the one way on.
    if (!canCancel)
        alert.DontShowCancelButton();
    alert.Show();
}

// Differs from OfferRetry in its message alone, which tells the player that storage is full.
void ClientResourceShell::OfferRetryForSpace(const Action<>& retry, bool canCancel) {
    Alert::AlertBuilder alert = ErrorAlert(TextIdError::StorageFullRetry);
    alert.ContinueText(TextHolder::ErrorTxt(TextIdError::RetryButton)).OnContinue(retry);
    if (!canCancel)
        alert.DontShowCancelButton();
    alert.Show();
}

// Takes no canCancel, because the cancel button is already used for clearing the cache.
void ClientResourceShell::OfferRetryOrCacheClear(const Action<>& retry) {
    ErrorAlert(TextIdError::LoadErrorRetry)
        .ContinueText(TextHolder::ErrorTxt(TextIdError::RetryButton))
        .OnContinue(retry)
        .CancelText(TextHolder::ButtonTxt(TextIdButton::ClearCache))
        .OnCancel([] { GameManager::CacheClear(); })
        .PreventBackToTitleOnCancel()
        .Show();
}

// Built without ErrorAlert, as this is a question and not an error. Format puts the size into the
// message, and the callback is tied to the continue button.
void ClientResourceShell::ConfirmDownload(float megabytes, const Action<>& confirmed) {
    Alert::Builder()
        .Title(TextHolder::ButtonTxt(TextIdButton::OK3))
        .Message(Format(TextHolder::CommonTxt(TextIdCommon::Download), megabytes))
        .ContinueText(TextHolder::ButtonTxt(TextIdButton::OK))
        .OnContinue(confirmed)
        .Show();
}

} // namespace Velk
