/*
 * Sends the two typed texts to the server as the new parental password and closes only once the
 * server accepts them or the player cancels.
 */
#include "outgame/account/parental/RegisterPasswordDialogScene.h"

#include "app/dialogs/input/InputFieldDialogViewModels.h"
#include "net/endpoints/UserSettingApis.h"

namespace Velk {

VELK_REGISTER(RegisterPasswordDialogScene) {}

Routine RegisterPasswordDialogScene::OnCreateSceneImpl() {
    const auto viewModel = Make<MultiInputFieldDialogViewModel>();
    viewModel->Setup(/*canCancel=*/true);
    viewModel->OnClickOk.Add(this, &RegisterPasswordDialogScene::Submit);
    viewModel->OnClickCancel.Add(this, &RegisterPasswordDialogScene::Cancel);
    const Ptr<UIInstance> layout = LoadLayout("New/OutGameCommon/DialogBase_W920_H626_PasswordSetting", viewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

void RegisterPasswordDialogScene::Submit(const std::string& password, const std::string& confirmation) {
    if (!IsActive()) {
        return;
    }
    const auto api = Make<UserSettingSetParentalPasswordApi>();
    api->Param->Password = password;
    api->Param->ConfirmPassword = confirmation;
    // Only a success finishes the popup, so after a refusal the player can correct the input and
    // submit again.
    Request(api)->ObserveSuccess(this, [this] { Finish(true); });
}

void RegisterPasswordDialogScene::Cancel() {
    if (IsActive()) {
        Finish(false);
    }
}

// The common way out of both paths: the caller learns the result first, then the popup completes.
void RegisterPasswordDialogScene::Finish(bool registered) {
    Param()->OnComplete(registered);
    Complete();
}

} // namespace Velk
