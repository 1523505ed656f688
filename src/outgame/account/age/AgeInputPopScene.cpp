#include "outgame/account/age/AgeInputPopScene.h"

#include "outgame/account/age/AgeConfirm.h"
#include "outgame/account/age/AgeConfirmationPopScene.h"
#include "outgame/account/age/AgeInputViewModel.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(AgeInputPopScene) {
    VELK_SCENE_EVENT(AgeConfirmationPopScene::Event::Registered, OnRegisterBirthday);
}

void AgeInputPopScene::StartImpl() {
    m_Model = Make<AgeConfirm>();
    m_Model->Title = TextHolder::HeadingTxt(TextIdHeading::AgeInput);
    m_Model->Message = TextHolder::SystemTxt(TextIdSystem::AgeInputMessage);
    m_Model->WarningMessage = TextHolder::SystemTxt(TextIdSystem::Unchangeable);
    m_ViewModel = Make<AgeInputViewModel>();
    m_ViewModel->Setup(m_Model);
    m_ViewModel->OnSubmit.Add(this, &AgeInputPopScene::Submit);
    m_ViewModel->OnCancel.Add(this, &AgeInputPopScene::Cancel);
    LoadLayout("New/AgeCheck/UIAgeInputPopWindow", m_ViewModel);
}

void AgeInputPopScene::Submit() {
    if (!IsActive()) {
        return;
    }
    if (m_Model->SetAgeFromChoices(m_ViewModel->Year(), m_ViewModel->Month()))
        Push<AgeConfirmationPopScene>(m_Model);
}

void AgeInputPopScene::Cancel() {
    if (!IsActive()) {
        return;
    }
    Complete();
    if (const auto param = Param()) {
        param->onCancel();
    }
}

bool AgeInputPopScene::OnRegisterBirthday() {
    Complete();
    if (const auto param = Param()) {
        param->onRegister();
    }
    return true;
}

} // namespace Velk
