/*
 * Turns the failures of a request into what the player sees and into what happens to the request
 * afterwards. ErrorHandling takes errors that the server described, OfferRetry takes timeouts, and
 * HandleException takes the rest. All of them end in one of the Open dialogs or in a call to the
 * current NetworkShell. A request gets on only through the goOn action of ErrorHandling or through
 * RetryRequest; the other ways lead to the title, an account reset, a reboot or the store page.
 */
#include "net/session/NetworkManager.h"

#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "net/api/HttpStatus.h"
#include "net/session/ErrorType.h"
#include "net/session/NetworkShell.h"
#include "text/TextHolder.h"

namespace Velk {

using namespace Net;

namespace {

// Fills in what the network dialogs share. The cancel fields keep their defaults, so there is one
// button unless the caller switches cancel on.
NetworkAlert NetworkErrorAlert(std::string message, std::string buttonText, Action<> onButton) {
    return {.title = TextHolder::HeadingTxt(TextIdHeading::NetworkError),
            .message = std::move(message),
            .buttonText = std::move(buttonText),
            .onButton = std::move(onButton)};
}

void Show(const NetworkAlert& alert) {
    NetworkShell::Current()->ShowAlert(alert);
}

// A plain function, so that its address can serve as a button's action. The shell is looked up
// when the button is pressed, not when the dialog is built.
void GoBackToTitle() {
    NetworkShell::Current()->BackToTitle();
}

} // namespace

bool NetworkManager::IsNotificationErrorType(int type) {
    return type == ToNumber(ErrorType::Notification);
}

// The cases mirror those of the switch in ErrorHandling, so a type added there with a dialog
// belongs here too. Notification counts even when a handler takes the place of its dialog, because
// only the type is known here.
bool NetworkManager::HasDialogOfItsOwn(int type) {
    switch (static_cast<ErrorType>(type)) {
    case ErrorType::Default:
    case ErrorType::Notification:
    case ErrorType::BackToTitle:
    case ErrorType::DeleteToken:
    case ErrorType::OutdatedVersion:
        return true;
    default:
        return false;
    }
}

void NetworkManager::ErrorHandling(const Ptr<ApiErrorEventArgs>& args, const Action<>& comp,
                                   const NotificationHandler& notificationHandler) {
    // The status outranks the error's type: an unauthorized answer leads to the account reset even
    // if its type is Notification, and neither `comp` nor the notification handler runs.
    if (args->Response->StatusCode == HttpStatus::UNAUTHORIZED) {
        return NetworkShell::Current()->AccountResetWithConfirm();
    }

    const std::string message = args->Error->Message;
    // Holds `args` by pointer, because a dialog may run this long after ErrorHandling has
    // returned. The caller's `comp` comes before the request is dequeued.
    const Action<> goOn = [args, comp] {
        comp();
        args->DequeueRequest();
    };
    switch (static_cast<ErrorType>(args->Error->Type)) {
    // This case and the three that leave the game's flow do not pass goOn on, so `comp` never runs
    // for them.
    case ErrorType::Default:
        return OpenImpossibleRetryErrorDialog(message);
    case ErrorType::Notification:
        // Without a handler, goOn waits for the OK button. With one, it runs as soon as the
        // handler returns, whatever the handler may have opened.
        if (!notificationHandler) {
            return OpenNotificationDialog(message, goOn);
        }
        notificationHandler(args->Error);
        return goOn();
    case ErrorType::BackToTitle:
        return OpenBackToTitleDialog(message);
    case ErrorType::DeleteToken:
        return OpenDataResetAndBackToTitleDialog(message);
    case ErrorType::OutdatedVersion:
        return OpenOutdatedVersionDialog(message);
    // Numbers that ErrorType does not name land here as well: no dialog, and the request ends
    // through `comp`.
    default:
        return goOn();
    }
}

// The action keeps `args` alive until the player chooses. The button sends the request again, and
// cancel goes back to the title.
void NetworkManager::OfferRetry(const Ptr<ApiTimeoutEventArgs>& args) {
    OpenRetryableErrorDialog(
        TextHolder::ErrorTxt(TextIdError::TimeOutRetry), TextHolder::ErrorTxt(TextIdError::RetryButton),
        [args] { args->RetryRequest(); }, true);
}

// No branch dequeues the request or calls its caller. An unreadable answer can be retried; the
// others end in the account reset or, after one button, at the title.
void NetworkManager::HandleException(const Ptr<ApiExceptionEventArgs>& args) {
    if (args->Response->StatusCode == HttpStatus::UNAUTHORIZED) {
        NetworkShell::Current()->AccountResetWithConfirm();
    } else if (IsUnreadableAnswer(*args)) {
        OfferRetryOfUnreadableAnswer(args);
    } else if (args->Exception.Is<ApiResponseException>()) {
        // The server's own words for the player.
        OpenImpossibleRetryErrorDialog(args->Exception.Message());
    } else {
        // A fault of the client's own, such as a request that could not be built: its text is for the log.
        const std::string uri = args->Response && args->Response->Request ? args->Response->Request->Uri() : "";
        EngineLog::Warning(Format("[ApiRequest] The request to {0} failed: {1}", uri, args->Exception.Message()));
        OpenImpossibleRetryErrorDialog(TextHolder::ErrorTxt(TextIdError::ApiErrorGoToTitle));
    }
}

// All three conditions count. A status of 200 with a broken body gives true; the same body under
// 500 is a server error, and a FormatException without a response arose before there was anything
// to decode.
bool NetworkManager::IsUnreadableAnswer(const ApiExceptionEventArgs& args) {
    return args.Response && args.Response->IsSuccess() && args.Exception.Is<FormatException>();
}

void NetworkManager::OfferRetryOfUnreadableAnswer(const Ptr<ApiExceptionEventArgs>& args) {
    // A success that cannot be read is a failure of the connection, and never a reason to reset the account. The
    // player is asked in their own words to send the request again; the decoder's text goes to the log, and with it
    // to the error report.
    const std::string uri = args->Response->Request ? args->Response->Request->Uri() : "";
    EngineLog::Error(Format("[ApiRequest] The answer to {0} could not be read: {1}", uri, args->Exception.Message()));
    OpenRetryableErrorDialog(
        TextHolder::ErrorTxt(TextIdError::ConnectionErrorRetry), TextHolder::ErrorTxt(TextIdError::RetryButton),
        [args] { args->RetryRequest(); }, true);
}

void NetworkManager::OpenImpossibleRetryErrorDialog(std::string bodyText) {
    Show(NetworkErrorAlert(std::move(bodyText), TextHolder::ButtonTxt(TextIdButton::OK), &GoBackToTitle));
}

// Built without NetworkErrorAlert, so it has no title: a notification is not presented as a
// network error.
void NetworkManager::OpenNotificationDialog(std::string bodyText, Action<> ok) {
    Show({.message = std::move(bodyText),
          .buttonText = TextHolder::ButtonTxt(TextIdButton::OK),
          .onButton = std::move(ok)});
}

void NetworkManager::OpenBackToTitleDialog(std::string bodyText) {
    Show(NetworkErrorAlert(std::move(bodyText), TextHolder::ErrorTxt(TextIdError::GoToTitle), &GoBackToTitle));
}

void NetworkManager::OpenDataResetAndBackToTitleDialog(std::string bodyText) {
    // Nothing is wiped until the button is pressed. Clear comes before the reboot, so that the
    // restarted game does not find the old account's tokens.
    const Action<> resetData(this, [this] {
        Clear();
        NetworkShell::Current()->RebootRemovingCache();
    });
    Show(NetworkErrorAlert(std::move(bodyText), TextHolder::ButtonTxt(TextIdButton::OK3), resetData));
}

void NetworkManager::OpenOutdatedVersionDialog(std::string bodyText) {
    Show(NetworkErrorAlert(std::move(bodyText), TextHolder::ButtonTxt(TextIdButton::OK),
                           [] { NetworkShell::Current()->OpenStorePageAndQuit(); }));
}

void NetworkManager::OpenRetryableErrorDialog(std::string bodyText, std::string buttonText, Action<> act,
                                              bool isCancel) {
    NetworkAlert alert = NetworkErrorAlert(std::move(bodyText), std::move(buttonText), std::move(act));
    // The two flags go together: a player who declines the action is taken to the title and not
    // left in a screen that still waits for the answer.
    alert.hasCancelButton = isCancel;
    alert.backToTitleOnCancel = isCancel;
    Show(alert);
}

} // namespace Velk
