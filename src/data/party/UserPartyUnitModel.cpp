/*
 * Resolves the ids of a party unit into records, and copies, clears and compares its contents. The
 * unit stores ids only, so each lookup asks the registry anew and follows an id as soon as it
 * changes. Whole-unit operations walk one shared table of id members, while flick skills live in
 * separate slots that are found by direction. UserPartyUnitDesignModel::Create flattens both into
 * plain fields.
 */
#include "data/party/UserPartyUnitModel.h"

#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

VELK_RECORD(UserPartyUnitModel, UserId, UserPartyUnitId, UserPartyId, No, UserCharacterId, UserWeaponId,
            UserAccessory1Id, UserAccessory2Id, UserMountMonsterId, LeftUserOptionMonsterId, RightUserOptionMonsterId,
            PlayerSkillSlots, UniquePlayerId, UniqueLeftOptionMonsterId, UniqueRightOptionMonsterId, CombatPower)
    .Key("UserPartyUnitId");
VELK_RECORD(UserPartyUnitDesignModel, UserPartyUnitId, UserCharacterId, UserWeaponId, UserAccessory1Id,
            UserAccessory2Id, UserMountMonsterId, LeftUserOptionMonsterId, RightUserOptionMonsterId,
            FlickForwardSkillId, FlickLeftSkillId, FlickRightSkillId, FlickBackSkillId);
VELK_RECORD(UserPartyUnitActivityModel, UserPartyUnitNo, DefeatMapEnemyIds, BreakMapEnemyIds, FlickForwardSkillCount,
            FlickLeftSkillCount, FlickRightSkillCount, FlickBackSkillCount, LongTapSkillCount,
            LeftOptionMonsterSkillCount, RightOptionMonsterSkillCount);
VELK_RECORD(UnitAdditionalDataModel, UserPartyUnitId, UserCharacterAdditionalData, UserMountMonsterAdditionalData,
            UserWeaponAdditionalData, UserOptionMonsterAdditionalDataList, UserAccessoryAdditionalDataList)
    .Key("UserPartyUnitId");

namespace {

// The seven places that UpdateUnitElement, ClearData, EqualsElements and ExistEquals work through.
// An id member left out here would be neither copied, cleared nor compared.
// UserPartyUnitDesignModel::Create doesn't use this table and names each place itself.
constexpr std::array ELEMENT_IDS{
    &UserPartyUnitModel::UserCharacterId,         &UserPartyUnitModel::UserWeaponId,
    &UserPartyUnitModel::UserAccessory1Id,        &UserPartyUnitModel::UserAccessory2Id,
    &UserPartyUnitModel::UserMountMonsterId,      &UserPartyUnitModel::LeftUserOptionMonsterId,
    &UserPartyUnitModel::RightUserOptionMonsterId};

// Serves both as the set of directions that EqualsElements compares and as the order in which
// ResetSkillSlot creates new slots.
constexpr std::array FLICKS{ComboCommandType::FlickForward, ComboCommandType::FlickLeft, ComboCommandType::FlickRight,
                            ComboCommandType::FlickBack};

/// Nothing when the unit has no slot for that direction.
std::optional<int32_t> SkillOn(const UserPartyUnitModel& unit, ComboCommandType flick) {
    const auto slot = FindBy(unit.PlayerSkillSlots, &PlayerSkillSlotModel::CommandType, flick);
    // A missing slot and a slot with skill 0 are different results here. EqualsElements tells them
    // apart, while UserPartyUnitDesignModel::Create turns both into 0.
    return slot ? std::optional(slot->SkillId) : std::nullopt;
}

} // namespace

Ptr<UserPartyModel> UserPartyUnitModel::UserParty() const {
    return Database::I().UserParties().FindByKey(UserPartyId);
}

Ptr<UserCharacterModel> UserPartyUnitModel::UserCharacter() const {
    return Database::I().UserCharacters().FindByKey(UserCharacterId);
}

Ptr<UserWeaponModel> UserPartyUnitModel::UserWeapon() const {
    return Database::I().UserWeapons().FindByKey(UserWeaponId);
}

Ptr<UserAccessoryModel> UserPartyUnitModel::UserAccessory1() const {
    return Database::I().UserAccessories().FindByKey(UserAccessory1Id);
}

Ptr<UserAccessoryModel> UserPartyUnitModel::UserAccessory2() const {
    return Database::I().UserAccessories().FindByKey(UserAccessory2Id);
}

Ptr<UserMountMonsterModel> UserPartyUnitModel::UserMountMonster() const {
    return Database::I().UserMountMonsters().FindByKey(UserMountMonsterId);
}

Ptr<UserOptionMonsterModel> UserPartyUnitModel::LeftUserOptionMonster() const {
    return Database::I().UserOptionMonsters().FindByKey(LeftUserOptionMonsterId);
}

Ptr<UserOptionMonsterModel> UserPartyUnitModel::RightUserOptionMonster() const {
    return Database::I().UserOptionMonsters().FindByKey(RightUserOptionMonsterId);
}

