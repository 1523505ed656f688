/*
 * Asks for a birth year and month through a fresh age model that the scene shares with its view
 * model. Submit writes the picked indices into the model, which OnResult receives when the scene
 * is destroyed.
 */
#include "outgame/account/consent/GlobalAgeInputPopScene.h"

#include "app/startup/consent/StartupDialogViewModels.h"
#include "outgame/account/age/AgeConfirm.h"

namespace Velk {

VELK_REGISTER(GlobalAgeInputPopScene) {}

void GlobalAgeInputPopScene::Bind(const Ptr<UIInstance>& layout, const StartupDialogData& data) {
    m_Model = Make<AgeConfirm>();
    m_ViewModel = Make<StartupGlobalAgeInputDialogVIewModel>();
    m_ViewModel->Setup(data);
    m_ViewModel->SetupAgeConfirm(m_Model);
    m_ViewModel->OnClickSubmit.Add(this, &GlobalAgeInputPopScene::Submit);
    layout->SetViewModel(m_ViewModel);
}

void GlobalAgeInputPopScene::Submit() {
    if (!IsActive()) {
        return;
    }
    m_Model->SetAgeFromChoices(m_ViewModel->Year(), m_ViewModel->Month());
    Complete();
}

void GlobalAgeInputPopScene::OnCompleteDestroyScene() {
    if (const auto param = Param()) {
        // The model is null if Bind never ran, so the receiver has to accept none.
        param->OnResult(m_Model);
    }
}

} // namespace Velk
