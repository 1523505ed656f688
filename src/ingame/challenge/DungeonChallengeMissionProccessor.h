#pragma once

#include "data/RecordsFwd.h"
#include "data/stages/StageEnums.h"

namespace Velk {

class Character;
class DungeonChallengeMissionProgress;
class DungeonChallengeMissionTask;
class DungeonPartArea;
struct QuestEventTimer;

/// Runs one challenge mission in its room: a count-down, then its tasks until every one is met (success), one is
/// broken (failure) or the time is up (success if all are met then, else a time-out). Each end writes one entry to
/// the quest log. The owning gimmick turns the events into doors, walls and pops.
class DungeonChallengeMissionProccessor final : public Object {
public:
    VELK_MEMBER_ENUM(ChallengeState, Ready = 0, WaitForStartInMultiplay = 1, InProgress = 2, Finished = 3);
    static constexpr float COUNTDOWN_TIME = 3.0f;

    /// The mission of the challenge record in the room, for the gimmick of that id.
    DungeonChallengeMissionProccessor(const DungeonBonusChallengeModel& challenge, uint64_t missionGimmickId,
                                      ChallengeMissionDifficulty difficulty, Ptr<DungeonPartArea> partArea,
                                      int32_t timeLimit);
    ~DungeonChallengeMissionProccessor() override;

    /// The general setting's wait before a mission plus the count-down.
    static float GetStartWaitTime();

    void Ready();
    /// Only while ready: the count-down of the start wait.
    void CountdownStart();
    void Countdown(float seconds);
    void Start();
    void Finish();
    void Terminate() { Finish(); }
    /// A character takes part; the local player also gets the HUD and the challenge music.
    void Join(const Handle<Character>& character);
    /// Only while ready: goes on from a saved count-down and time left.
    void RestoreProgress(float countdownTime, int32_t timeLeft);

    bool IsReadyState() const { return m_State == ChallengeState::Ready; }
    bool IsCountdownState() const { return m_State == ChallengeState::WaitForStartInMultiplay; }
    bool IsRunningState() const { return IsCountdownState() || m_State == ChallengeState::InProgress; }
    bool IsFinished() const { return m_State == ChallengeState::Finished; }
    bool IsPlayingCharacter(const Handle<Character>& character) const;
    ChallengeState State() const { return m_State; }

    const std::string& MissionText() const { return m_MissionText; }
    int32_t MissionId() const { return m_MissionId; }
    int32_t TimeLimit() const { return m_TimeLimit; }
    void SetTimeLimit(int32_t seconds) { m_TimeLimit = seconds; }
    ChallengeMissionDifficulty Difficulty() const { return m_Difficulty; }
    const Ptr<DungeonChallengeMissionProgress>& ProgressInfo() const { return m_ProgressInfo; }
    const Ptr<QuestEventTimer>& CountdownTimer() const { return m_CountdownTimer; }
    const Ptr<QuestEventTimer>& Timer() const { return m_Timer; }

    Action<> onStartCountdown;
    Action<> onStartMission;
    Action<> onSuccessMission;
    Action<> onFailedMission;
    Action<> onCompleteMission;

private:
    void ViolatedTask(const Ptr<DungeonChallengeMissionTask>& task);
    void AchievedTask(const Ptr<DungeonChallengeMissionTask>& task);
    bool CheckAchievedTasks();
    void ElapsedTimeLimit();
    void Succeed();
    void FailedImmediately();
    void WriteLog(QuestLogResultType result) const;
    void SendActivation() const;
    void DeleteTimer(Ptr<QuestEventTimer>& timer);

    ChallengeState m_State = ChallengeState::Ready;
    int32_t m_MissionId = 0;
    std::string m_MissionText;
    std::vector<Ptr<DungeonChallengeMissionTask>> m_Tasks;
    uint64_t m_MissionGimmickId = 0;
    int32_t m_MissionPartAreaId = 0;
    int32_t m_TimeLimit = 0;
    ChallengeMissionDifficulty m_Difficulty = ChallengeMissionDifficulty::C;
    Ptr<DungeonChallengeMissionProgress> m_ProgressInfo;
    Ptr<QuestEventTimer> m_CountdownTimer;
    Ptr<QuestEventTimer> m_Timer;
    std::vector<Handle<Character>> m_PlayCharacters;
};

} // namespace Velk
