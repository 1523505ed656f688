/*
 * Runs the popup that takes a password and its confirmation, lets the caller's validator judge the
 * pair, and hands an accepted password to the caller before closing.
 */
#include "outgame/account/menu/PasswordInputScene.h"

#include "app/dialogs/UICommonDialog.h"
#include "app/dialogs/input/InputFieldDialogViewModels.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(PasswordInputScene) {}

UIBGConfig PasswordInputScene::GetUIBGConfig() const {
    return Param()->enableHalfToneBG ? UIBGConfig::PATTERN : UIBGConfig::NONE;
}

void PasswordInputScene::StartImpl() {
    const auto viewModel = Make<MultiInputFieldDialogViewModel>();
    viewModel->Setup(/*canCancel=*/true);
    viewModel->OnClickOk.Add(this, &PasswordInputScene::Submit);
    viewModel->OnClickCancel.Add(this, &PasswordInputScene::Cancel);
    const Ptr<UIInstance> layout = LoadLayout("New/OutGameMenu/Profile/UIPasswarodInputFieldDialog", viewModel);
    layout->onOpen.Add([] { SoundManager::PlaySEforUX(ToNumber(OpenSoundType::Normal)); });
}

bool PasswordInputScene::Escape() {
    if (!IsActive()) {
        return false;
    }
    // Unlike Cancel, this path completes without calling onCancel.
    Complete();
    return true;
}

void PasswordInputScene::Submit(const std::string& password, const std::string& confirmation) {
    if (!IsActive()) {
        return;
    }
    const Ptr<Parameter> param = Param();
    // A missing validator accepts every pair. An error text is shown over the popup, which stays
    // open for another try.
    if (const std::string error = param->onValidate ? param->onValidate(password, confirmation) : ""; !error.empty()) {
        UICommonDialog::Show("", error);
        return;
    }
    // The callback is only passed along, so onSubmit decides when to run it; the popup closes
    // without waiting for that.
    param->onSubmit(password, param->onSubmitCallback);
    Complete();
}

void PasswordInputScene::Cancel() {
    if (IsActive()) {
        Param()->onCancel();
        Complete();
    }
}

} // namespace Velk
