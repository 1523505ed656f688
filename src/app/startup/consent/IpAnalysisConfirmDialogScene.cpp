/*
 * Puts a yes-or-no question to the player, stores the answer in the data shared through the
 * parameter, and reports completion when the scene is destroyed.
 */
#include "app/startup/consent/IpAnalysisConfirmDialogScene.h"

#include "app/startup/consent/StartupDialogViewModels.h"

namespace Velk {

VELK_REGISTER(IpAnalysisConfirmDialogScene) {}

void IpAnalysisConfirmDialogScene::Bind(const Ptr<UIInstance>& layout, const StartupDialogData& data) {
    const auto viewModel = Make<StartupSequenceDialogViewModel>();
    viewModel->Setup(data);
    viewModel->OnClickSubmit.Add(this, [this] { Answer(true); });
    viewModel->OnClickCancel.Add(this, [this] { Answer(false); });
    viewModel->OnClickExLink.Add(this, [this] { OpenPrivacyPolicy(); });
    layout->SetViewModel(viewModel);
}

void IpAnalysisConfirmDialogScene::Answer(bool allowed) {
    if (IsActive()) {
        // Stored before Complete, so that it is there when OnComplete runs.
        Data()->AllowedIpAnalysis = allowed;
        Complete();
    }
}

// Also serves a dialog that closed because its pictures failed to load; the stored answer is then
// left as it was.
void IpAnalysisConfirmDialogScene::OnCompleteDestroyScene() {
    if (const auto param = Param()) {
        param->OnComplete();
    }
}

} // namespace Velk
