#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "engine/core/time/DateTime.h"

namespace Engine {
class Text;
}

namespace Velk {

class SimpleAnimationController;
class UIBossDropBonusTicketRemainTime;
class UIEntireMap;
struct UserUtilityTicketModel;

/// The counters of the user's revive and boss drop bonus tickets; a type the user holds no record of shows 0.
class UIDungeonTickets : public Component {
public:
    /// From the current user's records; `isTryingDungeon` tells whether a dungeon attempt is under way.
    void Setup(bool isTryingDungeon);
    void Setup(const std::vector<Ptr<UserUtilityTicketModel>>& tickets);
    /// The counters from the given records, and the bonus's time left against the given expiry.
    void Setup(const std::vector<Ptr<UserUtilityTicketModel>>& tickets, DateTime bossDropBonusExpireAt);
    /// Opens the ticket list; a ticket spent there refreshes the counters.
    void OnClickShowItemListButton();

private:
    VELK_REFLECT(UIDungeonTickets);

    void StartBlink();
    void EndBlink();

    Handle<Text> m_ReviveTicketCount;
    Handle<Text> m_BossDropBonusTicketCount;
    /// Optional: the time the running bonus has left.
    Handle<UIBossDropBonusTicketRemainTime> m_BossDropBonusTicketRemainTime;
    /// Blinks the bonus icon while the bonus runs.
    Handle<SimpleAnimationController> m_BossDropBonusIconBlinker;
    bool m_IsTryingDungeon = false;
};

/// The pause menu's window: the ticket counters beside the map, and how far a pad's stick scrolls the map.
class UIDungeonPause : public UIWindowBase {
public:
    /// With `showEntireMap`, the map of the field or floor being played, from the mini-map's parameter.
    void Setup(bool showEntireMap = true);
    const Handle<UIDungeonTickets>& Tickets() const { return m_Tickets; }
    float GamePadScrollMoveRate() const { return m_GamePadScrollMoveRate; }

private:
    VELK_REFLECT(UIDungeonPause);

    Handle<UIDungeonTickets> m_Tickets;
    Handle<UIEntireMap> m_EntireMap;
    float m_GamePadScrollMoveRate = 1;
};

} // namespace Velk
