/*
 * Shows a consent document and reports whether the player agreed. Submit and cancel both complete
 * the scene, and only submit raises the flag that OnResult receives when the scene is destroyed.
 * The two subclasses pick the layout by whether the run data already holds an agreement.
 */
#include "outgame/account/consent/ConsentDocumentDialogScenes.h"

#include "app/startup/consent/StartupDialogViewModels.h"

namespace Velk {

VELK_REGISTER(ConsentDocumentDialogScene) {}
VELK_REGISTER(GlobalTermsConfirmDialogScene) {}
VELK_REGISTER(GlobalPrivacyPolicyConfirmDialogScene) {}

void ConsentDocumentDialogScene::Bind(const Ptr<UIInstance>& layout, const StartupDialogData& data) {
    // The terms use the confirm variant every time; the privacy policy uses it only until it has
    // been agreed.
    const Ptr<StartupSequenceDialogViewModel> viewModel =
        AsksToReadToEnd() ? Make<StartupSequenceConfirmDialogViewModel>() : Make<StartupSequenceDialogViewModel>();
    viewModel->Setup(data);
    viewModel->OnClickSubmit.Add(this, [this] {
        if (IsActive()) {
            // Must precede Complete(), because OnCompleteDestroyScene reads the flag.
            m_Agreed = true;
            Complete();
        }
    });
    viewModel->OnClickCancel.Add(this, [this] {
        if (IsActive()) {
            Complete();
        }
    });
    layout->SetViewModel(viewModel);
}

void ConsentDocumentDialogScene::OnCompleteDestroyScene() {
    if (const auto param = Param()) {
        param->OnResult(m_Agreed);
    }
}

std::string GlobalTermsConfirmDialogScene::LayoutName() const {
    return AlreadyAgreed() ? "New/TOS/DialogBase_W920_H626_TOS_CloseOnly" : "New/TOS/DialogBase_W920_H626_TOS";
}

std::string GlobalPrivacyPolicyConfirmDialogScene::LayoutName() const {
    return AlreadyAgreed() ? "New/TOS/DialogBase_W920_H626_PP_CloseOnly" : "New/TOS/DialogBase_W920_H626_PP";
}

} // namespace Velk
