#pragma once

#include "combat/boss/BattleSituation.h"
#include "engine/physics/Physics.h"

namespace Velk {

class BossBattleController;
class BossBattleSituation;
class Character;
class DeadMountMonsterGimmickObject;
class EnemyParameter;
class PlayerUnit;
class Targeting;
struct EnemyDistance;
class EnemyPopState;
class InGameSituationManager;
struct EnemyUnitModel;

/// The battle monitor of play, one for the in-game scene's life. While a quest runs it scans the enemies near the
/// player every frame: one that targets the party makes the battle active, and 5 s after the last fighter is gone it
/// is inactive again. It reports enemies that first come into view, hands the bosses seen to its boss battle
/// controller and announces ranked enemies.
class NormalBattleSituation final : public BattleSituation {
public:
    static constexpr float BATTLE_END_TIME = 5;
    static constexpr float RAYCAST_INTERVAL = 1.0f;
    static constexpr int RAYCAST_HIT_COUNT = 5;
    /// Every physics layer but the characters' 8 and 9.
    static constexpr int VIEW_RAY_LAYER_MASK = -769;

    VELK_MEMBER_ENUM(Event, EncountRankedEnemy = 0);

    NormalBattleSituation();

    const Ptr<BossBattleController>& Boss() const { return m_Boss; }
    /// The in-game situation flags that the scan asks; set by their manager right after construction.
    void SetSituationCondition(const Ptr<InGameSituationManager>& condition) { m_Condition = condition; }
    /// Switched on when a quest starts and off when it stops; outside quests the monitor does nothing.
    void SetActive(bool active) { m_Active = active; }
    bool Active() const { return m_Active; }

    /// Per frame while active: the end timer, the enemy scan, then the boss battles.
    void Update();
    /// Watches the ranked enemies present and to come, and announces ranked bosses when their fight starts.
    void StartMonitorRankedEncount();
    void StopMonitorRankedEncount();
    /// Enemies already seen may be reported again.
    void ResetMonitor() { m_IgnoreRaycastId.clear(); }

    BattleSequence& GetBattleSequence() override { return m_Battle; }

    /// An enemy came into the player's view for the first time.
    Action<Handle<Character>> OnFindFromEnemy;

    const std::vector<Ptr<EnemyUnitModel>>& MonitoredEnemies() const { return m_MonitoredEnemy; }

private:
    struct RaycastTime {
        int32_t uniqueId = 0;
        float time = 0;
    };

    void OnAnnihilationStarted();
    void UpdateEndTimer();
    void FindBattleEnemy();
    /// Last frame's entry of that enemy, looked for first where the last one found was left.
    std::vector<RaycastTime>::const_iterator FindPreviousRaycastTime(int32_t uniqueId, std::size_t& cursor) const;
    /// A boss always; another enemy, whose parameter it takes, when unidentified or ranked.
    bool IsWatched(const EnemyDistance& entry, const EnemyParameter* parameter) const;
    /// Whether the enemy's target is the unit's player or one of its companions.
    static bool TargetsUnit(const Targeting* targeting, const PlayerUnit* unit);
    void OnSeen(const Handle<Character>& enemy);
    void HandBossToController(const Handle<Character>& enemy);
    bool CheckEnemyVisible(const Character& enemy);
    static bool IsRankedEnemy(const Character& enemy);
    void OnCreatedEnemy(const Handle<Character>& enemy);
    void OnReleaseEnemy(const Ptr<EnemyPopState>& popState);
    void OnStartSomeBattle(const BossBattleSituation* situation);

    NormalBattleSequence m_Battle;
    Ptr<BossBattleController> m_Boss;
    float m_BattleEndTimer = -1;
    bool m_Active = false;
    Weak<InGameSituationManager> m_Condition;
    std::vector<Ptr<EnemyUnitModel>> m_MonitoredEnemy;
    std::vector<RaycastTime> m_RaycastTime;
    std::vector<RaycastTime> m_PreviousRaycastTime;
    std::set<int32_t> m_IgnoreRaycastId;
    std::array<Engine::RaycastHit, RAYCAST_HIT_COUNT> m_RaycastResult{};
    std::vector<Subscription> m_RankedSubscriptions;
};

} // namespace Velk
