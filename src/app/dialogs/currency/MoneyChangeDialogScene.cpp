/*
 * Copies a message and two balances from the scene's parameter into a view model, then loads the
 * layout with it; closing goes through Escape.
 */
#include "app/dialogs/currency/MoneyChangeDialogScene.h"

namespace Velk {

VELK_REGISTER(MoneyChangeDialogViewModel) {}
VELK_REGISTER(MoneyChangeDialogScene) {}

void MoneyChangeDialogViewModel::Setup(std::string_view message, int prevMoney, int nextMoney) {
    m_Message.Set(message);
    m_PrevMoney.Set(prevMoney);
    m_NextMoney.Set(nextMoney);
}

void MoneyChangeDialogScene::StartImpl() {
    const Parameter param = Param();
    const auto viewModel = Make<MoneyChangeDialogViewModel>();
    viewModel->Setup(param.Message, param.PrevMoney, param.CurrentMoney);
    // Added before LoadLayout, so no click can arrive without a handler.
    viewModel->OnClickClose.Add(this, [this] { Escape(); });
    LoadLayout("New/OutGameCommon/DialogBase_W788_H405_ChangedCoin", viewModel);
}

} // namespace Velk
