/*
 * Fills the parts of a customizable dialog. Each override runs the base Setup first, which places
 * the item among its siblings and subscribes the observer, then reads the fields of its own
 * parameter type.
 */
#include "app/dialogs/custom/UICustomizableDialogItems.h"

namespace Velk {

VELK_REGISTER(UICustomizableDialogItemBase) {}

void UICustomizableDialogItemBase::Setup(const Ptr<Param>& param, const Ptr<Observer>& observer) {
    GetTransform()->SetSiblingIndex(param->SiblingIndex);
    if (observer) {
        m_Subject.AddObserver(observer);
    }
}

VELK_REGISTER(UICustomizableDialogTextItem) {
    VELK_FIELDS(m_Text);
}

void UICustomizableDialogTextItem::Setup(const Ptr<Param>& param, const Ptr<Observer>& observer) {
    UICustomizableDialogItemBase::Setup(param, observer);
    // A parameter of another type fails the cast, and the template keeps the text it came with.
    if (const auto textParam = param.As<TextParam>()) {
        m_Text->SetText(textParam->Text);
        m_Text->SetLayoutDirty();
    }
}

VELK_REGISTER(UICustomizableDialogButton) {
    VELK_FIELDS(m_Button, m_ButtonText);
    VELK_METHODS(OnClick);
}

void UICustomizableDialogButton::Setup(const Ptr<Param>& param, const Ptr<Observer>& observer) {
    UICustomizableDialogItemBase::Setup(param, observer);
    if (const auto buttonParam = param.As<ButtonParam>()) {
        m_OnClickAction = buttonParam->OnClickAction;
        m_Button->onClick.Add(this, &UICustomizableDialogButton::OnClick);
        m_ButtonText->SetText(buttonParam->ButtonText);
    }
}

void UICustomizableDialogButton::OnClick() {
    // The parameter's action goes first, since ClickAction closes the dialog when the button sits
    // in the footer.
    m_OnClickAction();
    ClickAction();
}

} // namespace Velk
