#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

/// A dialog with one line of input.
class InputFieldDialogViewModel : public VelkViewModel {
public:
    InputFieldDialogViewModel();

    void Setup(std::string_view message, bool allowEmpty, bool canCancel, std::string_view defaultInputText = {},
               std::string_view title = {});
    /// Whether an input of nothing but white space is wiped as it is typed.
    void SetDisallowWhitespaceOnly(bool disallow = true) { m_DisallowWhitespaceOnly = disallow; }

    VELK_EVENT(ClickOk) { OnClickOk(m_InputText.Get()); }
    VELK_EVENT(ClickCancel) { OnClickCancel(); }

    Action<std::string> OnClickOk;
    Action<> OnClickCancel;

private:
    void OnInputChanged(const std::string& text);
    void UpdateOk() { m_IsIneractableOk.Set(m_AllowEmpty || !m_InputText.Get().empty()); }

    Property<std::string> m_Title{this, "Title"};
    Property<std::string> m_Message{this, "Message"};
    Property<std::string> m_InputText{this, "InputText"};
    /// The same text, announced when an edit is undone: a two-way binder is deaf to the answer to its own write.
    Property<std::string> m_CorrectedText{this, "CorrectedText"};
    Property<bool> m_CanCancel{this, "CanCancel"};
    Property<bool> m_IsIneractableOk{this, "IsIneractableOk"};
    bool m_AllowEmpty = false;
    bool m_DisallowWhitespaceOnly = false;
};

/// A dialog with an input and its confirmation. Comparing the two is left to the screen.
class MultiInputFieldDialogViewModel : public VelkViewModel {
public:
    MultiInputFieldDialogViewModel();

    void Setup(bool canCancel, std::string_view defaultInputText = {});

    VELK_EVENT(ClickOk) { OnClickOk(m_InputText.Get(), m_ConfirmInputText.Get()); }
    VELK_EVENT(ClickCancel) { OnClickCancel(); }

    Action<std::string, std::string> OnClickOk;
    Action<> OnClickCancel;

private:
    Property<std::string> m_InputText{this, "InputText"};
    Property<std::string> m_ConfirmInputText{this, "ConfirmInputText"};
    Property<bool> m_CanCancel{this, "CanCancel"};
    Property<bool> m_IsIneractableOk{this, "IsIneractableOk"};
};

} // namespace Velk
