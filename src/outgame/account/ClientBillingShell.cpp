#include "outgame/account/ClientBillingShell.h"

#include "app/shell/GameManager.h"
#include "app/systemui/Alert.h"
#include "app/systemui/UIManager.h"
#include "framework/scene/GameSceneManager.h"
#include "outgame/account/age/AgeInputPopScene.h"
#include "outgame/account/parental/PasswordInputFieldDialogScene.h"
#include "platform/billing/VelkBillingBase.h"

namespace Velk {
namespace {

const bool byDefault =
    (BillingShell::SetDefault([]() -> Ptr<BillingShell> { return Make<ClientBillingShell>(); }), true);

} // namespace

void ClientBillingShell::AskBirthday(const Action<>& answered) {
    const auto parameter = Make<AgeInputPopScene::Parameter>();
    parameter->onRegister = parameter->onCancel = answered;
    SceneManagement::GameSceneManagerBase::I()->Dispatch(VelkBillingBase::OPEN_BIRTHDAY_CONFIRM, parameter);
}

void ClientBillingShell::AskPassword(const std::string& title, const std::string& message,
                                     const Action<std::string>& onSubmit, const Action<>& onCancel) {
    const auto parameter = Make<PasswordInputFieldDialogScene::Parameter>();
    parameter->title = title;
    parameter->message = message;
    parameter->onSubmit = onSubmit;
    parameter->onCancel = onCancel;
    SceneManagement::GameSceneManagerBase::I()->Dispatch(VelkBillingBase::OPEN_PASSWORD_CONFIRM, parameter);
}

Ptr<LockHandle> ClientBillingShell::LockUI() {
    return UIManager::IsValid() ? UIManager::I()->HandleLock() : nullptr;
}

void ClientBillingShell::AlertGoingToTitle(const std::string& title, const std::string& message,
                                           const std::string& buttonText) {
    Alert::Show(title, message, buttonText, &GameManager::BackToTitle, false, {}, true);
}

} // namespace Velk
