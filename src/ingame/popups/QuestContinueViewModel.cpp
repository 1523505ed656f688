/*
 * Copies the revive state into the bound properties at each Setup; a later change in the revive
 * info shows only after another call.
 */
#include "ingame/popups/QuestContinueViewModel.h"

#include "engine/core/format/Format.h"
#include "ingame/dungeon/DungeonReviveInfo.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(QuestContinueViewModel) {}

std::string QuestContinueViewModel::ReviveTicketRequireText(const DungeonReviveInfo& reviveInfo) {
    // With 0 revives remaining the price is hidden; with 1 remaining and 3 tickets needed the text
    // is "3".
    return reviveInfo.GetReviveCountRemains() < 1 ? std::string("---") : std::to_string(reviveInfo.GetNeedNum());
}

void QuestContinueViewModel::Setup(const DungeonReviveInfo& reviveInfo) {
    m_ReviveTicketCurrent.Set(reviveInfo.GetCurrentTicketLeft());
    m_IsReviveUnlimited.Set(reviveInfo.IsUnlimited());
    m_ReviveCountRemainsText.Set(
        Format(TextHolder::SystemTxt(TextIdSystem::RemainingNumber), reviveInfo.GetReviveCountRemains()));
    m_EnabledReviveTicket.Set(reviveInfo.HasEnoughTicket());
    m_ReviveTicketRequireText.Set(ReviveTicketRequireText(reviveInfo));
}

} // namespace Velk
