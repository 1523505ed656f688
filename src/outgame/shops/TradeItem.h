#pragma once

#include <array>
#include <optional>

#include "net/endpoints/items/ShopApis.h"

namespace Velk {

/// The trade shop's side of the player's trade tickets: how many of each of the three kinds they hold, the lineup of
/// each kind and the time at which the server reloads it.
class TradeItem final : public Object {
public:
    static constexpr int32_t TradeTicketRare2Id = 102;
    static constexpr int32_t TradeTicketRare3Id = 103;
    static constexpr int32_t TradeTicketRare4Id = 104;

    /// The ticket kinds, which are also the tabs of the shop; a ticket id is 104 less the rarity.
    VELK_MEMBER_ENUM(Rarity, Rare4 = 0, Rare3 = 1, Rare2 = 2, Unknown = 3);

    /// Reads the counts at once.
    TradeItem();

    /// Each count from the current user's ticket record of that id; 0 without one.
    void UpdateTradeTicketCount();
    /// Takes in a new lineup: each of the three ticket ids gets the offers of its data set, a later set replacing an
    /// earlier one; other ids are left out.
    void UpdateTradeItemLineup(const TradeShopListResponse& response);
    /// Puts an offer's state after a trade in the place of the same offer; an unknown offer changes nothing.
    void UpdateTradeItem(const Ptr<TradeShopItemModel>& item);
    /// The offers of a rarity in the server's order; none for `Unknown` or before the first lineup.
    const std::vector<Ptr<TradeShopItemModel>>* GetRarityTradeItems(Rarity rarity) const;
    /// Not sold out, and paid with one of the three tickets, of which enough are held.
    bool IsCanTradeItem(const TradeShopItemModel& item) const;
    /// The server's time is before the reload.
    bool IsPossibleTradeTime() const;
    /// The tickets of that id that the player holds.
    int32_t TicketCount(int32_t ticketId) const;
    DateTime NextReloadTime() const { return m_NextReloadTime; }

    static Rarity GetRarity(int32_t ticketId);
    static int32_t GetRarityTicketId(Rarity rarity);
    /// The name of the ticket's master record; empty without one.
    static std::string GetTicketName(int32_t ticketId);

    int32_t TradeTicketRare2Count = 0;
    int32_t TradeTicketRare3Count = 0;
    int32_t TradeTicketRare4Count = 0;

private:
    DateTime m_NextReloadTime;
    std::optional<std::array<std::vector<Ptr<TradeShopItemModel>>, 3>> m_RarityTradeItems;
};

/// One offer being traded: how many times, within the trades left, and the tickets that the player can spend on it in
/// whole trades.
class TradeStackableItem final : public Object {
public:
    explicit TradeStackableItem(Ptr<TradeShopItemModel> item);

    void Increment();
    void Decrement();
    void SetMax();
    /// A slider position 0..1 onto 1..LimitCount, halves to the even neighbour; for a limit above 1 only.
    void SetRatio(float ratio);
    float GetRatio() const;
    /// The trade of this many times, paid with the player's ticket record of the offer's kind.
    Ptr<TradeShopTradeApi> CreateTradeApi() const;

    Ptr<TradeShopItemModel> Item;
    int32_t TradeCount = 1;
    int32_t MaxTradeTicketCount = 0;

private:
    int32_t Limit() const { return Item ? Item->LimitCount : 0; }
};

} // namespace Velk
