/*
 * Registers the ticket records and links the user's stock to its master data through Database
 * lookups by id.
 */
#include "data/items/TicketRecords.h"

#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"

namespace Velk {

VELK_RECORD(UtilityTicketModel, UtilityTicketId, Name, Description, Type, Duration, Value).Key("UtilityTicketId");
VELK_RECORD(UserUtilityTicketModel, UserId, UserUtilityTicketId, UtilityTicketId, Count).Key("UserUtilityTicketId");
VELK_RECORD(TradeTicketModel, TradeTicketId, Name, Description).Key("TradeTicketId");
VELK_RECORD(UserTradeTicketModel, UserId, UserTradeTicketId, TradeTicketId, Count).Key("UserTradeTicketId");

Ptr<UtilityTicketModel> UserUtilityTicketModel::UtilityTicket() const {
    return Database::I().UtilityTickets().FindByKey(UtilityTicketId);
}

// Goes from type to ticket, then from ticket id to stock. An unknown type gives two nulls; a known
// ticket without stock gives Ticket alone, so IsValid is false. A stock with Count 0 still counts
// as valid.
UserUtilityTicketInfo UserUtilityTicketModel::GetTicketInfo(UtilityTicketType type) {
    const Database& database = Database::I();
    const auto ticket = FindBy(database.UtilityTickets(), &UtilityTicketModel::Type, type);
    if (!ticket) {
        return {};
    }
    // The order must match the fields of UserUtilityTicketInfo.
    return {ticket,
            FindBy(database.UserUtilityTickets(), &UserUtilityTicketModel::UtilityTicketId, ticket->UtilityTicketId)};
}

Ptr<TradeTicketModel> UserTradeTicketModel::TradeTicket() const {
    return Database::I().TradeTickets().FindByKey(TradeTicketId);
}

} // namespace Velk
