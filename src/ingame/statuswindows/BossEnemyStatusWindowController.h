#pragma once

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Velk {

class BossBattleSituation;
class Character;
class LockOnTargetingSelector;
class PlayerUnit;
class UIBossEnemyStatusWindow;

/// Keeps one boss-style window per threat enemy (the bosses of a boss battle, threat mount monsters met in the field)
/// and chooses the highlighted one: the window of the controlled unit's lock-on target, or else of its plain target,
/// is shown in full; the others stay hidden and flash up when their gauges change.
class BossEnemyStatusWindowController final : public Object {
public:
    /// Binds a threat enemy to its window until the enemy resets or dies.
    class ThreatEnemyBattle final : public Object {
    public:
        ThreatEnemyBattle(const Handle<Character>& target, Action<Handle<Character>> unregister,
                          const Handle<UIBossEnemyStatusWindow>& window);
        void Dispose();

        Handle<Character> Target;
        Handle<UIBossEnemyStatusWindow> StatusWindow;

    private:
        void OnEnd();
        void StopListening();

        Action<Handle<Character>> m_UnregisterTargetCharacter;
    };

    ~BossEnemyStatusWindowController() override;

    /// Makes the window with `create` at the first registration of a living, appeared threat enemy; a registered
    /// one whose window was switched off is enabled again.
    void RegisterTargetCharacter(const Handle<Character>& target, const Ptr<BossBattleSituation>& situation,
                                 Func<Handle<SceneObject>()> create);
    void UnRegisterTargetCharacter(const Handle<Character>& boss);
    /// Drops the windows whose enemy no longer exists.
    void RefreshThreatEnemyBattle();
    Handle<UIBossEnemyStatusWindow> GetWindow(const Handle<Character>& target) const;
    /// A field quest that asks to defeat a boss.
    void OnStartDefeatQuest() { m_IsDefeatBossQuest = true; }
    void OnStopDefeatQuest() { m_IsDefeatBossQuest = false; }
    bool IsDefeatBossQuest() const { return m_IsDefeatBossQuest; }
    /// Follows the lock-on of the unit's player character.
    void OnChangePlayerUnit(const Ptr<PlayerUnit>& unit);
    /// The plain target decides the highlight only while nothing is locked on.
    void SetPlayerTarget(const Handle<Character>& target);
    void UnSetPlayerTarget();
    void Pause();
    void Resume();
    void Clear();

    const std::vector<Handle<UIBossEnemyStatusWindow>>& Windows() const { return m_StatusWindowList; }

private:
    void UpdateHighlight(const Handle<Character>& target);
    void UnsetAllHighlight();
    bool IsLockedOn() const;
    void StopListeningToLockOn();
    static void ListenToSituation(const Handle<UIBossEnemyStatusWindow>& window,
                                  const Ptr<BossBattleSituation>& situation);

    std::vector<Handle<UIBossEnemyStatusWindow>> m_StatusWindowList;
    std::map<int32_t, Ptr<ThreatEnemyBattle>> m_BossDictionary;
    Ptr<LockOnTargetingSelector> m_LockonTargetingSelecter;
    bool m_IsDefeatBossQuest = false;
};

} // namespace Velk
