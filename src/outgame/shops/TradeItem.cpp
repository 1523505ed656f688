/*
 * Keeps the trade shop's ticket counts and lineups, and works out a single trade's size and
 * request. A server response fills one list for each ticket kind, and later trades replace single
 * offers in those lists. Ticket ids and rarities convert by subtraction from the highest id, and
 * the rarity is also the list's index. Counts are copies that change only when
 * UpdateTradeTicketCount runs, so it has to be called again after tickets are spent.
 */
#include "outgame/shops/TradeItem.h"

#include <cmath>

#include "app/shell/GameManager.h"
#include "data/items/TicketRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/shops/ShopRecords.h"
#include "net/session/ServerTime.h"

namespace Velk {
namespace {

// Falls back to the device's clock while there is no game manager or server time.
DateTime ServerNow() {
    return GameManager::IsValid() && GameManager::I()->GetServerTime() ? GameManager::I()->GetServerTime()->Get()
                                                                       : DateTime::Now();
}

// A range test, which holds only while the three ids are consecutive.
bool IsTicketId(int32_t ticketId) {
    return ticketId >= TradeItem::TradeTicketRare2Id && ticketId <= TradeItem::TradeTicketRare4Id;
}

} // namespace

TradeItem::TradeItem() {
    UpdateTradeTicketCount();
}

void TradeItem::UpdateTradeTicketCount() {
    // Without a current user, all three counts become 0 instead of keeping old values.
    const Ptr<MyUser> user = UserManager::IsValid() && UserManager::HasMy() ? UserManager::I()->My() : nullptr;
    const auto count = [&user](int32_t ticketId) { return user ? user->GetTradeTicketCount(ticketId) : 0; };
    TradeTicketRare2Count = count(TradeTicketRare2Id);
    TradeTicketRare3Count = count(TradeTicketRare3Id);
    TradeTicketRare4Count = count(TradeTicketRare4Id);
}

int32_t TradeItem::TicketCount(int32_t ticketId) const {
    switch (ticketId) {
    case TradeTicketRare2Id:
        return TradeTicketRare2Count;
    case TradeTicketRare3Id:
        return TradeTicketRare3Count;
    case TradeTicketRare4Id:
        return TradeTicketRare4Count;
    default:
        return 0;
    }
}

void TradeItem::UpdateTradeItemLineup(const TradeShopListResponse& response) {
    m_NextReloadTime = response.NextReloadAt;
    // Starts again with three empty lists, so a kind absent from the response ends up empty, not
    // stale. Lists obtained earlier from GetRarityTradeItems must not be used across this call.
    m_RarityTradeItems.emplace();
    for (const Ptr<TradeShopItemDataSetModel>& set : response.Items)
        if (set && IsTicketId(set->TradeTicketId)) {
            // Ticket 104 goes to index 0 and 102 to index 2. The id check above keeps out Unknown,
            // whose value 3 would lie past the end.
            auto& slot = (*m_RarityTradeItems)[static_cast<std::size_t>(GetRarity(set->TradeTicketId))];
            slot.clear();
            for (const Ptr<TradeShopItemModel>& item : set->Items)
                if (item)
                    slot.push_back(item);
        }
}

void TradeItem::UpdateTradeItem(const Ptr<TradeShopItemModel>& item) {
    if (!item || !IsTicketId(item->TradeTicketId) || !m_RarityTradeItems)
        return;
    auto& slot = (*m_RarityTradeItems)[static_cast<std::size_t>(GetRarity(item->TradeTicketId))];
    // Searches from the back and stops at the first match, so if an id occurs twice only the last
    // one is replaced.
    for (auto offer = slot.rbegin(); offer != slot.rend(); ++offer)
        if ((*offer)->TradeShopItemId == item->TradeShopItemId) {
            *offer = item;
            return;
        }
}

const std::vector<Ptr<TradeShopItemModel>>* TradeItem::GetRarityTradeItems(Rarity rarity) const {
    if (rarity == Rarity::Unknown || !m_RarityTradeItems)
        return nullptr;
    // Points into this object's own list, so the caller does not own it.
    return &(*m_RarityTradeItems)[static_cast<std::size_t>(rarity)];
}

bool TradeItem::IsCanTradeItem(const TradeShopItemModel& item) const {
    if (item.LimitCount <= 0 || !IsTicketId(item.TradeTicketId))
        return false;
    // Holding exactly the price is enough. The count is the stored one, not a fresh read from the
    // user.
    return TicketCount(item.TradeTicketId) >= item.TradeTicketCount;
}

bool TradeItem::IsPossibleTradeTime() const {
    // Strictly before: at the reload time itself, trading is already over.
    return ServerNow() < m_NextReloadTime;
}

TradeItem::Rarity TradeItem::GetRarity(int32_t ticketId) {
    // For example, 104 - 103 = 1, which is Rare3.
    return IsTicketId(ticketId) ? static_cast<Rarity>(TradeTicketRare4Id - ticketId) : Rarity::Unknown;
}

int32_t TradeItem::GetRarityTicketId(Rarity rarity) {
    // The reverse of GetRarity: Rare2 is 2, so 104 - 2 = 102. Unknown gives 0, which is no
    // ticket's id.
    return rarity == Rarity::Unknown ? 0 : TradeTicketRare4Id - static_cast<int32_t>(rarity);
}

std::string TradeItem::GetTicketName(int32_t ticketId) {
    const Ptr<TradeTicketModel> ticket = Database::I().TradeTickets().FindByKey(ticketId);
    return ticket ? std::string(ticket->Name) : std::string();
}

TradeStackableItem::TradeStackableItem(Ptr<TradeShopItemModel> item) : Item(std::move(item)) {
    const int32_t price = Item ? Item->TradeTicketCount : 0;
    const Ptr<MyUser> user = UserManager::IsValid() && UserManager::HasMy() ? UserManager::I()->My() : nullptr;
    const int32_t held = user && Item ? user->GetTradeTicketCount(Item->TradeTicketId) : 0;
    // Integer division drops the remainder: with a price of 3 and 10 held, 3 * (10 / 3) = 9. The
    // price check also prevents a division by zero.
    MaxTradeTicketCount = price > 0 ? price * (held / price) : 0;
}

void TradeStackableItem::Increment() {
    // The upper bound is raised to at least 1 because std::clamp requires it not to lie below the
    // lower one. The bound is the trades left, not the tickets held.
    TradeCount = std::clamp(TradeCount + 1, 1, std::max(1, Limit()));
}

void TradeStackableItem::Decrement() {
    TradeCount = std::clamp(TradeCount - 1, 1, std::max(1, Limit()));
}

void TradeStackableItem::SetMax() {
    TradeCount = Limit();
}

void TradeStackableItem::SetRatio(float ratio) {
    // Scales over Limit() - 1 steps and adds 1, so ratio 0 gives 1 and ratio 1 gives the limit.
    // With a limit of 6, 0.5 gives 2.5, which rounds to 2 and yields 3.
    TradeCount = static_cast<int32_t>(std::nearbyint(static_cast<float>(Limit() - 1) * ratio)) + 1;
}

float TradeStackableItem::GetRatio() const {
    // The inverse of SetRatio: a count of 3 with a limit of 5 gives 2 / 4 = 0.5. It needs a limit
    // above 1, since the divisor is Limit() - 1.
    return static_cast<float>(TradeCount - 1) / static_cast<float>(Limit() - 1);
}

// Needs an Item, which is read here without a null check.
Ptr<TradeShopTradeApi> TradeStackableItem::CreateTradeApi() const {
    const auto api = Make<TradeShopTradeApi>();
    api->Param->TradeShopItemId = Item->TradeShopItemId;
    const auto stock =
        FindBy(Database::I().UserTradeTickets(), &UserTradeTicketModel::TradeTicketId, Item->TradeTicketId);
    // The payment covers all the trades: 5 tickets each, traded 3 times, makes 15. Without a
    // ticket record, no payment is attached.
    if (stock)
        api->Param->UserGeneralItem = UserGeneralItemModel::CreateWithModel(stock, Item->TradeTicketCount * TradeCount);
    return api;
}

} // namespace Velk
