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
    const int year = m_Model->GetYear(m_ViewModel->Year());
    const int month = m_Model->GetMonth(m_ViewModel->Month());
    if (year > 0 && month > 0) {
        m_Model->SetAge(year, month);
    }
    Complete();
}

void GlobalAgeInputPopScene::OnCompleteDestroyScene() {
    if (const auto param = Param()) {
        param->OnResult(m_Model);
    }
}

} // namespace Velk
