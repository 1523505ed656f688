#pragma once

#include "data/items/TicketRecords.h"
#include "net/endpoints/quests/MapApis.h"

namespace Velk {

struct UserPartyUnitModel;

/// The user's utility tickets that the pause menu's ticket list shows: the revive ticket and the boss drop bonus
/// ticket. Of several records of one type the last wins; other types are left out.
class DungeonItemList final : public Object {
public:
    explicit DungeonItemList(const std::vector<Ptr<UserUtilityTicketModel>>& tickets);

    const UserUtilityTicketInfo& ReviveTicket() const { return m_ReviveTicket; }
    const UserUtilityTicketInfo& BossBonusDropTicket() const { return m_BossBonusDropTicket; }
    /// Raised by UpdateInnerModel, so that the list's views follow the registry's records.
    void UpdateInnerModel() { onValueChanged(); }
    /// The request that spends one boss drop bonus ticket; none without one.
    Ptr<DungeonEnableBossDropBonusApi> CreateEnableBossBonusDropTicketApi() const;

    Action<> onValueChanged;

private:
    UserUtilityTicketInfo m_ReviveTicket;
    UserUtilityTicketInfo m_BossBonusDropTicket;
};

/// What the dungeon pause menu shows of the party in play.
class DungeonPauseModel final : public Object {
public:
    void SetupCurrentPlayingPartyUnits(std::vector<Ptr<UserPartyUnitModel>> units) {
        m_CurrentPlayingPartyUnits = std::move(units);
    }
    void SetCurrentBattlePoint(int32_t battlePoint) { m_CurrentBattlePoint = battlePoint; }

    const std::vector<Ptr<UserPartyUnitModel>>& CurrentPlayingPartyUnits() const { return m_CurrentPlayingPartyUnits; }
    int32_t CurrentBattlePoint() const { return m_CurrentBattlePoint; }

    /// The unit of that number among those with a character; a number below the smallest wraps to the largest and
    /// one above the largest to the smallest. None when no unit has a character.
    Ptr<UserPartyUnitModel> FindUnit(int32_t unitNo) const;

private:
    std::vector<Ptr<UserPartyUnitModel>> m_CurrentPlayingPartyUnits;
    int32_t m_CurrentBattlePoint = 0;
};

/// The counts of the revive and the boss drop bonus tickets among the records, as the counters show them: a type the
/// user holds no record of counts 0. Of several records of one type the last wins.
struct DungeonTicketCounts {
    Ptr<UserUtilityTicketModel> Revive;
    Ptr<UserUtilityTicketModel> BossDropBonus;

    static DungeonTicketCounts Of(const std::vector<Ptr<UserUtilityTicketModel>>& tickets);
    int32_t ReviveCount() const { return Revive ? Revive->Count : 0; }
    int32_t BossDropBonusCount() const { return BossDropBonus ? BossDropBonus->Count : 0; }
};

} // namespace Velk
