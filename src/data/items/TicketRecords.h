#pragma once

#include "data/RecordsFwd.h"
#include "data/items/ItemEnums.h"
#include "data/record/Model.h"

namespace Velk {

struct UserUtilityTicketInfo;

/// A ticket that revives, shortens a cool time or raises boss drops.
struct UtilityTicketModel final : Model {
    int32_t UtilityTicketId = 0;
    WireString Name;
    WireString Description;
    UtilityTicketType Type{};
    int32_t Duration = 0;
    int32_t Value = 0;
};

/// The user's stock of a utility ticket.
struct UserUtilityTicketModel final : Model {
    WireString UserId;
    WireString UserUtilityTicketId;
    int32_t UtilityTicketId = 0;
    int32_t Count = 0;

    Ptr<UtilityTicketModel> UtilityTicket() const;

    /// The first kind of ticket of that type, with the stock of it.
    static UserUtilityTicketInfo GetTicketInfo(UtilityTicketType type);
};

/// A currency of the trade shop.
struct TradeTicketModel final : Model {
    int32_t TradeTicketId = 0;
    WireString Name;
    WireString Description;
};

/// The user's stock of a trade ticket.
struct UserTradeTicketModel final : Model {
    WireString UserId;
    WireString UserTradeTicketId;
    int32_t TradeTicketId = 0;
    int32_t Count = 0;

    Ptr<TradeTicketModel> TradeTicket() const;
};

/// A kind of utility ticket and the user's stock of it. Either may be null.
struct UserUtilityTicketInfo {
    Ptr<UtilityTicketModel> Ticket;
    Ptr<UserUtilityTicketModel> UserTicket;

    bool IsValid() const { return Ticket && UserTicket; }
};

} // namespace Velk
