/*
 * Runs a popup with a single password field and gives the text to the caller through onSubmit, or
 * reports onCancel when the player backs out. Both handlers and Escape first check that the scene
 * is active, so input arriving after it has closed is ignored.
 */
#include "outgame/account/parental/PasswordInputFieldDialogScene.h"

#include "app/dialogs/UICommonDialog.h"
#include "app/dialogs/input/InputFieldDialogViewModels.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(PasswordInputFieldDialogScene) {}

void PasswordInputFieldDialogScene::StartImpl() {
    const Ptr<Parameter> param = Param();
    const auto viewModel = Make<InputFieldDialogViewModel>();
    viewModel->Setup(param->message, /*allowEmpty=*/false, /*canCancel=*/true, /*defaultInputText=*/{}, param->title);
    viewModel->OnClickOk.Add(this, &PasswordInputFieldDialogScene::Submit);
    viewModel->OnClickCancel.Add(this, &PasswordInputFieldDialogScene::Cancel);
    const Ptr<UIInstance> layout = LoadLayout("New/OutGameMenu/Profile/UIPasswordInputFieldDialog", viewModel);
    layout->onOpen.Add([] { SoundManager::PlaySEforUX(ToNumber(OpenSoundType::Normal)); });
}

bool PasswordInputFieldDialogScene::Escape() {
    if (!IsActive()) {
        return false;
    }
    // Goes through Cancel so that the caller hears of an escape just as it does of the button.
    Cancel();
    return true;
}

void PasswordInputFieldDialogScene::Submit(const std::string& password) {
    if (!IsActive()) {
        return;
    }
    const Ptr<Parameter> param = Param();
    // Without a validator any text passes. An error is shown in front, and the popup stays open.
    if (const std::string error = param->onValidate ? param->onValidate(password) : ""; !error.empty()) {
        UICommonDialog::Show(error, {}, /*isForceFront=*/true);
        return;
    }
    // The caller gets the password before the popup completes.
    param->onSubmit(password);
    Complete();
}

void PasswordInputFieldDialogScene::Cancel() {
    if (IsActive()) {
        Param()->onCancel();
        Complete();
    }
}

} // namespace Velk
