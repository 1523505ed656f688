#pragma once

#include "app/dialogs/PopupScene.h"

namespace Velk {

struct InputFieldDialogParameter : Object {
    InputFieldDialogParameter(std::string title, std::string defaultText, bool enableCloseButton, bool enableHalfToneBG,
                              Func<std::string(std::string)> onValidate, Action<std::string, Action<>> onSubmit,
                              Action<> onSubmitCallback = {}, bool allowEmpty = false, Action<> onCancel = {});

    /// The prompt.
    std::string title;
    std::string defaultText;
    bool enableCloseButton;
    bool enableHalfToneBG;
    /// Gives what is wrong with a text, or the empty text.
    Func<std::string(std::string)> onValidate;
    /// Gets the accepted text and `onSubmitCallback`.
    Action<std::string, Action<>> onSubmit;
    Action<> onSubmitCallback;
    bool allowEmpty;
    Action<> onCancel;
};

/// Asks for a line of text until the validator accepts it. Only its buttons close it, and their callbacks run before
/// it completes. "OPEN_INPUT_DIALOG" opens it.
class InputFieldDialogScene : public PopupScene<InputFieldDialogParameter> {
public:
    using Parameter = InputFieldDialogParameter;

    /// The validator for a profile's comment.
    static std::string ValidateComment(const std::string& comment);

    UIBGConfig GetUIBGConfig() const override;
    bool IsEnableEscape() const override { return false; }

protected:
    void StartImpl() override;
    bool Escape() override { return IsActive(); }

private:
    void Submit(const std::string& text);
    void Cancel();
};

} // namespace Velk
