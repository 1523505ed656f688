/*
 * Asks the player to confirm a cost. The two buttons end the popup in different ways: submit
 * completes it with a result, cancel goes through Escape. Nothing here compares the cost with the
 * balance or changes it.
 */
#include "app/dialogs/currency/UseMoneyConfirmDialogScene.h"

namespace Velk {

VELK_REGISTER(UseMoneyConfirmViewModel) {}
VELK_REGISTER(UseMoneyConfirmDialogScene) {}

void UseMoneyConfirmViewModel::Setup(std::string_view message, int moneyCost, int currentMoney) {
    m_Message.Set(message);
    m_MoneyCost.Set(moneyCost);
    m_CurrentMoney.Set(currentMoney);
}

void UseMoneyConfirmDialogScene::StartImpl() {
    const Parameter param = Param();
    const auto viewModel = Make<UseMoneyConfirmViewModel>();
    viewModel->Setup(param.Message, param.MoneyCost, param.CurrentMoney);
    viewModel->OnClickSubmit.Add(this, &UseMoneyConfirmDialogScene::Submit);
    viewModel->OnClickCancel.Add(this, [this] { Escape(); });
    LoadLayout("New/OutGameCommon/DialogBase_W788_H405_ConfirmUseCoin", viewModel);
}

void UseMoneyConfirmDialogScene::Submit() {
    // Drops a click that comes while the scene is not active.
    if (IsActive()) {
        Complete(SceneEvent::Submit);
    }
}

} // namespace Velk
