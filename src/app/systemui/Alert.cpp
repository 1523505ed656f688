/*
 * Builds alerts and passes them to the UI manager. Both Show overloads and the builder end in
 * Enqueue, so they behave alike once the alert is filled in.
 */
#include "app/systemui/Alert.h"

#include "app/input/pad/GamePadControllInfo.h"
#include "app/systemui/UIManager.h"
#include "engine/core/Log.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

// Without a UI manager the alert is only logged and then dropped: neither of its actions is
// called.
void Enqueue(Alert alert) {
    if (UIManager::IsValid())
        UIManager::I()->ShowAlert(std::move(alert));
    else
        EngineLog::Warning("An alert has no UI to show in: " + alert.message);
}

} // namespace

void Alert::Show(std::string title, std::string message, Action<> continueAction, Action<> cancelAction,
                 bool backToTitleOnCancel) {
    // Cancel is always allowed here, yet the button appears only if there is a continue action
    // too, because HasCancelButton asks for both.
    Show(std::move(title), std::move(message), {}, std::move(continueAction), true, std::move(cancelAction),
         backToTitleOnCancel);
}

void Alert::Show(std::string title, std::string message, std::string continueText, Action<> continueAction,
                 bool isCancel, Action<> cancelAction, bool backToTitleOnCancel) {
    Enqueue({.title = std::move(title),
             .message = std::move(message),
             .continueText = std::move(continueText),
             .continueAction = std::move(continueAction),
             .cancelAction = std::move(cancelAction),
             .isCancel = isCancel,
             .BackToTitleOnCancel = backToTitleOnCancel});
}

void Alert::ShowLoadError() {
    // With no continue action and the default flags, the single button cancels and so leads to the
    // title.
    Show(TextHolder::HeadingTxt(TextIdHeading::LoadError), TextHolder::ErrorTxt(TextIdError::LoadErrorGoToTitle));
}

Alert::AlertBuilder Alert::Builder() {
    return {};
}

void Alert::AlertBuilder::Show() const {
    // Passes a copy, so the builder keeps its alert and can show it again.
    Enqueue(m_Alert);
}

Ptr<GamePadControllInfo> Alert::AlertGamePadControllInfo(const Alert& alert) {
    const auto info = Make<GamePadControllInfo>();
    if (alert.HasCancelButton())
        info->buttonInfoList.emplace_back(GamePadIconType::B, TextIdSystem::GPCancel);
    // The reference stays valid only while nothing more is added to the list, so the submit entry
    // has to be the last.
    UIGamePadButtonInfo& submit = info->buttonInfoList.emplace_back(GamePadIconType::A, TextIdSystem::GPOK);
    if (!alert.continueText.empty())
        submit.overwriteText = alert.continueText;
    info->isDisableCursor = true;
    info->isDisableEscape = true;
    info->fromAlert = true;
    return info;
}

} // namespace Velk
