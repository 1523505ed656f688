#pragma once

#include "app/sceneui/UIWindowBase.h"

namespace Engine {
class Text;
}

namespace Velk {

class UIEntireMap;
struct UserUtilityTicketModel;

/// The counters of the user's revive and boss drop bonus tickets; a type the user holds no record of shows 0.
class UIDungeonTickets : public Component {
public:
    /// From the current user's records; `isTryingDungeon` tells whether a dungeon attempt is under way.
    void Setup(bool isTryingDungeon);
    void Setup(const std::vector<Ptr<UserUtilityTicketModel>>& tickets);
    /// Opens the ticket list; a ticket spent there refreshes the counters.
    void OnClickShowItemListButton();

private:
    VELK_REFLECT(UIDungeonTickets);

    Handle<Text> m_ReviveTicketCount;
    Handle<Text> m_BossDropBonusTicketCount;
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
