#pragma once

#include "data/RecordsFwd.h"

namespace Velk {

class Character;

/// What play is doing at this moment; the index of the situation flags.
VELK_ENUM(InGameSituation, Battle = 0, ChallengeMission = 1, AnnihilationGimmick = 2, FirstEncountMountMonster = 3,
          AnnihilationPlayer = 4, RankedEnemyEncount = 5, BossEncount = 6, Pause = 7, QuestComplete = 8,
          QuestResult = 9, MergeDirection = 10);

class BossBattleController;
class InGameSituationManager;

/// The read-only view of the situation flags that the battle monitor and others hold.
class ISituationCondition {
public:
    virtual ~ISituationCondition() = default;
    virtual bool IsActive(InGameSituation situation) const = 0;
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
    /// The boss battles of the map in play; made with this manager and kept for its life.
    const Ptr<BossBattleController>& BossBattle() const { return m_BossBattle; }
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
    /// The monster is identified: it leaves the monitored map for good. Whether it was monitored.
    bool RemoveMonitoringUnidentifiedMonster(int32_t monsterId);

    Action<bool> onUpdateBattle;

    VELK_MEMBER_ENUM(Event, StartMonitorFirstEncountMonster = 0, StopFirstEncountMountMonster = 1,
                     StartMonitorEnemySizeEncount = 2, StopMonitorEnemySizeEncount = 3);

private:
    bool IsMulti() const;

    std::array<bool, SITUATION_COUNT> m_ActiveSituations{};
    Ptr<BossBattleController> m_BossBattle;
    std::map<int32_t, Ptr<NewMountMonsterEncounterModel>> m_UnidentifiedMountMonsterIds;
    std::set<int32_t> m_IdentifiedMountMonsterIds;
    bool m_MonitoringdRankedEnemy = false;
    bool m_MonitoringFirstEncount = false;
    Action<> unsetBattleEvent;
    Action<const ISituationCondition&> m_OnUpdateCondition;
};

} // namespace Velk
