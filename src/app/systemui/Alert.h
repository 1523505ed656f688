#pragma once

namespace Velk {

class GamePadControllInfo;

/// A modal message above everything, which needs no screen and works during transitions. Alerts wait their turn.
/// Without a continue action the only button cancels, and cancelling leads to the title unless that is prevented.
struct Alert {
    class AlertBuilder;

    static void Show(std::string title, std::string message, Action<> continueAction = {}, Action<> cancelAction = {},
                     bool backToTitleOnCancel = true);
    static void Show(std::string title, std::string message, std::string continueText, Action<> continueAction,
                     bool isCancel, Action<> cancelAction, bool backToTitleOnCancel);
    /// Says that something could not be loaded, and leads to the title.
    static void ShowLoadError();
    static AlertBuilder Builder();
    static Ptr<GamePadControllInfo> AlertGamePadControllInfo(const Alert& alert);

    bool HasTitle() const { return !title.empty(); }
    bool HasContinueAction() const { return static_cast<bool>(continueAction); }
    bool HasCancelButton() const { return HasContinueAction() && isCancel; }

    std::string title;
    std::string message;
    /// Empty keeps the layout's own label; so for the cancel button's.
    std::string continueText;
    std::string cancelText;
    Action<> continueAction;
    Action<> cancelAction;
    bool isCancel = true;
    bool BackToTitleOnCancel = true;
};

class Alert::AlertBuilder {
public:
    AlertBuilder& Title(std::string text) { return Set(&Alert::title, std::move(text)); }
    AlertBuilder& Message(std::string text) { return Set(&Alert::message, std::move(text)); }
    AlertBuilder& ContinueText(std::string text) { return Set(&Alert::continueText, std::move(text)); }
    AlertBuilder& OnContinue(Action<> action) { return Set(&Alert::continueAction, std::move(action)); }
    AlertBuilder& CancelText(std::string text) { return Set(&Alert::cancelText, std::move(text)); }
    AlertBuilder& OnCancel(Action<> action) { return Set(&Alert::cancelAction, std::move(action)); }
    AlertBuilder& DontShowCancelButton() { return Set(&Alert::isCancel, false); }
    AlertBuilder& PreventBackToTitleOnCancel() { return Set(&Alert::BackToTitleOnCancel, false); }
    void Show() const;

private:
    template <class T>
    AlertBuilder& Set(T Alert::* field, T value) {
        m_Alert.*field = std::move(value);
        return *this;
    }

    Alert m_Alert;
};

} // namespace Velk
