#pragma once

namespace Velk {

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
    /// The boss battles of the map; none before the battle situation is set up.
    Ptr<BossBattleController> BossBattle() const {
        VELK_PENDING("InGameSituationManager::BossBattle");
        return nullptr;
    }
    /// Force-finishes the boss battle log; called by the quest retire.
    void OnQuestRetire();

    Action<bool> onUpdateBattle;

private:
    std::array<bool, SITUATION_COUNT> m_ActiveSituations{};
    Action<const ISituationCondition&> m_OnUpdateCondition;
};

} // namespace Velk
