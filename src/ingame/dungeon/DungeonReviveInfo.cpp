/*
 * Decides whether and at what ticket price the player may revive, from a configuration that may be
 * null and two counters that grow with each revival and rescue. A null configuration reads as no
 * revives, no rescues and no time limit. One count-down runs at a time: starting one stops the
 * last, and a revival, a rescue, its own end or this object's destruction takes it off the in-game
 * manager's ticking. Ticket counts are looked up afresh in the user database on each call, so
 * nothing here caches them.
 */
#include "ingame/dungeon/DungeonReviveInfo.h"

#include "actors/players/ReviveTimer.h"

#include "data/items/TicketRecords.h"
#include "data/registry/Database.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/flow/InGameManager.h"

namespace Velk {

VELK_REGISTER(DungeonReviveInfo) {}

namespace {

Ptr<UserUtilityTicketModel> FindTicket(int32_t utilityTicketId) {
    for (const Ptr<UserUtilityTicketModel>& ticket : Database::I().UserUtilityTickets())
        if (ticket->UtilityTicketId == utilityTicketId)
            return ticket;
    return nullptr;
}

} // namespace

bool DungeonReviveInfo::IsUnlimited() const {
    return m_Config && m_Config->IsUnlimited;
}

int32_t DungeonReviveInfo::GetMaxReviveCount() const {
    return m_Config ? m_Config->MaxReviveCount : 0;
}

int32_t DungeonReviveInfo::GetCurrentReviveCount() const {
    // The counter still grows with unlimited revives but is reported as 0, so CanRevive then
    // depends on MaxReviveCount being above 0.
    return IsUnlimited() ? 0 : m_ReviveCount;
}

int32_t DungeonReviveInfo::GetNeedNum() const {
    if (IsUnlimited())
        return 0;
    // The count is the index of the next price. With NeedNums {1, 3} the first revive takes 1, the
    // second 3, and a third gets the largest int, which keeps HasEnoughTicket false for any
    // smaller ticket count.
    if (!m_Config || m_ReviveCount < 0 || std::cmp_greater_equal(m_ReviveCount, m_Config->NeedNums.size()))
        return std::numeric_limits<int32_t>::max();
    return m_Config->NeedNums.at(static_cast<std::size_t>(m_ReviveCount));
}

bool DungeonReviveInfo::HasTimeLimit() const {
    return m_Config && m_Config->TimeLimitSec > 0;
}

int32_t DungeonReviveInfo::GetCurrentTicketLeft() const {
    const Ptr<UserUtilityTicketModel> ticket = m_Config ? FindTicket(m_Config->UtilityTicketId) : nullptr;
    return ticket ? ticket->Count : 0;
}

void DungeonReviveInfo::UpdateTicketNum(int32_t count) {
    if (const Ptr<UserUtilityTicketModel> ticket = m_Config ? FindTicket(m_Config->UtilityTicketId) : nullptr)
        ticket->Count = count;
}

int32_t DungeonReviveInfo::GetMaxRescueCount() const {
    return m_Config ? m_Config->MaxRescueCount : 0;
}

DungeonReviveInfo::~DungeonReviveInfo() {
    StopTimer();
}

Ptr<ReviveTimer> DungeonReviveInfo::StartCountDown() {
    StopTimer();
    m_EndedTimer = nullptr;
    m_Timer = Make<ReviveTimer>(m_Config ? m_Config->TimeLimitSec : 0);
    if (InGameManager::IsValid())
        InGameManager::I()->AddTickReceiver(*m_Timer);
    // The callback is stored in the timer itself, so a strong pointer captured here would make the
    // timer keep itself alive.
    const Weak<ReviveTimer> timer = m_Timer;
    m_Timer->onEnd.Add(this, [this, timer] {
        // The end of a timer that has been stopped or replaced must not stop the current one.
        if (!m_Timer || m_Timer != timer.Pin())
            return;
        // Kept until the next count-down: the timer is inside its own step.
        m_EndedTimer = m_Timer;
        StopTimer();
    });
    return m_Timer;
}

void DungeonReviveInfo::StopTimer() {
    // The member is cleared before the removal, so a repeated call finds no timer and does
    // nothing.
    const Ptr<ReviveTimer> timer = std::exchange(m_Timer, nullptr);
    if (timer && InGameManager::IsValid())
        InGameManager::I()->RemoveTickReceiver(*timer);
}

void DungeonReviveInfo::OnRevive() {
    StopTimer();
    ++m_ReviveCount;
}

void DungeonReviveInfo::OnRescue() {
    StopTimer();
    ++m_RescueCount;
}

void DungeonReviveInfo::BeginRescue() {
    if (m_Timer)
        m_Timer->Pause();
}

void DungeonReviveInfo::EndRescue() {
    if (m_Timer)
        m_Timer->Resume();
}

} // namespace Velk
