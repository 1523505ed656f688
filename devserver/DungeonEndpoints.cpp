#include "devserver/DungeonEndpoints.h"

namespace DevServer {
namespace {

/// The sample boss drop bonus ticket and how long one keeps the bonus on.
constexpr int BOSS_DROP_BONUS_TICKET_ID = 2;
constexpr std::int64_t BOSS_DROP_BONUS_SECONDS = 30 * 60;

Json& UserDataSet(Call& call) {
    return call.Data()["userDataSet"];
}

/// Spends one boss drop bonus ticket, which the request names with the count it saw, and keeps the bonus on from now,
/// or longer when it still runs.
Json EnableBossDropBonus(Call& call) {
    const std::string userTicketId = call.body.value("userUtilityTicketId", "");
    Json* spent = nullptr;
    for (Json& ticket : UserDataSet(call)["userGeneralItemDataSet"]["userUtilityTickets"])
        if (ticket.value("userUtilityTicketId", "") == userTicketId)
            spent = &ticket;
    call.Require(spent && spent->value("utilityTicketId", 0) == BOSS_DROP_BONUS_TICKET_ID, "notEnoughTickets");
    const int count = spent->value("count", 0);
    call.Require(call.Number("consumedCount", 0) == 1 && call.Number("currentCount", -1) == count && count >= 1,
                 "notEnoughTickets");

    (*spent)["count"] = count - 1;
    Json& attribute = UserDataSet(call)["userAttribute"];
    const std::int64_t from = std::max(call.Now(), attribute.value("bossDropBonusExpireAt", std::int64_t{0}));
    attribute["bossDropBonusExpireAt"] = from + BOSS_DROP_BONUS_SECONDS;
    return {{"userAttribute", attribute}, {"userUtilityTicket", *spent}};
}

constexpr Endpoint DUNGEON_ENDPOINTS[] = {
    {"POST", "/api/dungeon/enable-boss-drop-bonus", Access::Bearer, EnableBossDropBonus},
};

} // namespace

std::span<const Endpoint> DungeonEndpoints() {
    return DUNGEON_ENDPOINTS;
}

} // namespace DevServer
