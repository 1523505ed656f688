/*
 * Opens the information menu and wires its buttons. OnCreateSceneImpl loads the dialog, waits for
 * it and only then hands over the view model from CreateViewModel, whose actions push another
 * scene, open a web page or close the menu. Between a pause and the matching resume the header
 * carries an extra frame, which PauseImpl pushes and ResumeImpl pops.
 */
#include "app/dialogs/VariousInformationDialogScene.h"

#include "app/systemui/webview/UIWebViewScene.h"
#include "data/account/AccountRecords.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "framework/scene/GameSceneManager.h"
#include "outgame/account/contact/ContactSceneScene.h"
#include "outgame/account/parental/ParentalSettingScene.h"
#include "outgame/header/UIOutGameHeaderController.h"

namespace Velk {

VELK_REGISTER(VariousInformationViewModel) {}
VELK_REGISTER(VariousInformationDialogScene) {}

Routine VariousInformationDialogScene::OnCreateSceneImpl() {
    const auto instance = OpenUI("New/OutGameCommon/DialogBase_W920_H626_VariousInformation", /*isABLoad=*/false);
    // The lambda can capture instance by reference because the local lives in the coroutine frame
    // across the suspension.
    co_await WaitUntil([&] { return instance->IsLoaded(); });
    instance->SetViewModel(CreateViewModel());
}

void VariousInformationDialogScene::PauseImpl() {
    HeaderController()->PushFrame();
}

void VariousInformationDialogScene::ResumeImpl() {
    HeaderController()->PopFrame();
}

Ptr<VariousInformationViewModel> VariousInformationDialogScene::CreateViewModel() {
    const auto viewModel = Make<VariousInformationViewModel>();
    const auto terms = UserManager::I()->My()->TermsOfService();
    // With no terms of service the flag is false, and the && keeps the null pointer from being
    // read.
    viewModel->SetShouldShowCommerce(terms && terms->ShowCommerce);

    viewModel->OnClickClose.Add(this, [this] { Escape(); });
    viewModel->OnClickContact.Add(this, [this] { PushIfActive<ContactSceneScene>(); });
    viewModel->OnClickParentalSetting.Add(this, [this] { PushIfActive<ParentalSettingScene>(); });
    viewModel->OnClickLicense = &UIWebViewScene::ShowLicense;
    viewModel->OnClickPrivacyPolicy = &UIWebViewScene::ShowPrivacyPolicy;
    viewModel->OnClickSpecifiedCommercialTransaction = &UIWebViewScene::ShowSpecifiedCommercialTransactions;
    viewModel->OnClickTerms = &UIWebViewScene::ShowTerms;
    return viewModel;
}

Ptr<UIOutGameHeaderController> VariousInformationDialogScene::HeaderController() const {
    return Manager()->GetComponent<UIOutGameHeaderController>();
}

} // namespace Velk