Ptr<UserOptionMonsterModel> UserPartyUnitModel::GetOptionMonster(int32_t index) const {
    return index == 1 ? RightUserOptionMonster() : LeftUserOptionMonster();
}

Ptr<UserOptionMonsterModel> UserPartyUnitModel::GetOptionMonster(OptionMonsterStandType standType) const {
    return standType == OptionMonsterStandType::Right ? RightUserOptionMonster() : LeftUserOptionMonster();
}

WireString UserPartyUnitModel::GetOptionMonsterId(OptionMonsterStandType standType) const {
    return standType == OptionMonsterStandType::Right ? RightUserOptionMonsterId : LeftUserOptionMonsterId;
}

void UserPartyUnitModel::SetOptionMonsterId(WireString id, OptionMonsterStandType standType) {
    (standType == OptionMonsterStandType::Right ? RightUserOptionMonsterId : LeftUserOptionMonsterId) = std::move(id);
}

Ptr<UserAccessoryModel> UserPartyUnitModel::GetAccessory(int32_t index) const {
    return index == 1 ? UserAccessory2() : UserAccessory1();
}

WireString UserPartyUnitModel::GetAccessoryId(int32_t index) const {
    return index == 1 ? UserAccessory2Id : UserAccessory1Id;
}

void UserPartyUnitModel::SetAccessoryId(WireString id, int32_t index) {
    (index == 1 ? UserAccessory2Id : UserAccessory1Id) = std::move(id);
}

// The result has two entries in place order, even when a lookup finds nothing, so positions 0 and
// 1 agree with the indexes of GetAccessory.
std::vector<Ptr<UserAccessoryModel>> UserPartyUnitModel::CreateAccessoryArray() const {
    return {UserAccessory1(), UserAccessory2()};
}

ElementalType UserPartyUnitModel::GetMainElementalType() const {
    // The raw pointer is used only within this call and is not kept.
    const UserCharacterModel* character = Database::I().UserCharacters().PeekByKey(UserCharacterId);
    return character ? character->GetElementalType() : ElementalType::None;
}

// This is stricter than UserCharacter(). A unit whose character record exists but whose master
// does not gets -1, so IsExistUserChara is false, although
// UserPartyModel::GetExistCharaPartyUnitList still keeps that unit.
int32_t UserPartyUnitModel::GetCharacterId() const {
    // A character whose master is missing counts as none.
    const auto character = UserCharacter();
    const auto playable = character ? character->PlayableCharacter() : nullptr;
    return playable ? playable->CharacterId : -1;
}

// The default steps in both for an empty id and for an id that finds no owned mount. It depends on
// the character, so the unit needs one in those cases.
Ptr<MountMonsterModel> UserPartyUnitModel::GetMountMonsterOrDefault() const {
    const auto mountMonster = UserMountMonsterId.empty() ? nullptr : UserMountMonster();
    return mountMonster ? mountMonster->MountMonster() : GetDefaultMoumon();
}

// The mount type comes from the character's master, so call this only for a unit whose character
// and master can both be found.
Ptr<MountMonsterModel> UserPartyUnitModel::GetDefaultMoumon() const {
    return Database::I().GetDefaultMountMonster(UserCharacter()->PlayableCharacter()->MountType);
}

void UserPartyUnitModel::UpdateUnitElement(const Ptr<UserPartyUnitModel>& other) {
    // UserId, UserPartyUnitId, UserPartyId and No are not in the table, which is how the unit
    // keeps its identity and place. CombatPower isn't taken over either and keeps its former
    // value.
    for (const auto id : ELEMENT_IDS) {
        this->*id = (*other).*id;
    }
    // This copies pointers, not slots. Afterwards a skill changed through one unit shows in the
    // other, and ClearData or ResetSkillSlot on either one empties the slots of both.
    PlayerSkillSlots = other->PlayerSkillSlots;
    UniquePlayerId = other->UniquePlayerId;
    UniqueLeftOptionMonsterId = other->UniqueLeftOptionMonsterId;
    UniqueRightOptionMonsterId = other->UniqueRightOptionMonsterId;
}

void UserPartyUnitModel::ClearData() {
    for (const auto id : ELEMENT_IDS) {
        this->*id = WireString();
    }
    for (const auto& slot : PlayerSkillSlots) {
        // The direction is saved before Reset and written back after it, because SkillOn finds a
        // slot by its direction. Without it the slot could no longer be matched to its flick.
        const ComboCommandType direction = slot->CommandType;
        slot->Reset();
        slot->CommandType = direction;
    }
    UniquePlayerId = 0;
    UniqueLeftOptionMonsterId = 0;
    UniqueRightOptionMonsterId = 0;
}

