#pragma once

#include "engine/math/Vector3.h"

namespace Velk {

class Character;

/// Locks on to the enemies in front of its owner one after another. The candidates are gathered once, nearest first,
/// from the enemy distance cache: within range and half-angle, and in sight past the ground and the level geometry.
class MultiLockon final : public Object {
public:
    /// Ground, obstacles, gimmicks and the geometry that the camera sees through, as a layer mask.
    static const int BLOCK_LAYER_MASK;

    MultiLockon(int maxLockonNum, float lockonFreq, float lockonAngle, float lockonRange, bool enableOverlap);

    void RegisterCharacter(const Handle<Character>& character) { m_Character = character; }
    /// Gathers the candidates along the forward direction; a zero forward is the owner's.
    void FindEnemy(Vector3 forward);
    /// Takes the next lock when it is due.
    void OnTickLockon();
    /// Drop the dead and vanished, from the candidates (keeping the next index on its candidate) or from the locks.
    void CheckFindEnemyList();
    void CheckLockonList();
    void LockOnEnemy();
    void Reset();

    const std::vector<Handle<Character>>& GetLockonList() const { return m_LockedList; }
    const std::vector<Handle<Character>>& FindEnemyList() const { return m_FindEnemyList; }
    int GetLockonNum() const { return static_cast<int>(m_LockedList.size()); }
    bool HasLockedEnemy() const { return !m_LockedList.empty(); }

    const int MaxLockonNum;
    Action<> onChangeLockedTarget;

private:
    static bool IsGone(const Handle<Character>& character);

    Handle<Character> m_Character;
    std::vector<Handle<Character>> m_LockedList;
    std::vector<Handle<Character>> m_FindEnemyList;
    float m_NextLockonTime = 0;
    float m_LockonFreq;
    float m_LockonAngle;
    float m_LockonRange;
    bool m_EnableOverlap;
    int m_CurrentLockonIndex = 0;
    float m_DotAngleOfLockon;
    float m_SqrRangeOfLockon;
};

} // namespace Velk
