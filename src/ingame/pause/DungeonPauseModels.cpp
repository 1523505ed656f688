/*
 * Picks the revive and the boss drop bonus record out of a user's utility tickets, builds the
 * request that spends one bonus ticket, and finds party units by number with wrap-around. The
 * list's constructor sorts the records once through DungeonTicketCounts and keeps the two picks,
 * which the request builder reads later.
 */
#include "ingame/pause/DungeonPauseModels.h"

#include "data/party/UserPartyUnitModel.h"

namespace Velk {

namespace {

UserUtilityTicketInfo InfoOf(const Ptr<UserUtilityTicketModel>& record) {
    return record ? UserUtilityTicketInfo{record->UtilityTicket(), record} : UserUtilityTicketInfo{};
}

} // namespace

// Counts of several records are not added up: revive records of 2 and then 5 give 5. Null records
// and those without a ticket are skipped.
DungeonTicketCounts DungeonTicketCounts::Of(const std::vector<Ptr<UserUtilityTicketModel>>& tickets) {
    DungeonTicketCounts counts;
    for (const Ptr<UserUtilityTicketModel>& record : tickets) {
        const Ptr<UtilityTicketModel> ticket = record ? record->UtilityTicket() : nullptr;
        if (!ticket)
            continue;
        if (ticket->Type == UtilityTicketType::Revive)
            counts.Revive = record;
        else if (ticket->Type == UtilityTicketType::BossDropBonus)
            counts.BossDropBonus = record;
    }
    return counts;
}

DungeonItemList::DungeonItemList(const std::vector<Ptr<UserUtilityTicketModel>>& tickets) {
    const DungeonTicketCounts counts = DungeonTicketCounts::Of(tickets);
    m_ReviveTicket = InfoOf(counts.Revive);
    m_BossBonusDropTicket = InfoOf(counts.BossDropBonus);
}

Ptr<DungeonEnableBossDropBonusApi> DungeonItemList::CreateEnableBossBonusDropTicketApi() const {
    const Ptr<UserUtilityTicketModel>& record = m_BossBonusDropTicket.UserTicket;
    if (!record)
        return nullptr;
    const auto api = Make<DungeonEnableBossDropBonusApi>();
    api->Param->UserUtilityTicketId = record->UserUtilityTicketId;
    api->Param->ConsumedCount = 1;
    // The count goes out as held before spending: with 3 held, the request carries 1 and 3.
    api->Param->CurrentCount = record->Count;
    return api;
}

Ptr<UserPartyUnitModel> DungeonPauseModel::FindUnit(int32_t unitNo) const {
    std::optional<int32_t> smallest;
    std::optional<int32_t> largest;
    for (const Ptr<UserPartyUnitModel>& unit : m_CurrentPlayingPartyUnits) {
        if (!unit || std::string(unit->UserCharacterId).empty())
            continue;
        // The first unit with a character seeds both bounds, so no sentinel number is needed.
        smallest = std::min(smallest.value_or(unit->No), unit->No);
        largest = std::max(largest.value_or(unit->No), unit->No);
    }
    if (!smallest)
        return nullptr;
    // With units 1, 2 and 4, asking for 0 gives 4 and 5 gives 1, while 3 stays 3 and finds no
    // unit.
    const int32_t wanted = unitNo < *smallest ? *largest : unitNo > *largest ? *smallest : unitNo;
    for (const Ptr<UserPartyUnitModel>& unit : m_CurrentPlayingPartyUnits)
        if (unit && unit->No == wanted)
            return unit;
    return nullptr;
}

} // namespace Velk
