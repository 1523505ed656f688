/*
 * Drives a mission from ready through count-down and play to its end, on timers of the quest event
 * manager and events of its tasks. The count-down timer calls Start; from then on a task's achieve
 * or violate event, or the time limit, leads to an ending, and the endings all pass through
 * Finish. m_State is the gate: the endings act only while in progress, so the first one decides
 * the result. Listeners of the public events are called between the steps, so the order of the
 * steps decides what they see.
 */
#include "ingame/challenge/DungeonChallengeMissionProccessor.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterParameter.h"
#include "data/dungeons/DungeonInstallationRecords.h"
#include "data/stages/QuestLogRecords.h"
#include "ingame/challenge/DungeonChallengeMissionTasks.h"
#include "ingame/challenge/DungeonChallengeMissionViewer.h"
#include "ingame/challenge/UIDungeonMissionController.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonGeneralSetting.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestLogSaveData.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/session/NetworkManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

// Without a room the area id is 0 and every task slot stays empty, since the factory is only
// called with a record and a room.
DungeonChallengeMissionProccessor::DungeonChallengeMissionProccessor(const DungeonBonusChallengeModel& challenge,
                                                                     uint64_t missionGimmickId,
                                                                     ChallengeMissionDifficulty difficulty,
                                                                     Ptr<DungeonPartArea> partArea, int32_t timeLimit)
    : m_MissionId(challenge.DungeonBonusChallengeId), m_MissionText(challenge.Description),
      m_MissionGimmickId(missionGimmickId), m_MissionPartAreaId(partArea ? partArea->PartAreaId() : 0),
      m_TimeLimit(timeLimit), m_Difficulty(difficulty), m_ProgressInfo(Make<DungeonChallengeMissionProgress>()) {
    for (const Ptr<DungeonBonusChallengeTaskModel>& record : challenge.Tasks) {
        Ptr<DungeonChallengeMissionTask> task =
            record && partArea ? DungeonChallengeMissionTaskFactory::Create(*record, partArea) : nullptr;
        if (task) {
            task->SetProgressInfo(m_ProgressInfo);
            task->onViolated.Add(this, &DungeonChallengeMissionProccessor::ViolatedTask);
            task->onAchieve.Add(this, &DungeonChallengeMissionProccessor::AchievedTask);
        }
        // A kind outside the list leaves its slot empty: skipped everywhere, and counted as met.
        m_Tasks.push_back(std::move(task));
    }
}

DungeonChallengeMissionProccessor::~DungeonChallengeMissionProccessor() = default;

// A setting of 2 seconds gives 5 in all, with the 3 of COUNTDOWN_TIME.
float DungeonChallengeMissionProccessor::GetStartWaitTime() {
    return DungeonGeneralSetting::Load()->WaitTimeChallengeMissionStart() + COUNTDOWN_TIME;
}

// Lets the tasks fill the shared progress with its starting values; m_State does not change.
void DungeonChallengeMissionProccessor::Ready() {
    for (const Ptr<DungeonChallengeMissionTask>& task : m_Tasks)
        if (task)
            task->Ready();
}

void DungeonChallengeMissionProccessor::CountdownStart() {
    if (IsReadyState())
        Countdown(GetStartWaitTime());
}

// Empties the caller's slot before the deletion, so the member does not keep a deleted timer and
// an empty slot is skipped. With the manager gone, only the reference is dropped.
void DungeonChallengeMissionProccessor::DeleteTimer(Ptr<QuestEventTimer>& timer) {
    if (const Ptr<QuestEventTimer> held = std::exchange(timer, nullptr); held && QuestEventManager::IsValid())
        QuestEventManager::I()->DeleteEventTimer(held);
}

void DungeonChallengeMissionProccessor::Countdown(float seconds) {
    // Listeners still see the old state here. The state is not checked, unlike in CountdownStart.
    onStartCountdown();
    m_State = ChallengeState::WaitForStartInMultiplay;
    // An earlier count-down has to go first, or two timers would both call Start.
    DeleteTimer(m_CountdownTimer);
    if (QuestEventManager::IsValid())
        QuestEventManager::I()->AddEventTimer(seconds, {this, [this] { Start(); }}, m_CountdownTimer);
}

void DungeonChallengeMissionProccessor::Start() {
    onStartMission();
    DeleteTimer(m_Timer);
    // After a restore m_TimeLimit holds the time left: with 45 of 120 seconds left, the timer runs
    // for 45.
    if (QuestEventManager::IsValid())
        QuestEventManager::I()->AddEventTimer(static_cast<float>(m_TimeLimit), {this, [this] { ElapsedTimeLimit(); }},
                                              m_Timer);
    for (const Ptr<DungeonChallengeMissionTask>& task : m_Tasks)
        if (task) {
            task->Start();
            // Comes after the task's Start, so a task cannot read this run's clock inside its own
            // Start.
            task->SetTimer(m_Timer);
        }
    // Set after the loop, so an achieve or violation raised while the tasks start has no effect.
    m_State = ChallengeState::InProgress;
    SendActivation();
}

void DungeonChallengeMissionProccessor::SendActivation() const {
    // The request goes out only in single play, in a dungeon or shrine that is neither cleared nor
    // retired. Start calls this, so a restored mission sends it too.
    if (!InGameManager::IsValid() || !InGameModeExtensions::IsSingle(InGameManager::I()->Mode()) ||
        !MapManager::IsValid())
        return;
    const MapType mapType = MapManager::I()->GetMapType();
    if (mapType != MapType::Dungeon && mapType != MapType::Shrine)
        return;
    const Handle<DungeonController>& dungeon = MapManager::I()->GetDungeonController();
    if (!dungeon || dungeon->IsClear() || dungeon->IsRetire() || !NetworkManager::IsValid())
        return;
    const auto api = Make<QuestActivateChallengeMissionApi>();
    api->Param->ChallengeMissionGimmickId = m_MissionGimmickId;
    // The mission does not wait for the answer; a failure goes through the common error handling.
    NetworkManager::I()->Request(api, false);
}

