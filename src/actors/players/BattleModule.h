#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

class LockOnTargetingSelector;
class BossBattleSituation;

/// Decides when the player is in battle (an enemy within 100 units targets the controlled unit, a lock-on starts,
/// or a map set-up forces it) and keeps the bosses of the current fight, which all player characters share.
class BattleModule : public CharacterModule, public ITickModule {
public:
    static constexpr float BATTLE_END_TIME = 5;
    /// 100 units: the reach of the battle and boss checks.
    static constexpr float FIND_ENEMY_DISTANCE_SQR = 10000;
    static constexpr float BOSS_KEEP_DISTANCE_SQR = 3600;

    bool IsBattle() const { return m_IsBattle; }
    static bool IsBossBattle() { return !BossCharacterList().empty(); }
    static std::vector<Handle<Character>>& BossCharacterList();

    void SetBattle(bool battle);
    void ForceSetBattleMode();
    void ForceUnsetBattleMode();
    void SetIgnoreBattleCheck(bool ignore);
    void ResetTimer() { m_BattleEndTimer = BATTLE_END_TIME; }
    float BattleEndTimer() const { return m_BattleEndTimer; }

    void SetBossBattle(const Handle<Character>& boss, bool forceLockOn = false);
    void CheckReleaseBossEnemy(const Handle<Character>& boss);
    void UnsetBossCharacter(const Handle<Character>& /*boss*/) {}
    void SetBossLockon(const BossBattleSituation& situation);
    void CopyModuleStateFrom(BattleModule& outgoing);
    void CheckFoundBossEnemy();

    Action<Handle<Character>> onBeginBossBattle;
    Action<Handle<Character>> onFindBoss;
    Action<> onBattleStart;
    Action<> onBattleEnd;

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override;
    void Update() override;

private:
    void EnterBattle();
    void LeaveBattle();
    void OnPlayerLockOn(const Handle<Character>& enemy);
    void CheckBattle();
    void UpkeepBosses();

    Handle<Character> m_Character;
    bool m_IsBattle = false;
    Ptr<LockOnTargetingSelector> m_LockonTargetingSelector;
    float m_BattleEndTimer = 0;
    bool m_IgnoreBattleCheck = false;
    std::vector<Handle<Character>> m_FoundBossCharacters;
    Subscription m_LockOnSubscription;
    Subscription m_BossBattleSubscription;
};

} // namespace Velk
