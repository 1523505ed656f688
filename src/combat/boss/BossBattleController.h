#pragma once

namespace Velk {

class BossBattleSituation;
class Character;
class EnemyParameter;

/// The boss battles of the map in play.
class BossBattleController final : public Object {
public:
    /// Raised when any boss battle starts.
    Action<> OnStartSomeBattle;
    /// Raised with the battle's situation when a boss battle starts.
    Action<const BossBattleSituation*> onStartBossBattle;
    /// Raised for each boss that a new fight starts with.
    Action<Handle<Character>> OnAddBoss;
    /// The first fight became active.
    Action<> OnActiveSomeOne;
    /// No fight is active any more.
    Action<> OnInActiveAll;

    /// Takes the character out of every boss battle, fading the battle music out over that time.
    void Remove(const Handle<Character>& /*character*/, float /*musicFadeSeconds*/) {
        VELK_PENDING("BossBattleController::Remove");
    }
    /// Queues a boss seen by the battle monitor for the next encounter.
    void Add(const Handle<Character>& /*character*/) { VELK_PENDING("BossBattleController::Add"); }
    /// Starts a fight with the queued bosses.
    void Encount(bool /*force*/) { VELK_PENDING("BossBattleController::Encount"); }
    /// Joins the boss to the running fight of its enemy group; false when no such fight runs.
    bool TryMergeBossGroup(const Handle<Character>& /*character*/, const Ptr<EnemyParameter>& /*parameter*/) {
        VELK_PENDING("BossBattleController::TryMergeBossGroup");
        return false;
    }

    /// Every registered fight's update, in registry order; called by the battle monitor every active frame.
    void OnUpdate();
    /// Resets every fight registered when the reset begins.
    void ResetAllBattle();
    /// Whether some running fight is a wave-boss fight.
    bool IsWaveBossBattlActive() const;
    const std::vector<Ptr<BossBattleSituation>>& CurrentBattles() const { return m_ActiveBattle; }

private:
    std::vector<Ptr<BossBattleSituation>> m_ActiveBattle;
};

} // namespace Velk
