#include "outgame/shops/TradeItem.h"

#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"

namespace Velk {

TradeItem::TradeItem() {
    UpdateTradeTicketCount();
}

void TradeItem::UpdateTradeTicketCount() {
    const Ptr<MyUser> user = UserManager::IsValid() && UserManager::HasMy() ? UserManager::I()->My() : nullptr;
    const auto count = [&user](int32_t ticketId) { return user ? user->GetTradeTicketCount(ticketId) : 0; };
    TradeTicketRare2Count = count(TradeTicketRare2Id);
    TradeTicketRare3Count = count(TradeTicketRare3Id);
    TradeTicketRare4Count = count(TradeTicketRare4Id);
}

} // namespace Velk
