#pragma once

#include "app/dialogs/PopupScene.h"

namespace Velk {

struct PasswordInputFieldDialogParameter final : Object {
    std::string title;
    std::string message;
    Action<> onCancel;
    Action<std::string> onSubmit;
    /// What is wrong with the text; empty, or none at all, when it will do.
    Func<std::string(std::string)> onValidate;
};

/// Asks for one password and hands it to the caller, who judges it. Cancel and Escape call onCancel.
class PasswordInputFieldDialogScene : public PopupScene<PasswordInputFieldDialogParameter> {
public:
    using Parameter = PasswordInputFieldDialogParameter;

protected:
    void StartImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(PasswordInputFieldDialogScene);

    void Submit(const std::string& password);
    void Cancel();
};

} // namespace Velk
