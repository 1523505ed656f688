/*
 * Shows the agreement dialog and wires its buttons: OK closes it and calls the parameter's
 * callback, cancel only closes it, and the two links open web pages.
 */
#include "app/startup/consent/PrivacyPolicyDialogScene.h"

#include "app/systemui/webview/UIWebViewScene.h"

namespace Velk {

VELK_REGISTER(PrivacyPolicyDialogViewModel) {}
VELK_REGISTER(PrivacyPolicyDialogScene) {}

Routine PrivacyPolicyDialogScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = OpenUI("New/Title/DialogBase_W920_H626_TermsOfServicePrivacyPolicy", false);
    // The view model is handed over only once the layout has loaded.
    co_await WaitUntil([layout] { return layout->IsLoaded(); });

    const auto viewModel = Make<PrivacyPolicyDialogViewModel>();
    viewModel->OnClickCancel.Add(this, [this] {
        if (IsActive()) {
            Complete();
        }
    });
    viewModel->OnClickOk.Add(this, [this] {
        // Ignored while inactive, so a press then neither closes the dialog nor calls OnOk.
        if (IsActive()) {
            Complete();
            if (const auto param = Param()) {
                param->OnOk();
            }
        }
    });
    viewModel->OnClickPrivacyPolicy.Add(this, [] { UIWebViewScene::ShowPrivacyPolicy(); });
    viewModel->OnClickTerms.Add(this, [] { UIWebViewScene::ShowTerms(); });
    layout->SetViewModel(viewModel);
}

} // namespace Velk
