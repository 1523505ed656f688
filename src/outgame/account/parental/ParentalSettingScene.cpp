/*
 * Shows the parental lock switch and starts the dialog that changes it. A toggle opens the
 * registration popup when no password is set, or a password prompt when one is. Either way the
 * switch is redrawn from the user's setting record after the change, so the toggle itself never
 * flips it.
 */
#include "outgame/account/parental/ParentalSettingScene.h"

#include "data/account/AccountRecords.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "net/endpoints/UserSettingApis.h"
#include "outgame/account/parental/ParentalSettingViewModel.h"
#include "outgame/account/parental/PasswordInputFieldDialogScene.h"
#include "outgame/account/parental/RegisterPasswordDialogScene.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

bool IsParentPassword() {
    // A user without a setting record counts as having no parental password.
    const Ptr<UserSettingModel> setting = UserManager::I()->My()->Setting();
    return setting && setting->IsParentPassword;
}

} // namespace

VELK_REGISTER(ParentalSettingScene) {
    VELK_SCENE_EVENT("ClickBack", Back);
}

std::string ParentalSettingScene::Title() const {
    return TextHolder::SystemTxt(TextIdSystem::ChildeLock);
}

Routine ParentalSettingScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = OpenUI("New/ChildLock/UIChildLock", /*isABLoad=*/false);
    const Ptr<UIInstance> header = SetupOutGameHeader(100);
    // The header may be null, in which case only the layout is waited for.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });

    m_SettingViewModel = Make<ParentalSettingViewModel>();
    m_SettingViewModel->OnClickToggle.Add(this, &ParentalSettingScene::ClickToggle);
    // The state is set before the view model is attached, so the layout starts with the right
    // switch position.
    ShowParentalSetting();
    layout->SetViewModel(m_SettingViewModel);
}

void ParentalSettingScene::ShowParentalSetting() {
    m_SettingViewModel->SetParentalSetting(IsParentPassword());
}

void ParentalSettingScene::ClickToggle() {
    if (IsParentPassword()) {
        const auto parameter = Make<PasswordInputFieldDialogScene::Parameter>();
        parameter->title = TextHolder::SystemTxt(TextIdSystem::ChildeLock3);
        parameter->message = TextHolder::SystemTxt(TextIdSystem::ChildeLock2);
        parameter->onSubmit = {this, &ParentalSettingScene::SubmitUnsetPassword};
        // Nothing is judged locally; the entered text goes to the server with the reset request.
        parameter->onValidate = [](const std::string&) { return std::string(); };
        PushIfActive<PasswordInputFieldDialogScene>(parameter);
    } else {
        const auto parameter = Make<RegisterPasswordDialogScene::Parameter>();
        // The result is ignored, because redrawing from the record is right after a cancel as well
        // as after a registration.
        parameter->OnComplete = {this, [this](bool) { ShowParentalSetting(); }};
        PushIfActive<RegisterPasswordDialogScene>(parameter);
    }
}

void ParentalSettingScene::SubmitUnsetPassword(const std::string& password) {
    const auto api = Make<UserSettingResetParentalPasswordApi>();
    api->Param->Password = password;
    // The prompt closes without waiting for this answer. Only a success redraws, so a refusal
    // leaves the switch on.
    Request(api)->ObserveSuccess(this, [this] { ShowParentalSetting(); });
}

bool ParentalSettingScene::Back() {
    Complete();
    return true;
}

} // namespace Velk
