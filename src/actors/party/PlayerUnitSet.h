#pragma once

#include "engine/scene/Transform.h"

namespace Velk {

class Character;
class PlayerUnit;
struct MapRetireLogModel;
struct UserMountMonsterModel;
struct UserPartyUnitModel;

/// The party in the field: its units sorted by number, the controlled unit and the two waiting ones, the upkeep of
/// the waiting units, and the change after a death of the controlled unit.
class PlayerUnitSet : public Object {
public:
    static constexpr float DEAD_CHANGE_WAIT = 0.6f;
    static constexpr float ANNIHILATION_WAIT = 0.1f;
    /// The death wait gives up after this long when the death motion never loops.
    static constexpr float DEAD_MOTION_TIMEOUT = 10;

    Ptr<PlayerUnit> AddUnit(const Ptr<PlayerUnit>& unit);
    void RegisterChangeUnitEvent(const Action<Ptr<PlayerUnit>, Ptr<PlayerUnit>>& callback, bool callWithCurrentUnit);
    void UnregisterChangeUnitEvent(const Action<Ptr<PlayerUnit>, Ptr<PlayerUnit>>& callback);

    const Ptr<PlayerUnit>& CurrentPlayerUnit() const { return m_Current; }
    /// The same as `CurrentPlayerUnit`.
    const Ptr<PlayerUnit>& Current() const { return m_Current; }
    const Ptr<PlayerUnit>& Sub1PlayerUnit() const { return m_Sub1; }
    const Ptr<PlayerUnit>& Sub2PlayerUnit() const { return m_Sub2; }
    const std::vector<Ptr<PlayerUnit>>& PlayerUnits() const { return m_PlayerUnits; }
    /// Every unit in number order.
    const std::vector<Ptr<PlayerUnit>>& Units() const { return m_PlayerUnits; }
    /// The first (0) or second (1) waiting unit; none otherwise.
    Ptr<PlayerUnit> SubUnit(int index) const { return index == 0 ? m_Sub1 : index == 1 ? m_Sub2 : nullptr; }
    Handle<Character> CurrentControlCharacter() const;

    Ptr<PlayerUnit> Find(const UserPartyUnitModel& userPartyUnit) const;
    Ptr<PlayerUnit> FindById(int32_t uniqueId) const;
    Ptr<PlayerUnit> GetLivingPlayerUnit() const;
    Handle<Transform> GetCurrentPlayerTransform() const;
    Vector3 GetCurrentPlayerPosition() const;
    bool IsDeadUnit() const;
    /// No unit is alive; also for an empty set.
    bool IsAnnihilated() const;
    /// From the last unit to the first.
    std::vector<std::string> GetDeadUserPartyUnitIds() const;
    std::vector<Handle<Character>> GetAlivePlayers() const;
    std::vector<Ptr<UserMountMonsterModel>> GetMyUserMountMonsters() const;
    std::vector<std::string> GetCurrentMyMountMonsterId() const;
    std::vector<Ptr<MapRetireLogModel>> GetMapRetireLogs() const { return m_MapRetireLogs; }
    void ResetMapRetireLog() { m_MapRetireLogs.clear(); }
    std::vector<std::string> GetRetireUnitIds() const { return m_RetireUnitIdList; }
    void ResetRetireUnitIds() { m_RetireUnitIdList.clear(); }

    bool CanChangeUnit(const Ptr<PlayerUnit>& next) const;
    bool CanChangeUnit(int subIndex) const { return CanChangeUnit(SubUnit(subIndex)); }
    void ChangeUnit(const Ptr<PlayerUnit>& next, bool isAction, bool isAttachInvincible);
    void ChangeUnit(int subIndex, bool isAction, bool isAttachInvincible) {
        ChangeUnit(SubUnit(subIndex), isAction, isAttachInvincible);
    }
    void ChangeTo(const Ptr<PlayerUnit>& next, bool isAction, bool isChangeOut, bool isAttachInvincible);
    Ptr<PlayerUnit> FindReadyToPlayUnit() const;
    void FixToPlayInGame();
    void SetActiveUnit(const Ptr<PlayerUnit>& next);
    void SetControlUnitForMultiplay(const Ptr<PlayerUnit>& unit);
    bool IsWaitingDeadChange() const { return m_WaitDeadChange; }

    void ResetUnitOrderInSafetySpot(bool isCallChangeUnit);
    void ResetUnitOrderInSafetySpot(int current, int sub1, int sub2, bool isCallChangeUnit);
    void RemoveUnitInSafetySpot(int number, bool isCallChangeUnit);
    void RemoveUnit(const Ptr<PlayerUnit>& unit);
    void RemoveAllUnit();

    void ReviveAllUnits();
    void FullRecover();
    void ResetStatus();

    /// Called by the character registry each frame.
    void Update(float deltaTime);

    Action<Ptr<PlayerUnit>> onUpdateUnit;
    Action<> onAnnihilated;
    /// (current, previous); previous is none when there was none.
    Action<Ptr<PlayerUnit>, Ptr<PlayerUnit>> onChangeUnit;
    Action<> onResetOrderPartyUnit;

private:
    void SwapIntoCurrent(const Ptr<PlayerUnit>& next);
    void OnDeadUnit(const Handle<Character>& dying);
    void AppendRetireLog(const PlayerUnit& unit);
    Routine WaitDeadMotion(Handle<Character> character, float additionalWaitSeconds, bool annihilated,
                           Ptr<PlayerUnit> next);
    Ptr<PlayerUnit>& Slot(int index);

    std::vector<Ptr<PlayerUnit>> m_PlayerUnits;
    Ptr<PlayerUnit> m_Current;
    Ptr<PlayerUnit> m_Sub1;
    Ptr<PlayerUnit> m_Sub2;
    bool m_WaitDeadChange = false;
    RoutineHandle m_WaitDeadMotion;
    std::vector<Ptr<MapRetireLogModel>> m_MapRetireLogs;
    std::vector<std::string> m_RetireUnitIdList;
    std::vector<Subscription> m_DeathSubscriptions;
};

} // namespace Velk
