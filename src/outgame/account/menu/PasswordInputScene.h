#pragma once

#include "app/dialogs/PopupScene.h"

namespace Velk {

struct PasswordInputSceneParameter final : Object {
    std::string title;
    std::string defaultText;
    bool enableCloseButton = true;
    bool enableHalfToneBG = true;
    /// Gives what is wrong with the password and its confirmation, or the empty text.
    Func<std::string(std::string, std::string)> onValidate;
    /// Gets the accepted password and onSubmitCallback.
    Action<std::string, Action<>> onSubmit;
    Action<> onSubmitCallback;
    bool allowEmpty = false;
    Action<> onCancel;
};

/// Asks for a new password twice, until the validator accepts the pair. Escape is refused; its buttons close it.
class PasswordInputScene : public PopupScene<PasswordInputSceneParameter> {
public:
    using Parameter = PasswordInputSceneParameter;

    UIBGConfig GetUIBGConfig() const override;
    bool IsEnableEscape() const override { return false; }

protected:
    void StartImpl() override;
    /// An escape that still arrives closes it without a submit.
    bool Escape() override;

private:
    VELK_REFLECT(PasswordInputScene);

    void Submit(const std::string& password, const std::string& confirmation);
    void Cancel();
};

} // namespace Velk
