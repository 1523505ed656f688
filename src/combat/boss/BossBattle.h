#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Velk {

class BossBattleSituation;
class Character;
class IBossBattleBgmHandler;

/// A chained description of a boss fight that dungeons, quests and sudden enemy groups build and then start: its
/// bosses, the callbacks of its events and how its encounter is directed.
class BossBattle : public Object {
public:
    VELK_MEMBER_ENUM(EncountDirectionType, None = 0, FieldBoss = 1, DungeonBoss = 2, SuddenPop = 3);

    static Ptr<BossBattle> Create();
    static Ptr<BossBattle> Create(const Handle<Character>& boss);
    static Ptr<BossBattle> Create(const std::vector<Handle<Character>>& bosses);

    Ptr<BossBattle> AddCharacter(const Handle<Character>& boss);
    Ptr<BossBattle> AddCharacter(const std::vector<Handle<Character>>& bosses);
    Ptr<BossBattle> OnEncount(Action<> callback);
    Ptr<BossBattle> OnFinishEncountDirection(Action<const BossBattleSituation*> callback);
    Ptr<BossBattle> OnBattleActive(Action<> callback);
    Ptr<BossBattle> OnAnnihilation(Action<> callback);
    Ptr<BossBattle> OnDefeated(Action<> callback);
    Ptr<BossBattle> OnBattleInActive(Action<> callback);
    Ptr<BossBattle> OnStartEncountDirection(Action<> callback);
    /// Carried to the encounter, which does not depend on it.
    Ptr<BossBattle> ForceEncountDirection(bool force = true);
    Ptr<BossBattle> EncountDirectionAutoHideUI(bool hide);
    Ptr<BossBattle> SetEncountDirectionType(EncountDirectionType type);
    /// Shows the fog at those places before the fight starts.
    Ptr<BossBattle> PrepareCreateEnemyFog(const std::vector<Vector3>& positions, Action<> onLoaded,
                                          const Handle<Transform>& parent);
    Ptr<BossBattle> SetEnemiesTransparency(float alpha);
    Ptr<BossBattle> SetEnemiesEnableEnemyController();

    /// Plays only the encounter direction of that type for the bosses, then calls back; it does not start the fight.
    void PlayEncountDirection(EncountDirectionType type, bool autoHideUI, Action<> onComplete);
    /// Hands the fight to the boss battle controller of play.
    void Start();
    /// The fight's situation with the callbacks registered and the bosses added; with `startNow` its encounter runs.
    Ptr<BossBattleSituation> CreateSituation(bool startNow, Weak<IBossBattleBgmHandler> bgmHandler);

    const std::vector<Handle<Character>>& Bosses() const { return m_BossList; }

private:
    void RegisterCallbacks(BossBattleSituation& situation);

    std::vector<Handle<Character>> m_BossList;
    Action<> m_OnEncount;
    Action<const BossBattleSituation*> m_OnFinishEncountDirection;
    Action<> m_OnBattleActive;
    Action<> m_OnAnnihilation;
    Action<> m_OnDefeated;
    Action<> m_OnBattleInActive;
    Action<> m_OnStartEncountDirection;
    std::optional<EncountDirectionType> m_DirectionType;
    bool m_ForceEncountDirection = false;
    bool m_EncountDirectionAutoHideUI = true;
    Ptr<BossBattleSituation> m_PrepareBossBattleSituation;
};

} // namespace Velk
