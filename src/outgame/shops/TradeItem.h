#pragma once

namespace Velk {

/// The trade shop's side of the player's trade tickets: how many of each of the three kinds they hold.
class TradeItem final : public Object {
public:
    static constexpr int32_t TradeTicketRare2Id = 102;
    static constexpr int32_t TradeTicketRare3Id = 103;
    static constexpr int32_t TradeTicketRare4Id = 104;

    /// Reads the counts at once.
    TradeItem();

    /// Each count from the current user's ticket record of that id; 0 without one.
    void UpdateTradeTicketCount();

    int32_t TradeTicketRare2Count = 0;
    int32_t TradeTicketRare3Count = 0;
    int32_t TradeTicketRare4Count = 0;
};

} // namespace Velk
