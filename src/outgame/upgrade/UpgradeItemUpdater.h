#pragma once

#include "engine/math/Vector3.h"

namespace Velk {

struct UserAccessoryModel;
struct UserCharacterModel;
struct UserMountMonsterModel;
struct UserOptionMonsterModel;
struct UserPartyUnitModel;
struct UserWeaponModel;

/// Remembers which party units in the field an upgrade touched, and rebuilds exactly those, putting the leader back
/// where it stood. It forgets nothing until it is thrown away.
class UpgradeItemUpdater final : public Object {
public:
    /// With a current player character, its place, facing and unit number are taken now.
    explicit UpgradeItemUpdater(bool hasCurrentPlayerCharacter);

    /// Each sets its kind's flag, even when no unit holds the thing.
    void AddIfAssignUnitCharacter(const UserCharacterModel& model);
    void AddIfAssignUnitWeapon(const UserWeaponModel& model);
    void AddIfAssignUnitAccessory(const UserAccessoryModel& model);
    void AddIfAssignUnitMountMonster(const UserMountMonsterModel& model);
    void AddIfAssignUnitOptionMonster(const UserOptionMonsterModel& model);

    /// Each returns its flag and clears it.
    bool CheckUpgradeAndResetFlagCharacter() { return std::exchange(m_IsUpgradeCharacter, false); }
    bool CheckUpgradeAndResetFlagAccessory() { return std::exchange(m_IsUpgradeAccessory, false); }
    bool CheckUpgradeAndResetFlagWeapon() { return std::exchange(m_IsUpgradeWeapon, false); }
    bool CheckUpgradeAndResetFlagMountMonster() { return std::exchange(m_IsUpgradeMountMonster, false); }
    bool CheckUpgradeAndResetFlagOptionMonster() { return std::exchange(m_IsUpgradeOptionMonster, false); }

    const std::set<std::string>& ChangedUserUnitIds() const { return m_ChangeUserUnitId; }

    /// Rebuilds the touched units, then calls back.
    Routine UpdateUpgradeUnit(Action<> onComplete);
    Routine LoadParty(std::vector<Ptr<UserPartyUnitModel>> modifiedUnits);

private:
    void AddUnitsWhere(const std::function<bool(const UserPartyUnitModel&)>& holds);

    std::set<std::string> m_ChangeUserUnitId;
    Vector3 m_LeaderCharacterPosition;
    Vector3 m_CharacterForward;
    int32_t m_CurrentUnitNo = 0;
    bool m_IsUpgradeCharacter = false;
    bool m_IsUpgradeAccessory = false;
    bool m_IsUpgradeWeapon = false;
    bool m_IsUpgradeMountMonster = false;
    bool m_IsUpgradeOptionMonster = false;
};

} // namespace Velk
