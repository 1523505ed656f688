#pragma once

#include "actors/character/CharacterModule.h"
#include "actors/targeting/ITargetable.h"
#include "data/GameEnums.h"

namespace Velk {

class LockOnTargetingSelector;

/// Gathers the targetable things around the controlled unit (enemies from the distance cache, detail parts of large
/// enemies, attackable gimmicks) and picks the attack target, the lock-on target first.
class TargetingSelector : public CharacterModule, public ITickModule {
public:
    static constexpr float PRIORITY_ANGLE_RANGE_RATE = 0.85f;
    static constexpr float TARGET_HEIGHT_RANGE = 5;
    static constexpr float FORCE_FORWARD_TARGET_ANGLE_THRESHOLD = 60;
    static constexpr float IN_ATTACK_RANGE_STRIKE = 10;
    static constexpr float IN_ATTACK_RANGE_POWER = 6;
    static constexpr float IN_ATTACK_RANGE_WIDE = 15;
    static constexpr float IN_ATTACK_RANGE_RAPID_MAGIC = 30;
    static constexpr float IN_ATTACK_RANGE_HEAVY_MAGIC = 30;
    static constexpr float IN_ATTACK_RANGE = 30;

    /// The gimmick range of a mount type.
    static float GimmickRangeOf(MountType mountType);

    void SetRangeParam(float targetRange, float attackRange, float objectTargetRange);
    void Reset() { m_TargetObjectList.clear(); }
    void CopyModuleStateFrom(const TargetingSelector& other) { m_TargetObjectList = other.m_TargetObjectList; }

    void SetTarget(const Handle<ITargetable>& target);
    void UnsetTarget();
    void UpdateTargetList(bool forceRange, float forcedSqrRange);
    /// The range arguments are not used.
    Handle<ITargetable> SelectTarget(const std::vector<Handle<ITargetable>>& candidates, float sqrRange,
                                     float sqrPreferredAngleRange, Vector3 forcedForward);
    Handle<ITargetable> OnPlayAttack(bool updateList);
    Handle<ITargetable> ForceUpdateOnPlayAttack(Vector3 forcedForward, bool updateList);
    Handle<ITargetable> ForceUpdateOnPlayAttack(Vector3 forcedForward, float sqrRange, float sqrPreferredAngleRange,
                                                bool updateList);
    Handle<Character> SelectTargetFromLockonList();
    bool IsInRangeTarget(const Character& from, const ITargetable& target) const;

    /// The target this selector last set; none once cleared.
    ITargetable* CurrentTarget() const { return m_CurrentTargetCache.Get(); }
    bool IsCurrentInAttackRange() const { return m_IsCurrentInAttackRange; }
    const std::vector<Handle<ITargetable>>& TargetObjectList() const { return m_TargetObjectList; }

protected:
    void OnAttach(Character& character) override;
    void OnDeactive() override;
    void Update() override;

private:
    void OnLockOn(const Handle<Character>& enemy);

    Handle<Character> m_Owner;
    std::vector<Handle<ITargetable>> m_TargetObjectList;
    // Reused by each rebuild of the list, and empty between them.
    std::vector<const Character*> m_PartOwners;
    std::vector<Handle<ITargetable>> m_Parts;
    std::vector<Handle<ITargetable>> m_Gimmicks;
    Handle<ITargetable> m_CurrentTargetCache;
    bool m_IsCurrentInAttackRange = false;
    float m_TargetEnemyRangeSqr = IN_ATTACK_RANGE * IN_ATTACK_RANGE;
    float m_TargetObjectRangeSqr = IN_ATTACK_RANGE * IN_ATTACK_RANGE;
    float m_TargetEnemyPrefAngleRangeSqr = 0;
    float m_AttackRangeSqr = IN_ATTACK_RANGE * IN_ATTACK_RANGE;
    Ptr<LockOnTargetingSelector> m_LockonTargetingSelector;
    Subscription m_LockOnSubscription;
};

} // namespace Velk
