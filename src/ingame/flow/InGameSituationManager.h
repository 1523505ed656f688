#pragma once

#include "data/RecordsFwd.h"

namespace Velk {

class Character;

/// What play is doing at this moment; the index of the situation flags.
VELK_ENUM(InGameSituation, Battle = 0, ChallengeMission = 1, AnnihilationGimmick = 2, FirstEncountMountMonster = 3,
          AnnihilationPlayer = 4, RankedEnemyEncount = 5, BossEncount = 6, Pause = 7, QuestComplete = 8,
          QuestResult = 9, MergeDirection = 10);

class BossBattleController;
class EnemyParameter;
class InGameSituationManager;
class NormalBattleSituation;
struct QuestEventTimerCountup;

/// The read-only view of the situation flags that the battle monitor and others hold.
class ISituationCondition {
public:
    virtual ~ISituationCondition() = default;
    virtual bool IsActive(InGameSituation situation) const = 0;
    /// Whether the enemy is a mount monster the player has not identified yet; never for a summoned enemy. With a
    /// parameter, its unit record is used.
    virtual bool IsMonitoringUnidentifiedMonster(const Ptr<EnemyParameter>& enemyParameter,
                                                 const Ptr<EnemyUnitModel>& enemyUnitModel) const = 0;
};

/// The situation flags of play, with notices when one changes. Owned by the in-game manager and stepped by it.
class InGameSituationManager final : public Object, public ISituationCondition {
public:
    static constexpr int SITUATION_COUNT = 11;

    bool IsActive(InGameSituation situation) const override;
    /// A change of a flag raises `onUpdateBattle` (for `Battle`) and the condition notice; an equal value raises
    /// nothing.
    void SetActive(InGameSituation situation, bool active);
    void Activate(InGameSituation situation) { SetActive(situation, true); }
    void Deactivate(InGameSituation situation) { SetActive(situation, false); }

    /// Adds a listener of the flags and calls it at once with this manager.
    void AddOnUpdateCondition(Action<const ISituationCondition&> callback);
    void RemoveOnUpdateCondition(const Action<const ISituationCondition&>& callback);

    /// Per frame, from the in-game manager.
    void Update();
    /// Resets the battles, then clears every flag that a map end clears.
    void ResetSituation();
    void ResetBattleSituation();
    InGameSituationManager();
    ~InGameSituationManager() override;
    /// The battle monitor, made with this manager and kept for its life.
    const Ptr<NormalBattleSituation>& Battle() const { return m_Battle; }
    /// The battle monitor's boss battles.
    const Ptr<BossBattleController>& BossBattle() const;
    /// Force-finishes the boss battle log; called by the quest retire.
    void OnQuestRetire();
    /// Follows the battle state of the new current player character.
    void OnUpdateCurrentCharacter(const Handle<Character>& character);

    /// The quest's mount monsters not met yet stay passive until found or hit; in the multiplayer mode nothing is
    /// monitored.
    void StartMonitorUndentifiedMountMonsterEnemy(const std::vector<Ptr<NewMountMonsterEncounterModel>>& encounters);
    void StopMonitorUndentifiedMountMonsterEnemy();
    /// Empties the monitored and the identified monsters, on the way to a town.
    void ClearMonitoringMonsterDict();
    void StartMonitorRankedEnemy();
    void StopMonitorRankedEnemy();
    bool IsMonitoringUnidentifiedMonster(int32_t monsterId) const;
    bool IsMonitoringUnidentifiedMonster(const Ptr<EnemyParameter>& enemyParameter,
                                         const Ptr<EnemyUnitModel>& enemyUnitModel) const override;
    /// The monitored monster's mount monster id, or -1 and false.
    bool TryGetMonitoringUndentifiedMountmonsterId(int32_t monsterId, int64_t& mountMonsterId) const;
    /// The monster is identified: it leaves the monitored map for good. Whether it was monitored.
    bool RemoveMonitoringUnidentifiedMonster(int32_t monsterId);

    Action<bool> onUpdateBattle;
    /// A monitored unidentified monster came into view.
    Action<Ptr<NewMountMonsterEncounterModel>, Handle<Character>> onStartFirstEncountMountMonsterSituation;

    /// Keeps the damage, breaks, weak points and time of each boss of a boss battle in the local quest log.
    class BossBattleLogger final : public Object {
    public:
        ~BossBattleLogger() override;
        void OnAddBoss(const Handle<Character>& chara);
        void OnActiveBossBattle() { StartTime(); }
        void OnInActiveBossBattle() { OnBattleEnd(); }
        /// Writes the clear time, saves the log and clears it.
        void OnBattleEnd();
        /// Releases every logged boss and ends the battle; for a retire.
        void ForceFinishBattle();
        void StartTime();
        void StopTimer();
        std::size_t LoggedBossCount() const { return m_TemporaryBossLog.size(); }

    private:
        class Entry;
        void SaveTemporaryData(float seconds);

        std::vector<Ptr<Entry>> m_TemporaryBossLog;
        Ptr<QuestEventTimerCountup> m_BossBattleTimer;
        uint32_t m_BossBattleTimerId = 0;
    };
    const Ptr<BossBattleLogger>& BossLogger() const { return m_BossBattleLogger; }

    VELK_MEMBER_ENUM(Event, StartMonitorFirstEncountMonster = 0, StopFirstEncountMountMonster = 1,
                     StartMonitorEnemySizeEncount = 2, StopMonitorEnemySizeEncount = 3);

private:
    bool IsMulti() const;
    void OnCreateEnemy(const Handle<Character>& target);
    void OnFindFromEnemy(const Handle<Character>& target);

    std::array<bool, SITUATION_COUNT> m_ActiveSituations{};
    Ptr<NormalBattleSituation> m_Battle;
    Ptr<BossBattleLogger> m_BossBattleLogger;
    Subscription m_CreateEnemySubscription;
    std::map<int32_t, Subscription> m_FirstDamageSubscriptions;
    std::map<int32_t, Ptr<NewMountMonsterEncounterModel>> m_UnidentifiedMountMonsterIds;
    std::set<int32_t> m_IdentifiedMountMonsterIds;
    bool m_MonitoringdRankedEnemy = false;
    bool m_MonitoringFirstEncount = false;
    Action<> unsetBattleEvent;
    Action<const ISituationCondition&> m_OnUpdateCondition;
};

} // namespace Velk
