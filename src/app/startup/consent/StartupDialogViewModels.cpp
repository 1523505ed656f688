/*
 * Fills the consent dialogs' view models: pictures go from the loaded dialog data into bound
 * properties, and the age form adds a year and month input whose changes decide whether submit is
 * enabled.
 */
#include "app/startup/consent/StartupDialogViewModels.h"

#include "app/startup/consent/StartupDialogData.h"
#include "app/widgets/icons/IconBinders.h"
#include "engine/render/Sprite.h"
#include "outgame/account/age/AgeConfirm.h"
#include "outgame/account/age/AgeInputViewModel.h"

namespace Velk {

VELK_REGISTER(StartupSequenceDialogViewModel) {}
VELK_REGISTER(StartupSequenceConfirmDialogViewModel) {}
VELK_REGISTER(StartupGlobalAgeInputDialogVIewModel) {}

void StartupSequenceDialogViewModel::Setup(const StartupDialogData& data) {
    m_Title.Set(data.TitleImage);
    m_Note_1.Set(data.NoteImage_1);
    m_Note_2.Set(data.NoteImage_2);
    // Cleared first, so a second Setup does not add to the boxes of the first. Each picture gets
    // its own box: with only MessageImage and MessageImage3 set and an empty list, there are two.
    m_Message.Clear();
    for (const Ptr<Sprite>& image : data.MessageImages()) {
        const auto box = Make<SpriteTextBoxViewModel>();
        box->Setup(image);
        m_Message.Add(box);
    }
    m_Button_1.Set(data.ButtonImage_1);
    m_Button_2.Set(data.ButtonImage_2);
    m_Button_3.Set(data.ButtonImage_3);
    m_Button_4.Set(data.ButtonImage_4);
    m_Button_5.Set(data.ButtonImage_5);
    m_Year.Set(data.YearImage);
    m_Month.Set(data.MonthImage);
    m_SubmitButton.Set(data.SubmitButtonImage);
    m_CancelButton.Set(data.CancelButtonImage);
    m_NextButton.Set(data.NextButtonImage);
    m_ExLink.Set(data.ExLinkButtonImage);
}

void StartupGlobalAgeInputDialogVIewModel::SetupAgeConfirm(const Ptr<AgeConfirm>& model) {
    // Must come before UpdateInteractable, which reads the model without a null test.
    m_Model = model;
    const auto ageInput = Make<AgeInputViewModel>();
    ageInput->Setup(model);
    ageInput->OnValueChange.Add(this, &StartupGlobalAgeInputDialogVIewModel::UpdateInteractable);
    m_AgeInput.Set(ageInput);
    // Gives the submit flag its starting value without waiting for a change.
    UpdateInteractable();
}

int StartupGlobalAgeInputDialogVIewModel::Year() const {
    return m_AgeInput.Get() ? m_AgeInput.Get()->Year() : 0;
}

int StartupGlobalAgeInputDialogVIewModel::Month() const {
    return m_AgeInput.Get() ? m_AgeInput.Get()->Month() : 0;
}

void StartupGlobalAgeInputDialogVIewModel::UpdateInteractable() {
    // The model turns the indices into values, and both must pass: month 3 with year 0 keeps
    // submit off.
    m_InteractableSubmit.Set(m_Model->GetMonth(Month()) >= 1 && m_Model->GetYear(Year()) > 0);
}

} // namespace Velk
