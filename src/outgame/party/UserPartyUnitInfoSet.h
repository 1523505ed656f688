#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/party/PartyEnums.h"

namespace Velk {

class AccessoryInfo;
class MountMonsterInfo;
class OptionMonsterInfo;
class UIGenericStatus;
class UserCharacterInfo;
class WeaponInfo;

/// A private copy of one party unit with a list wrapper for each of its members and pieces of equipment, which the
/// small party widgets show. Its changes never reach the registry.
class UserPartyUnitInfoSet final : public Object {
public:
    /// Works on a copy of the unit; none makes an empty set.
    explicit UserPartyUnitInfoSet(const Ptr<UserPartyUnitModel>& unit);

    /// Works on that unit from now on; none empties the set.
    void Update(const Ptr<UserPartyUnitModel>& unit);
    /// Empties every place and drops the status.
    void Clean();
    /// Keeps in each skill slot only a skill that the mount monster teaches, at the monster's level and its rank.
    void ReconstructSkillSlots();
    /// Right gives the right-hand monster, anything else the left.
    const Ptr<OptionMonsterInfo>& GetOptionMonsterInfo(OptionMonsterStandType standType) const;
    /// 1 to 3 give the second to fourth accessory, of which a unit has only a second; anything else the first.
    const Ptr<AccessoryInfo>& GetAccessoryInfo(int32_t index) const;

    // Each puts the id (an absent one empties the place) and its wrapper anew; a new character or mount monster
    // rebuilds the skill slots too.
    void ChangeUserCharacter(const std::string& id);
    void ChangeMountMonster(const std::string& id);
    void ChangeLeftOptionMonster(const std::string& id);
    void ChangeRightOptionMonster(const std::string& id);
    void ChangeWeapon(const std::string& id);
    void ChangeAccessory1(const std::string& id);
    void ChangeAccessory2(const std::string& id);

    bool IsExistChara() const { return static_cast<bool>(UserCharacterInfo); }
    Ptr<UserCharacterModel> UserCharacter() const;
    Ptr<UserMountMonsterModel> UserMountMonster() const;
    Ptr<UserOptionMonsterModel> UserLeftOptionMonster() const;
    Ptr<UserOptionMonsterModel> UserRightOptionMonster() const;
    /// None while the unit holds no character.
    const Ptr<UIGenericStatus>& Status() const { return m_GenericStatus; }

    Ptr<UserPartyUnitModel> UserPartyUnit;
    Ptr<Velk::UserCharacterInfo> UserCharacterInfo;
    Ptr<Velk::MountMonsterInfo> MountMonsterInfo;
    Ptr<OptionMonsterInfo> LeftOptionMonsterInfo;
    Ptr<OptionMonsterInfo> RightOptionMonsterInfo;
    Ptr<Velk::WeaponInfo> WeaponInfo;
    Ptr<AccessoryInfo> Accessory1Info;
    Ptr<AccessoryInfo> Accessory2Info;
    /// A unit has two accessories: these stay none.
    Ptr<AccessoryInfo> Accessory3Info;
    Ptr<AccessoryInfo> Accessory4Info;

private:
    void ResetUserCharacter();
    void ResetMountMonster();
    void ResetLeftOptionMonster();
    void ResetRightOptionMonster();
    void ResetWeapon();
    void ResetAccessory1();
    void ResetAccessory2();

    Ptr<UIGenericStatus> m_GenericStatus;
};

/// A point count between 0 and a maximum that remembers its value before the last change and tells what changed.
class IntPointValue : public Object {
public:
    explicit IntPointValue(int32_t max) { Initialize(max); }
    virtual ~IntPointValue() = default;

    /// Current, maximum and previous become `max`.
    void Initialize(int32_t max);
    int32_t Current() const { return m_Current; }
    int32_t Max() const { return m_Max; }
    int32_t Prev() const { return m_Prev; }
    virtual bool IsZero() const { return m_Current < 1; }
    bool IsMax() const { return m_Current == m_Max; }
    void Zero() { Sub(m_Current); }
    /// Takes the value's size off, not below 0; nothing changes at 0 but the previous value.
    virtual void Sub(int32_t value);
    /// Adds the value's size, not above the maximum; nothing changes at the maximum but the previous value.
    virtual void Add(int32_t value);
    virtual void Full();
    /// The current share of the maximum; 0 without a maximum.
    float GetRate() const { return RateOf(m_Current); }
    float GetPrevRate() const { return RateOf(m_Prev); }

    Action<> onAddValue;
    Action<> onSubValue;
    Action<> onChangedValue;

private:
    float RateOf(int32_t value) const {
        return m_Max < 1 ? 0.0f : static_cast<float>(value) / static_cast<float>(m_Max);
    }

    int32_t m_Current = 0;
    int32_t m_Max = 0;
    int32_t m_Prev = 0;
};

} // namespace Velk
