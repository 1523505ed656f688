/*
 * Lets the player pick a country and reports it, with whether OK was pressed, when the scene is
 * destroyed.
 */
#include "app/startup/consent/SelectCountryDialogScene.h"

namespace Velk {

VELK_REGISTER(SelectCountryDialogViewModel) {}
VELK_REGISTER(SelectCountryDialogScene) {}

Routine SelectCountryDialogScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = OpenUI("New/TOS/DialogBase_W920_H626_CountryList", false);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_ViewModel = Make<SelectCountryDialogViewModel>();
    m_ViewModel->OnClickOk.Add(this, [this] {
        if (IsActive()) {
            m_IsSubmit = true;
            Complete();
        }
    });
    layout->SetViewModel(m_ViewModel);
}

void SelectCountryDialogScene::OnCompleteDestroyScene() {
    if (const auto param = Param()) {
        // The view model is null if the scene goes before its layout has loaded: the result is
        // then false and Jp.
        param->OnResult(m_IsSubmit, m_ViewModel ? m_ViewModel->CountryIndex() : AppCountry::Jp);
    }
}

} // namespace Velk
