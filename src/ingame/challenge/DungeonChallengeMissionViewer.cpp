/*
 * Mirrors a running challenge mission, or an annihilation room, into the fields that the mission
 * HUD reads. For a mission it takes over the processor's own progress object and follows the
 * processor's events; for a room it fills a progress object of its own and updates it as enemies
 * die. Both paths end in OnComplete. The mission time and difficulty are not stored: their getters
 * ask the processor at the time of the call.
 */
#include "ingame/challenge/DungeonChallengeMissionViewer.h"

#include "ingame/challenge/DungeonAnnihilationGimmick.h"
#include "ingame/challenge/DungeonChallengeMissionProccessor.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/questevents/QuestEventClock.h"

namespace Velk {

DungeonChallengeMissionViewer::DungeonChallengeMissionViewer(const Ptr<DungeonChallengeMissionProccessor>& processor,
                                                             int32_t partAreaId)
    : Title(processor->MissionText().empty() ? NO_TITLE : processor->MissionText()),
      ProgressInfo(processor->ProgressInfo()), PartAreaId(partAreaId), IsInCountdown(processor->IsCountdownState()),
      m_Processor(processor), m_CountdownTimer(processor->CountdownTimer()) {
    processor->onStartMission.Add(this, &DungeonChallengeMissionViewer::OnStart);
    processor->onSuccessMission.Add(this, &DungeonChallengeMissionViewer::OnSucceed);
    processor->onFailedMission.Add(this, &DungeonChallengeMissionViewer::OnFailed);
    processor->onCompleteMission.Add(this, &DungeonChallengeMissionViewer::OnComplete);
}

DungeonChallengeMissionViewer::DungeonChallengeMissionViewer(std::string title,
                                                             const Handle<DungeonAnnihilationGimmickObject>& room,
                                                             const Ptr<DungeonPartArea>& partArea)
    : Title(std::move(title)), m_Room(room), m_PartArea(partArea) {
    // Both counts start from the enemies left now, so a room entered with 5 left reads 5 of 5, and
    // 3 of 5 after two deaths. Without a part area both are 0.
    const int32_t remaining = partArea ? partArea->AreaRemainedEnemyCount() : 0;
    ProgressInfo->RemainingCountData.RemainingTargetCount = remaining;
    ProgressInfo->RemainingCountData.WholeCount = remaining;
    // Marked at once, so that the HUD draws the starting count without waiting for a first death.
    ProgressInfo->StandChangedFlag();
    PartAreaId = partArea ? partArea->PartAreaId() : 0;
    if (!room)
        return;
    room->onDeadEnemy.Add(this, &DungeonChallengeMissionViewer::OnDeadEnemy);
    room->onAnnihilate.Add(this, &DungeonChallengeMissionViewer::OnAnnihilate);
    // The hold on the finish stage is set here, before any clear can happen, and lifted when the
    // boss performance ends.
    if (room->IsShowBossDefeatPerformance) {
        ShouldWaitShowingReleaseDirection = true;
        room->onFinishBossDefeatPerformance.Add(this, &DungeonChallengeMissionViewer::OnFinishBossDefeatPerformance);
    }
}

DungeonChallengeMissionViewer::~DungeonChallengeMissionViewer() = default;

void DungeonChallengeMissionViewer::OnComplete() {
    IsCompleted = true;
    if (!m_Processor)
        return;
    // Once the mission is complete, a later success or failure event must not change the result
    // that IsSucceed holds.
    m_Processor->onSuccessMission.Remove(this, &DungeonChallengeMissionViewer::OnSucceed);
    m_Processor->onFailedMission.Remove(this, &DungeonChallengeMissionViewer::OnFailed);
    m_Processor->onCompleteMission.Remove(this, &DungeonChallengeMissionViewer::OnComplete);
}

void DungeonChallengeMissionViewer::OnDeadEnemy() {
    // The count is read afresh from the part area, not decremented, so it cannot drift from the
    // area's own; WholeCount stays as it was at the start.
    ProgressInfo->RemainingCountData.RemainingTargetCount = m_PartArea ? m_PartArea->AreaRemainedEnemyCount() : 0;
    ProgressInfo->StandChangedFlag();
}

void DungeonChallengeMissionViewer::OnAnnihilate() {
    // The result is set before the completion, so whoever sees IsCompleted here also finds
    // IsSucceed true.
    OnSucceed();
    OnComplete();
    // The boss performance handler stays subscribed, since the performance may end after the
    // clear; it removes itself when it runs.
    if (m_Room) {
        m_Room->onAnnihilate.Remove(this, &DungeonChallengeMissionViewer::OnAnnihilate);
        m_Room->onDeadEnemy.Remove(this, &DungeonChallengeMissionViewer::OnDeadEnemy);
    }
}

void DungeonChallengeMissionViewer::OnFinishBossDefeatPerformance() {
    ShouldWaitShowingReleaseDirection = false;
    if (m_Room)
        m_Room->onFinishBossDefeatPerformance.Remove(this,
                                                     &DungeonChallengeMissionViewer::OnFinishBossDefeatPerformance);
}

float DungeonChallengeMissionViewer::CountdownTime() const {
    return m_CountdownTimer ? m_CountdownTimer->RemainingTime() : 0;
}

float DungeonChallengeMissionViewer::RemainingTime() const {
    // The nullptr branch makes this expression a temporary Ptr; binding it to the const reference
    // keeps it alive until the return.
    const Ptr<QuestEventTimer>& timer = m_Processor ? m_Processor->Timer() : nullptr;
    return timer ? timer->RemainingTime() : 0;
}

float DungeonChallengeMissionViewer::Timelimit() const {
    return m_Processor ? static_cast<float>(m_Processor->TimeLimit()) : 0;
}

// Tells a mission without a time limit timer from one whose time is used up, which RemainingTime
// alone cannot, as it gives 0 without a timer.
bool DungeonChallengeMissionViewer::HasTime() const {
    return m_Processor && m_Processor->Timer();
}

ChallengeMissionDifficulty DungeonChallengeMissionViewer::Difficulty() const {
    return m_Processor ? m_Processor->Difficulty() : ChallengeMissionDifficulty::C;
}

bool DungeonChallengeMissionViewer::TryGetDifficulty(ChallengeMissionDifficulty& difficulty) const {
    difficulty = Difficulty();
    return static_cast<bool>(m_Processor);
}

} // namespace Velk
