#pragma once

#include "data/stages/QuestEventParams.h"
#include "ingame/questevents/QuestEventBase.h"

// The events of boss battles.

namespace Velk {

class BossBattleSituation;
class Character;
class CheckPoint;
class DeadMountMonsterGimmickObject;
class DungeonAnnihilationGimmickObject;
class EnemyPopState;

/// What the two staging events share: they bring a boss group in hidden, place a check point, and when the player
/// reaches it play an optional episode and the boss's encounter, then put the player before the boss and shut the
/// annihilation room.
class BossStaging final : public Object {
public:
    struct Setting {
        Vector3 Pos, Rot;
        GimmickCollisionType CollisionType{};
        Vector3 ColliderCenter, ColliderSize;
        int64_t QuestEpisodeId = 0;
        int32_t StartTransType = 0, EndTransType = 0;
        uint64_t AnnihilationGimmickId = 0;
        Vector3 PlayerPosition, PlayerRotate;
        int32_t BossGroupId = 0;
        int64_t EnemyId = 0;
        int32_t BossBgmId = 0;
    };
    template <class TParam>
    static Setting SettingOf(const TParam& param) {
        return {param.Pos,
                param.Rot,
                param.CollisionType,
                param.ColliderCenter,
                param.ColliderSize,
                param.QuestEpisodeId,
                param.StartTransType,
                param.EndTransType,
                param.AnnihilationGimmickId,
                param.PlayerPosition,
                param.PlayerRotate,
                param.BossGroupId,
                param.EnemyId,
                param.BossBgmId};
    }

    BossStaging(Setting setting, std::string eventName) : m_Setting(setting), m_EventName(std::move(eventName)) {}

    /// Pops the boss group hidden; the encounter's end calls `onEncountFinished`.
    void Enter(Action<> onEncountFinished);
    void Exit();
    const std::vector<Handle<Character>>& TargetEnemyList() const { return m_TargetEnemyList; }
    void ClearTargets() { m_TargetEnemyList.clear(); }
    const Handle<DungeonAnnihilationGimmickObject>& AnnihilationGimmick() const { return m_AnnihilationGimmick; }
    const Handle<CheckPoint>& PlacedCheckPoint() const { return m_CheckPoint; }
    bool IsSetPlayerTransform() const { return m_IsSetPlayerTransform; }

private:
    Routine PopBoss();
    void PlaceCheckPoint();
    Routine OnAfterEpisode();
    void OnCompleteEpisode(const std::string& name);
    void StartBossDirection();
    void OnBeforeStartEpisode() {}
    void OnCompleteBossEffect(const BossBattleSituation* situation);
    void PlacePlayer();
    void DestroyCheckPoint();

    Setting m_Setting;
    std::string m_EventName;
    Action<> m_OnEncountFinished;
    Handle<CheckPoint> m_CheckPoint;
    std::string m_EpisodeName;
    bool m_IsOnCompleteEpisode = false;
    bool m_IsNormalEffectEnemy = false;
    Handle<DungeonAnnihilationGimmickObject> m_AnnihilationGimmick;
    std::vector<Handle<Character>> m_TargetEnemyList;
    bool m_IsSetPlayerTransform = false;
    RoutineHandle m_PopRoutine;
};

/// A boss battle from its opening to the boss's defeat: talks at its start and as the boss weakens, and completion
/// once the boss group has fallen, and its merge is over when asked.
class BattleBossQuestEvent final : public QuestEventOf<BattleBossQuestEventParamModel> {
public:
    static constexpr float WATCH_INTERVAL = 0.3f;

    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override;
    void CompleteEvent() override;

    const Ptr<BossStaging>& Staging() const { return m_Staging; }
    int32_t HpEmptyBossCount() const { return m_HpEmptyBossCount; }
    int32_t ReleaseEnemyCount() const { return m_ReleaseEnemyCount; }
    /// Whether the enemy is one the event counts.
    bool IsTarget(const Character& enemy) const;

private:
    void OnEncountFinished();
    void OnHpEmptyBoss(const Ptr<EnemyPopState>& popState);
    void OnRelaseEnemy(const Ptr<EnemyPopState>& popState, const Handle<DeadMountMonsterGimmickObject>& merge);
    Routine WatchHints();
    Routine WatchMerge(Handle<DeadMountMonsterGimmickObject> merge);
    void Unsubscribe();

    Ptr<BossStaging> m_Staging;
    int32_t m_HpEmptyBossCount = 0;
    int32_t m_ReleaseEnemyCount = 0;
    Subscription m_OnHpEmptyBoss;
    Subscription m_OnReleaseEnemy;
    RoutineHandle m_WatchRoutine;
};

/// Only the opening of a boss battle: it completes once play is back on top after the encounter.
class BattleBossStartQuestEvent final : public QuestEventOf<BattleBossStartQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override;

    const Ptr<BossStaging>& Staging() const { return m_Staging; }

private:
    Routine CompleteWhenPlayIsOnTop();

    Ptr<BossStaging> m_Staging;
    RoutineHandle m_ClosingRoutine;
};

/// Waits until a boss battle starts, whichever boss it is.
class WaitBattleBossStartQuestEvent final : public QuestEventOf<WaitBattleBossStartQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override;

private:
    void OnCompleteBossEffect(const BossBattleSituation* situation);

    bool m_IsOnCompleteBossEffect = false;
};

} // namespace Velk
