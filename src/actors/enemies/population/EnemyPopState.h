#pragma once

#include "actors/enemies/population/EnemyGroupState.h"
#include "engine/math/Vector3.h"

namespace Velk {

class Character;
class CharacterModuleBackupValue;
class CharacterStatus;
class EnchantStatus;
class EnemyParameter;
class ITargetable;
struct DropItemModel;

/// One enemy of the map's population: a spawn slot that persists while its character is created, vanished and
/// created again. It turns the character's death into drops, defeat counts and annihilation, handles its escape and
/// run-away, and keeps a backup of the character while it is vanished by hand.
class EnemyPopState final : public Object {
public:
    static constexpr int32_t BREAK_DROP_COUNT_MAX = 3;

    EnemyPopState(const Ptr<EnemyUnitState>& unit, int32_t id, const Ptr<EnemyPopState>& summonMaster, bool isBoss);
    ~EnemyPopState() override;

    Ptr<EnemyUnitModel> EnemyUnitModel() const;
    bool IsMergeEnemy() const { return MergeState != MergeStateType::None; }
    bool IsBackup() const { return static_cast<bool>(m_ModuleBackup); }
    /// Popping, Vanishing or Popped.
    bool IsEnable() const { return PopState != PopStateType::None && PopState != PopStateType::Vanished; }
    bool IsRunAway() const { return m_IsRunAway; }
    const std::vector<Ptr<EnemyPopState>>* SummonEnemyList() const { return m_SummonEnemyList.get(); }
    Ptr<EnemyPopState> SummonMaster() const { return m_SummonMaster.Pin(); }

    /// The creation hands the new character over.
    void OnCreateEnemy(const Handle<Character>& character);
    void Activate(const Handle<Character>& character);
    void Deactivate();
    void Reset();
    void Backup();
    void Restore(const Handle<Character>& character);
    /// Drops a backup that will not be restored: its parameter holds this slot.
    void ClearBackup();
    void SetPopPosition(const Vector3& position) { PopPosition = position; }
    void AddSummonEnemy(const Ptr<EnemyPopState>& slot);
    void RemoveSummonEnemy(const Ptr<EnemyPopState>& slot);
    void SetBreakDrop();
    void OnVanishEnemy();
    void OnEscapeEnemy(bool isImmediate);
    void SetRunWayEnemy();

    /// Before re-creating a dead slot of a group that an event pops again: it lives, and so do its point and group.
    void Revive();

    int32_t Id = 0;
    Ptr<EnemyUnitState> EnemyUnitState;
    Handle<Character> Enemy;
    Vector3 PopPosition;
    PopStateType PopState = PopStateType::None;
    bool IsDead = false;
    bool IsDefeat = false;
    bool IsLeader = false;
    bool IsBoss = false;
    bool IsBreakDefeat = false;
    bool IsBreakDropItem = false;
    MergeStateType MergeState = MergeStateType::None;
    Ptr<DropItemModel> MergeDropItem;

    Action<Ptr<EnemyPopState>> onCreateEnemy;
    Action<Ptr<EnemyPopState>> Deactivated;

private:
    friend class EnemyUnitState;

    void OnHpEmptyEnemy();
    void OnDefeatEnemy(const Handle<Character>& character);
    void OnImmediateEscapeEnemy();
    void OnBreakStart();
    void OnTargetObject();
    void OnTargetPoint(const Vector3& point);
    void OnElapsedRunWayTime();
    void Drop();
    void CheckAnnihilate();
    void StartRunAwayTimer();
    void StopRunAwayTimer();
    void BindCharacter(const Character& character);
    void UnbindCharacter(const Character& character);

    std::unique_ptr<std::vector<Ptr<EnemyPopState>>> m_SummonEnemyList;
    Weak<EnemyPopState> m_SummonMaster;
    Ptr<CharacterModuleBackupValue> m_ModuleBackup;
    Ptr<EnemyParameter> m_ParameterBackup;
    Ptr<CharacterStatus> m_StatusBackup;
    Ptr<EnchantStatus> m_EnchantStatusBackup;
    int32_t m_BreakItemDropCount = 0;
    bool m_IsBreakStartCallback = false;
    bool m_IsTargetingCallback = false;
    bool m_IsRunAway = false;
    bool m_IsRunAwayStart = false;
    uint32_t m_RunAwayTimer = 0;
    float m_RunAwayTime = 0;
    float m_RunAwayTimerStart = 0;
};

} // namespace Velk
