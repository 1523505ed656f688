/*
 * Publishes a status as two bound properties: its battle power as text and a panel view model
 * built anew on each setup.
 */
#include "outgame/units/attributes/BattleStatusViewModel.h"

#include "outgame/units/status/GenericStatusViewModel.h"
#include "outgame/units/status/UIGenericStatus.h"

namespace Velk {

VELK_REGISTER(BattleStatusViewModel) {}

// `status` is read without a check, so it must not be null.
void BattleStatusViewModel::Setup(const Ptr<UIGenericStatus>& status) {
    m_BattlePower.Set(std::to_string(status->BattlePower()));
    const auto panel = Make<GenericStatusViewModel>();
    panel->Setup(status);
    m_GenericStatusViewModel.Set(panel);
}

Ptr<GenericStatusViewModel> BattleStatusViewModel::Status() const {
    return m_GenericStatusViewModel.Get().As<GenericStatusViewModel>();
}

} // namespace Velk
