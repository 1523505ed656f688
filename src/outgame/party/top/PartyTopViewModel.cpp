#include "outgame/party/top/PartyTopViewModel.h"

#include "app/shell/GameManager.h"

namespace Velk {

VELK_REGISTER(PartyTopViewModel) {}

void PartyTopViewModel::SetupMenuButtons() {
    m_IsReleasedItemCreateFlag.Set(GameManager::IsValid() && GameManager::I()->IsUserFlag(UserFlagType::ItemCreate));
}

} // namespace Velk
