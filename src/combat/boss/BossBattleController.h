#pragma once

#include "combat/boss/BossBattle.h"
#include "combat/boss/BossBattleSequences.h"

namespace Velk {

class BossBattleSituation;
class Character;
class EnemyParameter;

/// The boss fights of the map in play: it starts fights for the bosses that the battle monitor saw and for the
/// fights that dungeons and quests describe, merges a newly seen boss into the running fight of its group, removes
/// bosses, resets everything with the map, tells whether some fight is active, and keeps the reference count of the
/// field boss music.
class BossBattleController final : public Object, public IBossBattleBgmHandler {
public:
    BossBattleController();
    ~BossBattleController() override;

    /// Raised for each boss that a new fight starts with.
    Action<Handle<Character>> OnAddBoss;
    /// `Remove` was called.
    Action<Handle<Character>> OnRemoveBoss;
    /// A seen boss joined a running fight.
    Action<Handle<Character>, const BossBattleSituation*> OnMergeBoss;
    /// A fight's encounter direction finished and the fight started.
    Action<const BossBattleSituation*> onStartBossBattle;
    Action<> OnStartSomeBattle;
    /// A fight's encounter direction started.
    Action<> OnEncountSomeBattle;
    /// The first fight became active.
    Action<> OnActiveSomeOne;
    /// No fight is active any more.
    Action<> OnInActiveAll;
    /// A handler added is called at once for every registered fight that is active.
    void AddOnActiveBossBattle(const Action<const BossBattleSituation*>& handler);
    void RemoveOnActiveBossBattle(const Action<const BossBattleSituation*>& handler);

    /// Queues a boss seen by the battle monitor for the next encounter.
    void Add(const Handle<Character>& character);
    /// Starts a fight with the queued bosses.
    void Encount(bool force);
    void Encount(BossBattle::EncountDirectionType type, bool force);
    /// Starts a described fight.
    void Encount(const Ptr<BossBattle>& description);
    /// Joins the boss to the running fight of its enemy group; false when no such fight runs.
    bool TryMergeBossGroup(const Handle<Character>& character, const Ptr<EnemyParameter>& parameter);
    /// Takes the character out of every boss battle, fading the battle music out over that time.
    void Remove(const Handle<Character>& character, float musicFadeSeconds);
    /// Every registered fight's update, in registry order; called by the battle monitor every active frame.
    void OnUpdate();
    /// Resets every fight registered when the reset begins.
    void ResetAllBattle();
    void EscapeAllEnemy();
    /// The fight holding the character, searched from the latest; none when no fight does.
    Ptr<BossBattleSituation> Find(const Handle<Character>& character) const;
    bool ActiveMidBossBattle() const;
    /// Whether some running fight is a wave-boss fight.
    bool IsWaveBossBattlActive() const;
    const std::vector<Ptr<BossBattleSituation>>& CurrentBattles() const { return m_ActiveBattle; }
    const std::vector<Handle<Character>>& QueueingCharacters() const { return m_QueueingCharacter; }
    int BgmRefCount() const { return static_cast<int>(m_BgmRefList.size()); }

    void AddBgmRefCount(IBossBattleBgmRequester& requester) override;
    void SubBgmRefCount(IBossBattleBgmRequester& requester) override;

private:
    struct Registration;

    Ptr<BossBattleSituation> StartQueued(std::optional<BossBattle::EncountDirectionType> type);
    void RegisterCommonHandlers(const Ptr<BossBattleSituation>& situation);
    void OnStartBattle(const BossBattleSituation* situation);
    void CheckActiveCount();

    std::vector<Ptr<BossBattleSituation>> m_ActiveBattle;
    std::vector<Handle<Character>> m_QueueingCharacter;
    Action<const BossBattleSituation*> m_OnActiveBossBattle;
    bool m_Active = false;
    /// Who holds the music, by identity only: a requester is reached through the call that names it.
    std::vector<const IBossBattleBgmRequester*> m_BgmRefList;
    std::vector<std::unique_ptr<Registration>> m_Registrations;
};

} // namespace Velk
