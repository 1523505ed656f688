#pragma once

namespace Velk {

class Alert {
public:
    /// Without a continue action, the main button acts as cancel.
    static void Show(std::string title, std::string message, std::string continueText, Action<> onContinue,
                     bool isCancelAllowed, Action<> onCancel, bool backToTitleOnCancel);
};

} // namespace Velk