// Skills are matched by direction, so the order of the slots makes no difference. Slots for other
// inputs, CombatPower and the unique ids have no influence on the result.
bool UserPartyUnitModel::EqualsElements(const Ptr<UserPartyUnitModel>& other) const {
    const auto sameElement = [&](auto id) { return (this->*id).IsSameAs((*other).*id); };
    const auto sameSkill = [&](ComboCommandType flick) { return SkillOn(*this, flick) == SkillOn(*other, flick); };
    return std::ranges::all_of(ELEMENT_IDS, sameElement) && std::ranges::all_of(FLICKS, sameSkill);
}

bool UserPartyUnitModel::ExistEquals(const Ptr<UserPartyUnitModel>& other) const {
    // Empty ids are skipped, or two units that both lack a weapon would count as sharing one.
    // Places are compared only with their counterpart: an accessory that is first here and second
    // in the other unit is no match.
    return std::ranges::any_of(ELEMENT_IDS, [&](auto id) { return !(this->*id).empty() && this->*id == (*other).*id; });
}

std::vector<int32_t> UserPartyUnitModel::GetFlickSkillIdsBelongingTo() const {
    std::vector<int32_t> ids;
    if (UserMountMonsterId.empty()) {
        return ids;
    }
    for (const auto& skill : UserMountMonster()->PlayerSkills) {
        // A skill id of 0 means no skill. The search through the ids gathered so far drops repeats
        // and keeps the order of first appearance: 5, 0, 5, 7 gives 5, 7.
        if (skill->PlayerSkillId != 0 && std::ranges::find(ids, skill->PlayerSkillId) == ids.end()) {
            ids.push_back(skill->PlayerSkillId);
        }
    }
    return ids;
}

// Slots come first in their own order, followed by the long tap. With skill 12 of rank 3 on
// forward, skill 0 on left and a mount that has a long tap skill, the result is forward with 3 and
// long tap with 0.
std::vector<std::pair<ComboCommandType, int32_t>> UserPartyUnitModel::GetCommandTypesAssigned() const {
    std::vector<std::pair<ComboCommandType, int32_t>> assigned;
    for (const auto& slot : PlayerSkillSlots) {
        if (slot && slot->SkillId > 0) {
            assigned.emplace_back(slot->CommandType, slot->SkillRank);
        }
    }
    // An id that names no record counts as an empty place.
    const Ptr<UserMountMonsterModel> mountMonster = UserMountMonsterId.empty() ? nullptr : UserMountMonster();
    const Ptr<MountMonsterModel> master = mountMonster ? mountMonster->MountMonster() : nullptr;
    if (master && master->LongTapSkillId > 0) {
        // The long tap skill belongs to the mount's master and not to a slot, so there is no slot
        // rank to report and 0 is given.
        assigned.emplace_back(ComboCommandType::LongTap, 0);
    }
    return assigned;
}

void UserPartyUnitModel::ResetSkillSlot() {
    for (const auto& slot : PlayerSkillSlots) {
        // Only the skill is taken out. The direction and the other slot fields stay, unlike in
        // ClearData, which resets the whole slot.
        slot->SkillId = 0;
    }
    // Slots are created only when there are none at all. A unit that already has some keeps
    // exactly those, even if a direction is absent.
    if (PlayerSkillSlots.empty() && IsExistUserChara()) {
        for (const ComboCommandType flick : FLICKS) {
            PlayerSkillSlots.emplace_back(Make<PlayerSkillSlotModel>())->CommandType = flick;
        }
    }
}

Ptr<UserPartyUnitDesignModel> UserPartyUnitDesignModel::Create(const Ptr<UserPartyUnitModel>& unit) {
    auto design = Make<UserPartyUnitDesignModel>();
    design->UserPartyUnitId = unit->UserPartyUnitId;
    design->UserCharacterId = unit->UserCharacterId;
    design->UserWeaponId = unit->UserWeaponId;
    design->UserAccessory1Id = unit->UserAccessory1Id;
    design->UserAccessory2Id = unit->UserAccessory2Id;
    design->UserMountMonsterId = unit->UserMountMonsterId;
    design->LeftUserOptionMonsterId = unit->LeftUserOptionMonsterId;
    design->RightUserOptionMonsterId = unit->RightUserOptionMonsterId;
    // Each skill is looked up by direction and not by slot position, so the slots may be in any
    // order. A direction without a slot is sent as 0.
    design->FlickForwardSkillId = SkillOn(*unit, ComboCommandType::FlickForward).value_or(0);
    design->FlickLeftSkillId = SkillOn(*unit, ComboCommandType::FlickLeft).value_or(0);
    design->FlickRightSkillId = SkillOn(*unit, ComboCommandType::FlickRight).value_or(0);
    design->FlickBackSkillId = SkillOn(*unit, ComboCommandType::FlickBack).value_or(0);
    return design;
}

Ptr<UserPartyUnitModel> UnitAdditionalDataModel::UserPartyUnit() const {
    return Database::I().UserPartyUnits().FindByKey(UserPartyUnitId);
}

} // namespace Velk
