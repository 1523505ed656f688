/*
 * Fills the pause window: ticket counts, the bonus's time left and, when asked for, the full map.
 * UIDungeonPause::Setup starts the ticket part, which filters the database's records down to the
 * current user, turns them into two counts and sets up the bonus timer. That timer's activate and
 * deactivate events drive the icon's blink. The widget handles are tested before use, so a layout
 * may leave some of them out.
 */
#include "ingame/pause/UIDungeonPause.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/animation/SimpleAnimationPlayer.h"
#include "app/root/GameCommonScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIManager.h"
#include "data/items/TicketRecords.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/map/entiremap/UIEntireMap.h"
#include "ingame/pause/DungeonPauseModels.h"
#include "ingame/pause/DungeonTicketListScene.h"
#include "outgame/quests/rank/UIBossDropBonusTicketRemainTime.h"

namespace Velk {

VELK_REGISTER(UIDungeonTickets) {
    VELK_FIELDS(m_ReviveTicketCount, m_BossDropBonusTicketCount, m_BossDropBonusTicketRemainTime,
                m_BossDropBonusIconBlinker);
    VELK_METHODS(OnClickShowItemListButton);
}

VELK_REGISTER(UIDungeonPause) {
    VELK_FIELDS(m_Tickets, m_EntireMap, m_GamePadScrollMoveRate);
}

namespace {

constexpr const char* BLINK_ANIMATION = "blink";

// With no current user known, every record passes the filter; otherwise the record's UserId must
// equal the user's, compared as text.
std::vector<Ptr<UserUtilityTicketModel>> CurrentUsersTickets() {
    const Ptr<MyUser> me = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    std::vector<Ptr<UserUtilityTicketModel>> tickets;
    for (const Ptr<UserUtilityTicketModel>& ticket : Database::I().UserUtilityTickets())
        if (!me || std::string(ticket->UserId) == std::string(me->UserId()))
            tickets.push_back(ticket);
    return tickets;
}

} // namespace

void UIDungeonTickets::Setup(bool isTryingDungeon) {
    m_IsTryingDungeon = isTryingDungeon;
    Setup(CurrentUsersTickets());
    if (!m_BossDropBonusTicketRemainTime)
        return;
    // Dropping this object's earlier handlers keeps one blink handler per event when Setup runs
    // again, as it does after the ticket list submits. The new ones go in before the timer's own
    // Setup, so an event raised during that call is already heard.
    m_BossDropBonusTicketRemainTime->onActivate.RemoveAll(this);
    m_BossDropBonusTicketRemainTime->onDeactivate.RemoveAll(this);
    m_BossDropBonusTicketRemainTime->onActivate.Add(this, [this] { StartBlink(); });
    m_BossDropBonusTicketRemainTime->onDeactivate.Add(this, [this] { EndBlink(); });
    m_BossDropBonusTicketRemainTime->Setup(isTryingDungeon);
}

// Reads neither the database nor the current user, and leaves the blink handlers as they are.
void UIDungeonTickets::Setup(const std::vector<Ptr<UserUtilityTicketModel>>& tickets, DateTime bossDropBonusExpireAt) {
    Setup(tickets);
    if (m_BossDropBonusTicketRemainTime)
        m_BossDropBonusTicketRemainTime->Setup(bossDropBonusExpireAt);
}

void UIDungeonTickets::StartBlink() {
    if (m_BossDropBonusIconBlinker)
        m_BossDropBonusIconBlinker->Play(BLINK_ANIMATION);
}

void UIDungeonTickets::EndBlink() {
    // Stops the player only while the blink clip is the one playing, so another clip on it is left
    // to run.
    if (m_BossDropBonusIconBlinker && m_BossDropBonusIconBlinker->IsPlaying(BLINK_ANIMATION))
        m_BossDropBonusIconBlinker->Player()->Stop();
}

void UIDungeonTickets::Setup(const std::vector<Ptr<UserUtilityTicketModel>>& tickets) {
    const DungeonTicketCounts counts = DungeonTicketCounts::Of(tickets);
    if (m_ReviveTicketCount)
        m_ReviveTicketCount->SetText(std::to_string(counts.ReviveCount()));
    if (m_BossDropBonusTicketCount)
        m_BossDropBonusTicketCount->SetText(std::to_string(counts.BossDropBonusCount()));
}

void UIDungeonTickets::OnClickShowItemListButton() {
    const auto param = Make<DungeonTicketListScene::Parameter>();
    // On submit the records are read and filtered afresh, so the labels show the counts as they
    // stand at that moment.
    param->Submit({this, [this] { Setup(false); }});
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(GameCommonScene::OPEN_DUNGEON_TICKET_LIST, Value(param));
}

void UIDungeonPause::Setup(bool showEntireMap) {
    if (m_Tickets)
        m_Tickets->Setup(true);
    // The map is drawn from the mini-map's parameter, so until a mini-map exists and holds one,
    // the entire map is left untouched.
    const Handle<UIMiniMap> miniMap = UIManager::IsValid() ? UIManager::I()->MiniMap : nullptr;
    if (showEntireMap && m_EntireMap && miniMap && miniMap->EntireMapParameter())
        m_EntireMap->SetupByIngamePause(miniMap->EntireMapParameter());
}

} // namespace Velk
