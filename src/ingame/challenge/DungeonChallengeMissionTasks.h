#pragma once

#include "data/dungeons/DungeonEnums.h"

#include <deque>

namespace Velk {

class Character;
class DungeonChallengeMissionProgress;
class DungeonPartArea;
struct DungeonBonusChallengeTaskModel;
struct EnemyUnitModel;
struct HitProcessInfo;
class ISkillModel;
struct QuestEventTimer;

/// One task of a challenge mission in its room. It reports when it is achieved or broken; the mission judges.
class DungeonChallengeMissionTask : public Object {
public:
    void Initialize(int32_t taskValue, Ptr<DungeonPartArea> partArea);
    void SetProgressInfo(Ptr<DungeonChallengeMissionProgress> progress) { m_ProgressInfo = std::move(progress); }

    virtual void SetTimer(Ptr<QuestEventTimer> timer) { m_Timer = std::move(timer); }
    virtual bool IsSatisfied() = 0;
    /// Subscribes to what the task watches; Finished unsubscribes exactly that.
    virtual void Start() = 0;
    virtual void Finished() = 0;
    virtual void OnSucceed() {}
    /// When the mission is started, before its count-down.
    virtual void Ready() {}

    Action<Ptr<DungeonChallengeMissionTask>> onAchieve;
    Action<Ptr<DungeonChallengeMissionTask>> onViolated;

protected:
    virtual void OnInitialize() {}
    void Achieve() { onAchieve(Ptr<DungeonChallengeMissionTask>(this)); }
    void Violate() { onViolated(Ptr<DungeonChallengeMissionTask>(this)); }
    /// The characters of the party's units, when a current unit exists.
    static std::vector<Handle<Character>> PlayerCharacters();

    int32_t m_TaskValue = 0;
    Ptr<DungeonPartArea> m_PartArea;
    Ptr<QuestEventTimer> m_Timer;
    Ptr<DungeonChallengeMissionProgress> m_ProgressInfo;
};

/// Every enemy of the room defeated.
class DungeonChallengeMissionTaskDefeatAllEnemies final : public DungeonChallengeMissionTask {
public:
    bool IsSatisfied() override;
    void Start() override;
    void Finished() override;
    void Ready() override;

private:
    void OnHpEmptyEnemy(const Handle<Character>& enemy, const Ptr<EnemyUnitModel>& unit);
};

/// The room cleared without a flick or long-tap skill.
class DungeonChallengeMissionTaskNoSkill final : public DungeonChallengeMissionTask {
public:
    bool IsSatisfied() override { return !m_IsViolated; }
    void Start() override;
    void Finished() override;

private:
    void OnPlayAction(const Ptr<ISkillModel>& skill);
    void OnHpEmptyAllEnemies() { Achieve(); }

    bool m_IsViolated = false;
    std::vector<Handle<Character>> m_Players;
};

/// The room cleared without a damaging hit on the party.
class DungeonChallengeMissionTaskNoDamageTaken final : public DungeonChallengeMissionTask {
public:
    bool IsSatisfied() override { return !m_IsViolated; }
    void Start() override;
    void Finished() override;

private:
    void OnDamage(const HitProcessInfo& hit);
    void OnHpEmptyAllEnemies() { Achieve(); }

    bool m_IsViolated = false;
    std::vector<Handle<Character>> m_Players;
};

/// The task value's number of breaks.
class DungeonChallengeMissionTaskBreak final : public DungeonChallengeMissionTask {
public:
    bool IsSatisfied() override { return m_BreakCount >= m_TaskValue; }
    void Start() override;
    void Finished() override;
    int32_t BreakCount() const { return m_BreakCount; }

private:
    void OnCreateEnemy(const Handle<Character>& enemy);
    void OnHpEmptyEnemy(const Handle<Character>& enemy, const Ptr<EnemyUnitModel>& unit);
    void OnBreak();

    int32_t m_BreakCount = 0;
};

/// The task value's number of defeats within 0.4 s of mission time of one another; clearing the room without that
/// breaks it.
class DungeonChallengeMissionTaskDefeatMultipleEnemies final : public DungeonChallengeMissionTask {
public:
    static constexpr float LIMIT_TIME_EACH_PERIOD = 0.4f;

    bool IsSatisfied() override;
    void Start() override;
    void Finished() override;

protected:
    void OnInitialize() override { m_TargetMultipleDefeatNum = m_TaskValue; }

private:
    struct DefeatedEnemyInfo {
        float remainTimeAtDefeated = 0;
    };

    void OnHpEmptyEnemy(const Handle<Character>& enemy, const Ptr<EnemyUnitModel>& unit);
    void OnHpEmptyAllEnemies() { Violate(); }
    float TimerRemaining() const;

    int32_t m_TargetMultipleDefeatNum = 0;
    std::deque<DefeatedEnemyInfo> m_DefeatedEnemyInfoQueue;
};

namespace DungeonChallengeMissionTaskFactory {

/// A task of the record's kind in that room; none for a kind outside the five.
Ptr<DungeonChallengeMissionTask> Create(const DungeonBonusChallengeTaskModel& task, Ptr<DungeonPartArea> partArea);

} // namespace DungeonChallengeMissionTaskFactory

} // namespace Velk
