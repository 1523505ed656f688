#pragma once

#include "data/stages/QuestEventParams.h"
#include "ingame/questevents/QuestEventBase.h"

#include <set>

namespace Velk {

class Character;
class DungeonAnnihilationGimmickObject;
class DeadMountMonsterGimmickObject;
class EnemyPopState;

/// Waits until enough enemies are defeated. By group (`GroupId` > 0) it counts the releases of the group's dead
/// enemies, and for a boss or the last step before the quest-complete event also secures the moment the last one
/// falls; by enemy ids it counts defeats of those ids wherever they come from and plays the boss-defeat scene on the
/// last. With `IsWaitMerge` it then waits until the merge offered by the last monster is over.
class WaitEnemyDefeatQuestEvent final : public QuestEventOf<WaitEnemyDefeatQuestEventParamModel> {
public:
    static constexpr float WATCH_INTERVAL = 0.3f;

    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override;
    /// Opens the annihilation room, when the event has one, then completes.
    void CompleteEvent() override;

    int32_t DefeatEnemyCount = 0;
    /// The id is among the targets not yet defeated.
    bool ContainsRemainTarget(int64_t enemyId) const { return m_DefeatTargetEnemyIds.contains(enemyId); }

    void OnCreateEnemy(const Handle<Character>& enemy);
    void OnHpEmptyBoss(const Ptr<EnemyPopState>& enemy);
    void OnReleaseEnemy(const Ptr<EnemyPopState>& enemy, const Handle<DeadMountMonsterGimmickObject>& mergeGimmick);
    void OnHpEmptyEnemy(const Ptr<EnemyPopState>& enemy);
    void OnLastTargetReleaseEnemy(const Ptr<EnemyPopState>& enemy,
                                  const Handle<DeadMountMonsterGimmickObject>& mergeGimmick);

private:
    bool IsByGroup() const { return Param->GroupId > 0; }
    bool IsTarget(const EnemyPopState& enemy) const;
    void BeginWait();
    void OnLastTargetRelease(const Handle<DeadMountMonsterGimmickObject>& mergeGimmick);
    void MakePlayerInvincible();
    void StopWatch();
    void Unlisten();
    Routine WatchHints();
    Routine WatchMerge(Handle<DeadMountMonsterGimmickObject> mergeGimmick);
    Routine WaitLastDefeat();

    std::set<int64_t> m_DefeatTargetEnemyIds;
    int64_t m_TargetEnemyId = 0;
    std::vector<Handle<Character>> m_TargetEnemyList;
    bool m_IsBoss = false;
    int32_t m_HpEmptyBossCount = 0;
    Handle<DungeonAnnihilationGimmickObject> m_AnnihilationGimmick;
    bool m_IsOnCreateEnemy = false;
    bool m_IsOnHpEmptyBoss = false;
    bool m_IsOnReleaseEnemy = false;
    bool m_IsOnHpEmptyEnemy = false;
    bool m_IsOnLastTargetRelease = false;
    bool m_IsHideMergeButton = false;
    bool m_IsInvincible = false;
    Handle<Character> m_InvinciblePlayer;
    Ptr<EnemyPopState> m_LastTargetEnemyPopState;
    Handle<DeadMountMonsterGimmickObject> m_LastTargetMergeGimmick;
    bool m_IsEndBossDefeatScene = false;
    RoutineHandle m_WatchRoutine;
};

} // namespace Velk
