/*
 * Keeps the OK button in step with the text. Each constructor observes its inputs, so a change
 * from Setup or from typing leads to a new check of whether OK may be clicked.
 */
#include "app/dialogs/input/InputFieldDialogViewModels.h"

#include "engine/core/strings/Strings.h"

namespace Velk {

VELK_REGISTER(InputFieldDialogViewModel) {}

InputFieldDialogViewModel::InputFieldDialogViewModel() {
    m_InputText.Observe(this, &InputFieldDialogViewModel::OnInputChanged);
}

void InputFieldDialogViewModel::Setup(std::string_view message, bool allowEmpty, bool canCancel,
                                      std::string_view defaultInputText, std::string_view title) {
    m_AllowEmpty = allowEmpty;
    m_Title.Set(title);
    m_Message.Set(message);
    m_CanCancel.Set(canCancel);
    m_InputText.Set(defaultInputText);
    UpdateOk();
}

void InputFieldDialogViewModel::OnInputChanged(const std::string& text) {
    m_CorrectedText.SetValueWithoutEvent(text);
    if (m_DisallowWhitespaceOnly && !text.empty() && Strings::IsBlank(text)) {
        // Setting the empty text runs this method again, which stores it in m_CorrectedText and
        // skips this branch. Notify then announces it, so an input of two spaces ends as empty.
        m_InputText.Set("");
        m_CorrectedText.Notify();
    }
    UpdateOk();
}

VELK_REGISTER(MultiInputFieldDialogViewModel) {}

MultiInputFieldDialogViewModel::MultiInputFieldDialogViewModel() {
    const auto updateOk = [this](const std::string&) {
        // Differing texts still enable OK; only an empty one disables it.
        m_IsIneractableOk.Set(!m_InputText.Get().empty() && !m_ConfirmInputText.Get().empty());
    };
    m_InputText.Observe(this, updateOk);
    m_ConfirmInputText.Observe(this, updateOk);
}

void MultiInputFieldDialogViewModel::Setup(bool canCancel, std::string_view defaultInputText) {
    m_CanCancel.Set(canCancel);
    m_InputText.Set(defaultInputText);
}

} // namespace Velk
