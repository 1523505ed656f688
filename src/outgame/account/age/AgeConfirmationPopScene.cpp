#include "outgame/account/age/AgeConfirmationPopScene.h"

#include "framework/scene/GameSceneManager.h"
#include "outgame/account/age/AgeConfirm.h"

namespace Velk {

VELK_REGISTER(AgeConfirmViewModel) {}
VELK_REGISTER(AgeConfirmationPopScene) {}

void AgeConfirmViewModel::Setup(const AgeConfirm& age) {
    m_BirthYear.Set(age.BirthYear);
    m_BirthMonth.Set(age.BirthMonth);
}

void AgeConfirmationPopScene::StartImpl() {
    const auto viewModel = Make<AgeConfirmViewModel>();
    viewModel->Setup(*Param());
    viewModel->OnSubmit.Add(this, &AgeConfirmationPopScene::Submit);
    viewModel->OnCancel.Add(this, &AgeConfirmationPopScene::Cancel);
    LoadLayout("New/AgeCheck/UIAgeConfirmationPopWindow", viewModel);
}

void AgeConfirmationPopScene::Submit() {
    if (!IsActive() || m_IsSending) {
        return;
    }
    m_IsSending = true;
    Request(Param()->CreateRegisterBirthdayApi())->Observe(this, [this](const Error& error) {
        m_IsSending = false;
        if (!error) {
            Manager()->Dispatch(Event::Registered);
        }
    });
}

void AgeConfirmationPopScene::Cancel() {
    if (IsActive()) {
        Complete();
    }
}

} // namespace Velk
