/*
 * Turns one party unit record into the wrappers that list widgets show, and keeps those wrappers
 * in step with the ids in the record. A Change call writes an id into the unit and then runs the
 * matching Reset, which looks the record up again and makes a new wrapper or none. The skill slots
 * are derived from the mount monster's wrapper, so they are rebuilt after it. The point counter at
 * the end stands apart: it clamps its value and raises its events once the new value is stored.
 */
#include "outgame/party/UserPartyUnitInfoSet.h"

#include "data/monsters/MonsterRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/status/UIGenericStatus.h"

namespace Velk {
namespace {

/// The rank of the first rank row whose level range holds the level; 0 below level 1 or outside every row.
int32_t RankOfLevel(int32_t level) {
    if (level < 1)
        return 0;
    // Both ends of a row's range count: with a row from 4 to 6, levels 4 and 6 both give that
    // row's rank.
    const Ptr<PlayerSkillCommonDataModel> row =
        Database::I().PlayerSkillCommonDatas().Find([level](const Ptr<PlayerSkillCommonDataModel>& rank) {
            return rank->MinSkillLevel <= level && level <= rank->MaxSkillLevel;
        });
    return row ? row->SkillRank : 0;
}

/// Every value cleared but the direction.
void ClearSlot(PlayerSkillSlotModel& slot) {
    slot.SkillId = slot.SkillRank = slot.SkillLevel = slot.BreakPoint = slot.AttackPower = 0;
    slot.ElementalPower1 = slot.ElementalPower2 = slot.ElementalPower3 = 0;
}

} // namespace

// Only the constructor clones. Update holds the very unit it is given, so later Change calls write
// into that object.
UserPartyUnitInfoSet::UserPartyUnitInfoSet(const Ptr<UserPartyUnitModel>& unit) {
    Update(unit ? unit->Clone<UserPartyUnitModel>() : nullptr);
}

void UserPartyUnitInfoSet::Update(const Ptr<UserPartyUnitModel>& unit) {
    UserPartyUnit = unit;
    // The member is already none here, so Clean only drops the wrappers. Were the old unit still
    // held, Clean would write into its ids.
    if (!unit) {
        Clean();
        return;
    }
    // The status is made only here; a Change call does not renew it.
    m_GenericStatus = unit->IsExistUserChara() ? Make<UIGenericStatus>(*unit) : nullptr;
    ResetUserCharacter();
    ResetMountMonster();
    ResetLeftOptionMonster();
    ResetRightOptionMonster();
    ResetWeapon();
    ResetAccessory1();
    ResetAccessory2();
    // The slots come last because they read the monster through the wrapper that ResetMountMonster
    // has just made; any earlier they would be matched against the former monster.
    ReconstructSkillSlots();
}

// With a unit, the places go through the Change methods, so the ids and the wrappers change
// together. Those methods dereference the unit, so without one the wrappers are dropped directly.
void UserPartyUnitInfoSet::Clean() {
    if (UserPartyUnit) {
        ChangeUserCharacter("");
        ChangeMountMonster("");
        ChangeLeftOptionMonster("");
        ChangeRightOptionMonster("");
        ChangeWeapon("");
        ChangeAccessory1("");
        ChangeAccessory2("");
    } else {
        UserCharacterInfo = nullptr;
        MountMonsterInfo = nullptr;
        LeftOptionMonsterInfo = RightOptionMonsterInfo = nullptr;
        WeaponInfo = nullptr;
        Accessory1Info = Accessory2Info = nullptr;
    }
    m_GenericStatus = nullptr;
}

void UserPartyUnitInfoSet::ReconstructSkillSlots() {
    if (!UserPartyUnit)
        return;
    const Ptr<UserMountMonsterModel> monster = UserMountMonster();
    for (const Ptr<PlayerSkillSlotModel>& slot : UserPartyUnit->PlayerSkillSlots) {
        if (!slot)
            continue;
        // Without a monster nothing is taught and each slot is cleared. Otherwise the slot's skill
        // id decides: if the slot holds skill 7 at level 2 and the monster teaches 7 at level 5,
        // the slot gets level 5 and the rank of level 5, while its powers and break point stay.
        Ptr<MonsterPlayerSkillModel> taught;
        if (monster)
            for (const Ptr<MonsterPlayerSkillModel>& skill : monster->PlayerSkills)
                if (skill && skill->PlayerSkillId == slot->SkillId) {
                    taught = skill;
                    break;
                }
        if (!taught) {
            ClearSlot(*slot);
            continue;
        }
        slot->SkillLevel = taught->Level;
        slot->SkillRank = RankOfLevel(taught->Level);
    }
}

// The reference is to the member itself, so it shows the new wrapper after a later Change call.
const Ptr<OptionMonsterInfo>& UserPartyUnitInfoSet::GetOptionMonsterInfo(OptionMonsterStandType standType) const {
    return standType == OptionMonsterStandType::Right ? RightOptionMonsterInfo : LeftOptionMonsterInfo;
}

const Ptr<AccessoryInfo>& UserPartyUnitInfoSet::GetAccessoryInfo(int32_t index) const {
    switch (index) {
    case 1:
        return Accessory2Info;
    case 2:
        return Accessory3Info;
    case 3:
        return Accessory4Info;
    default:
        return Accessory1Info;
    }
}

// Needs a unit, as do the other Change and Reset methods. The id is written first because the
// Reset reads it back from the unit.
void UserPartyUnitInfoSet::ChangeUserCharacter(const std::string& id) {
    UserPartyUnit->UserCharacterId = id;
    ResetUserCharacter();
    ReconstructSkillSlots();
}

// The wrapper is renewed before the slots, which take the monster from it.
void UserPartyUnitInfoSet::ChangeMountMonster(const std::string& id) {
    UserPartyUnit->UserMountMonsterId = id;
    ResetMountMonster();
    ReconstructSkillSlots();
}

// The skill slots stay as they are: they depend on the mount monster, not on the option monsters.
void UserPartyUnitInfoSet::ChangeLeftOptionMonster(const std::string& id) {
    UserPartyUnit->LeftUserOptionMonsterId = id;
    ResetLeftOptionMonster();
}

void UserPartyUnitInfoSet::ChangeRightOptionMonster(const std::string& id) {
    UserPartyUnit->RightUserOptionMonsterId = id;
    ResetRightOptionMonster();
}

void UserPartyUnitInfoSet::ChangeWeapon(const std::string& id) {
    UserPartyUnit->UserWeaponId = id;
    ResetWeapon();
}

void UserPartyUnitInfoSet::ChangeAccessory1(const std::string& id) {
    UserPartyUnit->UserAccessory1Id = id;
    ResetAccessory1();
}

void UserPartyUnitInfoSet::ChangeAccessory2(const std::string& id) {
    UserPartyUnit->UserAccessory2Id = id;
    ResetAccessory2();
}

// Each wrapper names the copy as its unit, without the other units, its assignment shown.

void UserPartyUnitInfoSet::ResetUserCharacter() {
    // An id whose record is not found gives no wrapper either, so IsExistChara can be false while
    // the unit still carries an id.
    const auto record = UserPartyUnit->UserCharacterId.empty() ? nullptr : UserPartyUnit->UserCharacter();
    UserCharacterInfo = record ? Make<Velk::UserCharacterInfo>(record, UserPartyUnit, std::nullopt, true) : nullptr;
}

void UserPartyUnitInfoSet::ResetMountMonster() {
    const auto record = UserPartyUnit->UserMountMonsterId.empty() ? nullptr : UserPartyUnit->UserMountMonster();
    MountMonsterInfo =
        record ? Make<Velk::MountMonsterInfo>(record, UserPartyUnit, std::nullopt, true, false) : nullptr;
}

void UserPartyUnitInfoSet::ResetLeftOptionMonster() {
    const auto record = UserPartyUnit->HasLeftOptionMonster() ? UserPartyUnit->LeftUserOptionMonster() : nullptr;
    LeftOptionMonsterInfo = record ? Make<OptionMonsterInfo>(record, UserPartyUnit, std::nullopt, true) : nullptr;
}

void UserPartyUnitInfoSet::ResetRightOptionMonster() {
    const auto record = UserPartyUnit->HasRightOptionMonster() ? UserPartyUnit->RightUserOptionMonster() : nullptr;
    RightOptionMonsterInfo = record ? Make<OptionMonsterInfo>(record, UserPartyUnit, std::nullopt, true) : nullptr;
}

void UserPartyUnitInfoSet::ResetWeapon() {
    const auto record = UserPartyUnit->UserWeaponId.empty() ? nullptr : UserPartyUnit->UserWeapon();
    WeaponInfo = record ? Make<Velk::WeaponInfo>(record, UserPartyUnit, std::nullopt, true) : nullptr;
}

void UserPartyUnitInfoSet::ResetAccessory1() {
    const auto record = UserPartyUnit->UserAccessory1Id.empty() ? nullptr : UserPartyUnit->UserAccessory1();
    Accessory1Info = record ? Make<AccessoryInfo>(record, UserPartyUnit, std::nullopt, true) : nullptr;
}

void UserPartyUnitInfoSet::ResetAccessory2() {
    const auto record = UserPartyUnit->UserAccessory2Id.empty() ? nullptr : UserPartyUnit->UserAccessory2();
    Accessory2Info = record ? Make<AccessoryInfo>(record, UserPartyUnit, std::nullopt, true) : nullptr;
}

// Taken from the wrapper rather than looked up by id, so the answer is the record found by the
// last Reset.
Ptr<UserCharacterModel> UserPartyUnitInfoSet::UserCharacter() const {
    return UserCharacterInfo ? UserCharacterInfo->UserCharacter : nullptr;
}

Ptr<UserMountMonsterModel> UserPartyUnitInfoSet::UserMountMonster() const {
    return MountMonsterInfo ? MountMonsterInfo->UserMountMonster : nullptr;
}

Ptr<UserOptionMonsterModel> UserPartyUnitInfoSet::UserLeftOptionMonster() const {
    return LeftOptionMonsterInfo ? LeftOptionMonsterInfo->UserOptionMonster : nullptr;
}

Ptr<UserOptionMonsterModel> UserPartyUnitInfoSet::UserRightOptionMonster() const {
    return RightOptionMonsterInfo ? RightOptionMonsterInfo->UserOptionMonster : nullptr;
}

// Raises only the general event, neither the add nor the sub one. The constructor calls this
// before a handler can be attached.
void IntPointValue::Initialize(int32_t max) {
    m_Current = m_Max = m_Prev = max;
    onChangedValue();
}

// The sign of the value is ignored, so -3 takes off 3 as well. From 5, taking 8 gives max(-3, 0) =
// 0 with a previous value of 5. The previous value is stored before the early return, so a call at
// 0 brings both to 0 without an event.
void IntPointValue::Sub(int32_t value) {
    m_Prev = m_Current;
    if (m_Current == 0)
        return;
    m_Current = std::max(m_Current - std::abs(value), 0);
    onSubValue();
    onChangedValue();
}

// With a maximum of 10, adding 5 to 7 gives min(12, 10) = 10 and a previous value of 7. The events
// follow the assignment, so handlers see the new value.
void IntPointValue::Add(int32_t value) {
    m_Prev = m_Current;
    if (m_Current == m_Max)
        return;
    m_Current = std::min(m_Current + std::abs(value), m_Max);
    onAddValue();
    onChangedValue();
}

// Raises the same events as Add, so handlers of a gain need no separate case for a refill.
void IntPointValue::Full() {
    m_Prev = m_Current;
    if (m_Current == m_Max)
        return;
    m_Current = m_Max;
    onAddValue();
    onChangedValue();
}

} // namespace Velk
