#pragma once

#include "actors/character/CharacterModule.h"
#include "actors/targeting/ITargetable.h"
#include "actors/targeting/VisibleChecker.h"

namespace Velk {

/// Keeps the lock-on candidates (mount-monster enemies and bosses near the controlled unit), the locked enemy and the
/// cursor's index; locks on by itself to a newly seen mount-monster enemy when the player's setting allows.
class LockOnTargetingSelector : public CharacterModule, public ITickModule {
public:
    /// A boss farther than 60 units loses the lock.
    static constexpr float RESET_LOCK_ON_DISTANCE_SQR = 3600;
    static constexpr float VISIBLE_INTERVAL = 1;
    static constexpr float KEEP_MARGIN = 10;

    void Reset();
    bool IsCurrentLockOn() const { return static_cast<bool>(m_CurrentLockOnEnemy); }
    const Handle<Character>& CurrentLockOnEnemy() const { return m_CurrentLockOnEnemy; }
    const std::vector<Handle<ITargetable>>& LockOnEnemyList() const { return m_LockOnEnemyList; }
    int CurrentLockOnIndex() const { return m_CurrentLockOnIndex; }
    bool CanLockOnTarget() const { return !m_LockOnEnemyList.empty() || IsCurrentLockOn(); }
    bool CanChangeLockOnTarget() const;
    Handle<Character> TryGetIndexCharacter() const;

    void EnableLockOn(const Handle<Character>& character);
    void DisableLockOn(bool manual);
    void AddLockonIndex();
    void SubLockonIndex();
    void ClampLockOnIndex();
    void ForceAddLockOnEnemy(const Handle<Character>& character);
    void SetIgnoreLockonRange(bool ignore) { m_IgnoreLockonRange = ignore; }
    void CopyModuleStateFrom(const LockOnTargetingSelector& other);
    bool ActiveAnyTarget() const;
    void SetLockOnForManager(bool on);
    /// Ranges are accepted and ignored.
    void UpdateTargetList(bool forceRange = false, float forcedRange = 0);

    bool IsEnableLockOnTargetChange = true;
    Action<> OnChangeIndex;
    Action<Handle<Character>> onEnableLockOn;
    Action<> onDisableLockOn;

protected:
    void OnAttach(Character& character) override;
    void OnDeactive() override;
    void Update() override;

private:
    int IndexOf(const Character* character) const;
    bool Contains(const Character& character) const { return IndexOf(&character) >= 0; }
    void SetupIgnoreAutoLockonList();
    void UpdateIgnoreAutoLockOnList();
    void SortCandidates();

    Handle<Character> m_Owner;
    std::vector<Handle<ITargetable>> m_LockOnEnemyList;
    /// The rebuild's candidates by unique id, each with its entry in the distance cache: sorted, then written over the
    /// list.
    std::vector<std::pair<int32_t, const Handle<Character>*>> m_Gathered;
    std::vector<Handle<Character>> m_NewlySeen;
    Handle<Character> m_CurrentLockOnEnemy;
    bool m_IgnoreLockonRange = false;
    int m_CurrentLockOnIndex = -1;
    VisibleChecker m_VisibleChecker{VISIBLE_INTERVAL};
    std::vector<int32_t> m_IgnoreAutoLockOnEnemies;
};

} // namespace Velk