void DungeonChallengeMissionProccessor::Join(const Handle<Character>& character) {
    const Ptr<CharacterParameter> parameter = character ? character->Parameter() : nullptr;
    // A character without a parameter counts as local.
    if (character && !(parameter && parameter->IsRemote)) {
        const auto viewer =
            Make<DungeonChallengeMissionViewer>(Ptr<DungeonChallengeMissionProccessor>(this), m_MissionPartAreaId);
        if (InGameManager::IsValid())
            InGameManager::I()->UI()->DungeonMissionUIController()->StartMissionUI(
                UIDungeonMissionBase::Type::Challenge, viewer);
        SoundManager::PushFieldSoundState(FieldMusicPlayer::States::Challenge);
    }
    if (MapManager::IsValid())
        if (const Handle<DungeonController>& dungeon = MapManager::I()->GetDungeonController())
            dungeon->onJoinChallengeMission(Ptr<DungeonChallengeMissionProccessor>(this), character);
    // Added after the event, so IsPlayingCharacter is not yet true for a newcomer while the
    // listeners run.
    m_PlayCharacters.push_back(character);
}

bool DungeonChallengeMissionProccessor::IsPlayingCharacter(const Handle<Character>& character) const {
    return std::ranges::find(m_PlayCharacters, character) != m_PlayCharacters.end();
}

void DungeonChallengeMissionProccessor::RestoreProgress(float countdownTime, int32_t timeLeft) {
    if (!IsReadyState())
        return;
    // Replaced first, because Start builds its timer from it. A saved count-down of 2.5 seconds is
    // waited out before that; at 0 or below the mission starts at once.
    m_TimeLimit = timeLeft;
    if (countdownTime > 0)
        Countdown(countdownTime);
    else
        Start();
}

// Judging

void DungeonChallengeMissionProccessor::AchievedTask(const Ptr<DungeonChallengeMissionTask>&) {
    if (CheckAchievedTasks())
        Succeed();
}

void DungeonChallengeMissionProccessor::ViolatedTask(const Ptr<DungeonChallengeMissionTask>&) {
    FailedImmediately();
}

// Of three slots with one empty, the two tasks must both be satisfied. Each answer holds for this
// moment only, and asking can change a task: the one for defeats close together drops its outdated
// entries.
bool DungeonChallengeMissionProccessor::CheckAchievedTasks() {
    return std::ranges::all_of(
        m_Tasks, [](const Ptr<DungeonChallengeMissionTask>& task) { return !task || task->IsSatisfied(); });
}

void DungeonChallengeMissionProccessor::ElapsedTimeLimit() {
    // This timer has already fired, so the slot is emptied and Finish has nothing left to delete.
    m_Timer = nullptr;
    if (m_State != ChallengeState::InProgress)
        return;
    if (CheckAchievedTasks()) {
        Succeed();
        return;
    }
    // For listeners a time-out is a failure like a violation; only the log entry tells them apart.
    WriteLog(QuestLogResultType::TimeOut);
    onFailedMission();
    Finish();
}

void DungeonChallengeMissionProccessor::Succeed() {
    if (m_State != ChallengeState::InProgress)
        return;
    WriteLog(QuestLogResultType::Clear);
    onSuccessMission();
    for (const Ptr<DungeonChallengeMissionTask>& task : m_Tasks)
        if (task)
            task->OnSucceed();
    Finish();
}

void DungeonChallengeMissionProccessor::FailedImmediately() {
    // Two violations in a row end the mission once: the second finds it finished.
    if (m_State != ChallengeState::InProgress)
        return;
    WriteLog(QuestLogResultType::Fail);
    onFailedMission();
    Finish();
}

void DungeonChallengeMissionProccessor::WriteLog(QuestLogResultType result) const {
    QuestChallengeMissionLogModel log;
    log.AreaId = m_MissionPartAreaId;
    log.MissionId = m_MissionId;
    log.Result = result;
    QuestLogSaveData::AddAndSaveChallengeMissionLog(log);
}

void DungeonChallengeMissionProccessor::Finish() {
    // Set first, so that a task event set off by the steps below finds the mission over. Through
    // Terminate this method is the whole end: no log entry, and neither the success nor the
    // failure event.
    m_State = ChallengeState::Finished;
    for (const Ptr<DungeonChallengeMissionTask>& task : m_Tasks)
        if (task) {
            task->onViolated.Remove(this, &DungeonChallengeMissionProccessor::ViolatedTask);
            task->onAchieve.Remove(this, &DungeonChallengeMissionProccessor::AchievedTask);
        }
    if (QuestEventManager::IsValid()) {
        DeleteTimer(m_Timer);
        DeleteTimer(m_CountdownTimer);
    }
    // Also reached when Start never ran, so a task's Finished must cope with handlers it has not
    // added.
    for (const Ptr<DungeonChallengeMissionTask>& task : m_Tasks)
        if (task)
            task->Finished();
    SoundManager::ExitFieldSoundState(FieldMusicPlayer::States::Challenge);
    // Raised before the list is cleared, so listeners can still ask who was playing.
    onCompleteMission();
    m_PlayCharacters.clear();
}

} // namespace Velk
