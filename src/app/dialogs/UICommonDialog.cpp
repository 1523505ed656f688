/*
 * Offers static shorthands that build a CommonDialogParam, and runs the window that displays one.
 * The Show shorthands open the dialog at once, while the YesNo ones return the param for the
 * caller to show. On the window, buttons are hidden first; each setter then stores a click action
 * and turns its button back on, and the registered click methods run what was stored.
 */
#include "app/dialogs/UICommonDialog.h"

#include "engine/ui/graphics/Text.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(UICommonDialog) {
    VELK_FIELDS(m_Header, m_HeaderBody, m_MessageBody, m_SubmitButton, m_MiddleButton, m_CancelButton,
                m_SubmitButtonText, m_MiddleButtonText, m_CancelButtonText);
    VELK_METHODS(OnClickSubmit, OnClickMiddle, OnClickCancel);
}

void UICommonDialog::Show(std::string header, std::string message, const Action<>& onSubmit, bool) {
    CommonDialogParam::Ok(std::move(header), std::move(message))->OnSubmit(onSubmit)->Show();
}

void UICommonDialog::Show(std::string message, const Action<>& onSubmit, bool) {
    // The empty header also selects the small layout.
    Show(std::string(), std::move(message), onSubmit);
}

Ptr<CommonDialogParam> UICommonDialog::YesNo(std::string message, const Action<>& onSubmit, const Action<>& onCancel,
                                             const Action<>& onComplete, bool) {
    return YesNo(std::string(), std::move(message), onSubmit, onCancel, onComplete);
}

Ptr<CommonDialogParam> UICommonDialog::YesNo(std::string header, std::string message, const Action<>& onSubmit,
                                             const Action<>& onCancel, const Action<>& onComplete, bool) {
    // Two nullopt labels leave the standard "OK" and "Cancel" to the CommonDialogParam
    // constructor.
    return YesNo(std::move(header), std::move(message), std::nullopt, std::nullopt, onSubmit, onCancel, onComplete);
}

Ptr<CommonDialogParam> UICommonDialog::YesNo(std::string header, std::string message,
                                             CommonDialogParam::Label yesButtonName,
                                             CommonDialogParam::Label noButtonName, const Action<>& onSubmit,
                                             const Action<>& onCancel, const Action<>& onComplete, bool) {
    return CommonDialogParam::YesNo(std::move(header), std::move(message), std::move(yesButtonName),
                                    std::move(noButtonName))
        ->OnSubmit(onSubmit)
        ->OnCancel(onCancel)
        ->OnComplete(onComplete);
}

void UICommonDialog::Init(const std::string& header, const std::string& message, const Action<>& onSubmit,
                          const Action<>& onCancel, const std::string& submitButtonName,
                          const std::string& cancelButtonName) {
    // Must come before the setters, which turn their own buttons on again; the middle one stays
    // hidden.
    HideAllButton();
    SetText(header, message);
    SetSubmitButton(onSubmit, submitButtonName);
    SetCancelButton(onCancel, cancelButtonName);
}

void UICommonDialog::HideAllButton() {
    for (const Handle<SceneObject>& button : {m_SubmitButton, m_MiddleButton, m_CancelButton}) {
        if (button) {
            button->SetActive(false);
        }
    }
}

void UICommonDialog::SetText(const std::string& header, const std::string& message) {
    // Without a header object the header text is dropped and m_HeaderBody is not touched. With
    // one, an empty header hides it.
    if (m_Header) {
        m_Header->SetActive(!header.empty());
        m_HeaderBody->SetText(header);
    }
    m_MessageBody->SetText(message);
}

void UICommonDialog::SetSubmitButton(const Action<>& onClick, const std::string& text) {
    onSubmit = onClick;
    m_SubmitButton->SetActive(true);
    // Catches an empty string, such as the default of Init; a param built without a label already
    // carries the standard text.
    m_SubmitButtonText->SetText(text.empty() ? TextHolder::ButtonTxt(TextIdButton::OK) : text);
}

void UICommonDialog::SetMiddleButton(const Action<>& onClick, const std::string& text) {
    // Stored before the check, so OnClickMiddle has its action even in a layout without this
    // button.
    onMiddle = onClick;
    if (!m_MiddleButton) {
        return;
    }
    m_MiddleButton->SetActive(true);
    // A ThreeButton param has an empty MiddleButtonName until MiddleButtonText is called, and the
    // label already in the layout then stays.
    if (!text.empty()) {
        m_MiddleButtonText->SetText(text);
    }
}

void UICommonDialog::SetCancelButton(const Action<>& onClick, const std::string& text) {
    onCancel = onClick;
    m_CancelButton->SetActive(true);
    m_CancelButtonText->SetText(text.empty() ? TextHolder::ButtonTxt(TextIdButton::Cancel) : text);
}

} // namespace Velk
