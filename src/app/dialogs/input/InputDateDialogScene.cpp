/*
 * Reuses the age picker to ask for a registration date. The model supplies the texts and turns the
 * picker's values into numbers; the view model reports submit and cancel, and both handlers ignore
 * clicks while the scene is inactive.
 */
#include "app/dialogs/input/InputDateDialogScene.h"

#include "outgame/account/age/AgeConfirm.h"
#include "outgame/account/age/AgeInputViewModel.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(InputDateDialogScene) {}

void InputDateDialogScene::StartImpl() {
    m_Model = Make<AgeConfirm>();
    m_Model->Title = TextHolder::Get(TextIdPage::DateOfRegistration);
    m_Model->Message = TextHolder::Get(TextIdPage::NoteDateOfRegistration);
    m_Model->WarningMessage.clear();

    m_ViewModel = Make<AgeInputViewModel>();
    m_ViewModel->Setup(m_Model);
    m_ViewModel->OnSubmit.Add(this, &InputDateDialogScene::Submit);
    m_ViewModel->OnCancel.Add(this, &InputDateDialogScene::Cancel);
    LoadLayout("New/AgeCheck/UIAgeInputPopWindow", m_ViewModel);
}

void InputDateDialogScene::Submit() {
    if (!IsActive()) {
        return;
    }
    const int year = m_Model->GetYear(m_ViewModel->Year());
    const int month = m_Model->GetMonth(m_ViewModel->Month());
    // Both parts must be positive. A year of 2020 with a month of 0 skips onOk, yet the dialog
    // still completes.
    if (year > 0 && month > 0) {
        Param()->onOk(year, month);
    }
    Complete();
}

void InputDateDialogScene::Cancel() {
    if (IsActive()) {
        Complete();
        Param()->onCancel();
    }
}

} // namespace Velk
