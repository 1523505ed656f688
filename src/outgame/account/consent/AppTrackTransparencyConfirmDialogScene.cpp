/*
 * Shows one of two tracking layouts, picked by the parameter's Confirm flag, and turns its buttons
 * into an answer. The answer goes into the shared run data before the scene completes, and
 * OnComplete is called once the scene is torn down.
 */
#include "outgame/account/consent/AppTrackTransparencyConfirmDialogScene.h"

#include "app/startup/consent/StartupDialogViewModels.h"

namespace Velk {

VELK_REGISTER(AppTrackTransparencyConfirmDialogScene) {}

std::string AppTrackTransparencyConfirmDialogScene::LayoutName() const {
    return Param()->Confirm ? "New/TOS/DialogBase_W920_H626_ATT_Optin" : "New/TOS/DialogBase_W920_H626_ATT";
}

void AppTrackTransparencyConfirmDialogScene::Bind(const Ptr<UIInstance>& layout, const StartupDialogData& data) {
    const auto viewModel = Make<StartupSequenceDialogViewModel>();
    viewModel->Setup(data);
    viewModel->OnClickNext.Add(this, [this] { Answer(std::nullopt); });
    viewModel->OnClickSubmit.Add(this, [this] { Answer(true); });
    viewModel->OnClickCancel.Add(this, [this] { Answer(false); });
    viewModel->OnClickExLink.Add(this, [this] { OpenPrivacyPolicy(); });
    layout->SetViewModel(viewModel);
}

void AppTrackTransparencyConfirmDialogScene::Answer(std::optional<bool> allowed) {
    // Ignores a press that arrives when the scene is not active, so it cannot overwrite the answer
    // or complete again.
    if (!IsActive()) {
        return;
    }
    // Tests whether there is an answer, not what it is: a refusal holds false and is stored, while
    // Next passes nullopt and leaves the earlier value.
    if (allowed) {
        Data()->AllowedTracking = *allowed;
    }
    Complete();
}

void AppTrackTransparencyConfirmDialogScene::OnCompleteDestroyScene() {
    if (const auto param = Param()) {
        param->OnComplete();
    }
}

} // namespace Velk
