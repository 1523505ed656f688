/*
 * Builds the candidate lists for the slots of a party unit: characters, mount monsters, weapons,
 * accessories and option monsters. Each constructor ends in BaseInit, which stores the edit models
 * and calls the kind's ConstructInfo. That step loads the user's own records, turns them into
 * infos and lets Group split them around the id the slot holds. Later rebuilds reuse records
 * already loaded, except that mount monsters are loaded again when the mount type changes.
 * SelectCurrentInfo searches the elements of the last build, so it has to come after one.
 */
#include "outgame/party/unitchange/lists/PartyUnitChangeListModels.h"

#include "app/utility/diagnostics/VelkLog.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/party/PartyEditModel.h"

namespace Velk {
namespace {

/// The own user's records of a table that pass the test, in table order. A record whose master is missing is left
/// out with a line in the log.
template <class TModel, class Table, class Accept, class Master>
std::vector<Ptr<TModel>> OwnedRecords(const Table& table, Accept accept, Master master, std::string_view kind) {
    const std::string me = UserManager::GetMyUserId();
    std::vector<Ptr<TModel>> records;
    for (const Ptr<TModel>& record : table) {
        // The owner and accept tests come before the master lookup, so the warning is logged only
        // for a record that would otherwise be listed.
        if (!record || std::string_view(record->UserId) != me || !accept(*record))
            continue;
        if (!master(*record)) {
            VELK_LOG_WARNING(VelkLog::UI(), "The {0} list leaves out a record whose master record is missing", kind);
            continue;
        }
        records.push_back(record);
    }
    return records;
}

// Passed to Group by the four kinds without required records; their required group stays empty and
// the assigned elements lead.
bool NotRequired(const auto& /*info*/) {
    return false;
}

// Goes from the unit to its owned character and on to the playable one; a gap at either step gives
// None.
MountType CharacterMountType(const UserPartyUnitModel* unit) {
    const Ptr<UserCharacterModel> character = unit && !unit->UserCharacterId.empty() ? unit->UserCharacter() : nullptr;
    const Ptr<PlayableCharacterModel> playable = character ? character->PlayableCharacter() : nullptr;
    return playable ? playable->MountType : MountType::None;
}

// This getter and the four below give an empty view when the info holds no record. Group and
// SelectCurrentById ignore an empty slot id, so such an info is never taken for the slot's record.
std::string_view CharacterIdOf(const UserCharacterInfo& info) {
    return info.UserCharacter ? std::string_view(info.UserCharacter->UserCharacterId) : std::string_view();
}
std::string_view MountMonsterIdOf(const MountMonsterInfo& info) {
    return info.UserMountMonster ? std::string_view(info.UserMountMonster->UserMountMonsterId) : std::string_view();
}
std::string_view WeaponIdOf(const WeaponInfo& info) {
    return info.UserWeapon ? std::string_view(info.UserWeapon->UserWeaponId) : std::string_view();
}
std::string_view AccessoryIdOf(const AccessoryInfo& info) {
    return info.UserAccessory ? std::string_view(info.UserAccessory->UserAccessoryId) : std::string_view();
}
std::string_view OptionMonsterIdOf(const OptionMonsterInfo& info) {
    return info.UserOptionMonster ? std::string_view(info.UserOptionMonster->UserOptionMonsterId) : std::string_view();
}

} // namespace

bool PartyUnitChangeListModelCore::IsSingleCharacterParty() const {
    if (!m_PartyModel)
        return false;
    const std::vector<Ptr<UserPartyUnitModel>> units = PartyUnits();
    return std::ranges::count_if(
               units, [](const Ptr<UserPartyUnitModel>& unit) { return unit && unit->IsExistUserChara(); }) == 1;
}

// Null entries and edit models without a working unit are skipped, so a place in the result is not
// a slot number: if the second of three units has none, the third lands at index 1.
std::vector<Ptr<UserPartyUnitModel>> PartyUnitChangeListModelCore::PartyUnits() const {
    std::vector<Ptr<UserPartyUnitModel>> units;
    if (m_PartyModel)
        for (const Ptr<PartyEditUnitModel>& unit : m_PartyModel->Units())
            if (unit && unit->Unit())
                units.push_back(unit->Unit());
    return units;
}

Ptr<UserPartyUnitModel> PartyUnitChangeListModelCore::Unit() const {
    return m_UnitModel ? m_UnitModel->Unit() : nullptr;
}

// Characters.

PartyUnitChangeListCharaModel::PartyUnitChangeListCharaModel(Ptr<PartyEditUnitModel> unit, Ptr<PartyEditModel> party,
                                                             Regulations regulations)
    : m_RegulationModels(std::move(regulations)) {
    // BaseInit calls the virtual ConstructInfo, so it runs in the body of this final class, when
    // the regulations are stored and the override is in force. Called from a base constructor, it
    // would reach a pure virtual function.
    BaseInit(std::move(unit), std::move(party));
}

// With two assigned units the slot may be emptied; with one it may not, and Reset then selects the
// first listed element. The answer needs m_CurrentInfo, so InvokeConstructInfo asks only after
// ConstructInfo.
bool PartyUnitChangeListCharaModel::IsSelectableRemove() const {
    return m_CurrentInfo && m_PartyModel && m_PartyModel->GetAssignedUnitCount() > 1;
}

void PartyUnitChangeListCharaModel::ConstructInfo() {
    // Empty counts as not loaded, so a user without a matching record has the table read again on
    // each rebuild.
    if (m_CandidateModels.empty())
        m_CandidateModels = OwnedRecords<UserCharacterModel>(
            Database::I().UserCharacters(),
            [](const UserCharacterModel& record) { return record.Status == UserCharaStatus::Playable; },
            [](const UserCharacterModel& record) { return record.PlayableCharacter(); }, "character");
    // Group only appends, so without this a rebuild would list the elements twice. The loaded
    // records stay.
    ClearGroups();
    const Ptr<UserPartyUnitModel> unit = Unit();
    const std::string current = unit ? std::string(unit->UserCharacterId) : std::string();
    // With infos A, B, C, D, where B is assigned and C required, Group walks D, C, B, A: C goes to
    // the required group, B to the assigned one, and A and D stay in order. An info that is both
    // counts as required.
    Group(m_ModelInfoGen.CreateCharacterInfoArray(m_CandidateModels, PartyUnits(), &m_RegulationModels), current,
          CharacterIdOf, [](const UserCharacterInfo& info) { return info.IsRequired; });
}

void PartyUnitChangeListCharaModel::SelectCurrentInfo() {
    const Ptr<UserPartyUnitModel> unit = Unit();
    SelectCurrentById(unit ? std::string_view(unit->UserCharacterId) : std::string_view(), CharacterIdOf);
}

// Mount monsters.

PartyUnitChangeListMoumonModel::PartyUnitChangeListMoumonModel(Ptr<PartyEditUnitModel> unit,
                                                               Ptr<PartyEditModel> party) {
    BaseInit(std::move(unit), std::move(party));
}

void PartyUnitChangeListMoumonModel::ConstructInfo() {
    const Ptr<UserPartyUnitModel> unit = Unit();
    if (!unit || !unit->IsExistUserChara())
        return;
    const MountType mountType = CharacterMountType(unit.Get());
    // The records were filtered by mount type, so they are dropped when the character's type
    // differs from the one they were loaded for. A stored None, as on the first build, drops them
    // too.
    if (m_CurrentCharaMountType == MountType::None || m_CurrentCharaMountType != mountType)
        m_CandidateModels.clear();
    m_CurrentCharaMountType = mountType;
    if (m_CandidateModels.empty())
        m_CandidateModels = OwnedRecords<UserMountMonsterModel>(
            Database::I().UserMountMonsters(),
            [mountType](const UserMountMonsterModel& record) {
                const Ptr<MountMonsterModel> master = record.MountMonster();
                // A record without a master passes here so that OwnedRecords reaches its own
                // master test and logs it. The weapon list does the same.
                return record.Status == MonsterStatus::Normal && (!master || master->MountType == mountType);
            },
            [](const UserMountMonsterModel& record) { return record.MountMonster(); }, "mount monster");
    ClearGroups();
    Group(m_ModelInfoGen.CreateMountMonsterInfoArray(m_CandidateModels, PartyUnits(), *unit, true),
          std::string(unit->UserMountMonsterId), MountMonsterIdOf, NotRequired<MountMonsterInfo>);
}

void PartyUnitChangeListMoumonModel::SelectCurrentInfo() {
    const Ptr<UserPartyUnitModel> unit = Unit();
    SelectCurrentById(unit ? std::string_view(unit->UserMountMonsterId) : std::string_view(), MountMonsterIdOf);
}

// Weapons.

PartyUnitChangeListWeaponModel::PartyUnitChangeListWeaponModel(Ptr<PartyEditUnitModel> unit,
                                                               Ptr<PartyEditModel> party) {
    BaseInit(std::move(unit), std::move(party));
}

void PartyUnitChangeListWeaponModel::ConstructInfo() {
    const Ptr<UserPartyUnitModel> unit = Unit();
    if (!unit || !unit->IsExistUserChara())
        return;
    if (m_CandidateModels.empty()) {
        const WeaponType weaponType = MountTypeExtension::ToWeaponType(CharacterMountType(unit.Get()));
        m_CandidateModels = OwnedRecords<UserWeaponModel>(
            Database::I().UserWeapons(),
            [weaponType](const UserWeaponModel& record) {
                const Ptr<WeaponModel> master = record.Weapon();
                return record.Status == EquipmentStatus::Active && (!master || master->WeaponType == weaponType);
            },
            [](const UserWeaponModel& record) { return record.Weapon(); }, "weapon");
    }
    ClearGroups();
    Group(m_ModelInfoGen.CreateWeaponInfoArray(m_CandidateModels, PartyUnits(), unit), std::string(unit->UserWeaponId),
          WeaponIdOf, NotRequired<WeaponInfo>);
}

void PartyUnitChangeListWeaponModel::SelectCurrentInfo() {
    const Ptr<UserPartyUnitModel> unit = Unit();
    SelectCurrentById(unit ? std::string_view(unit->UserWeaponId) : std::string_view(), WeaponIdOf);
}

// Accessories.

PartyUnitChangeListAccessoryModel::PartyUnitChangeListAccessoryModel(Ptr<PartyEditUnitModel> unit,
                                                                     Ptr<PartyEditModel> party, int32_t accessoryNo)
    : m_CurrentAccessoryNo(accessoryNo) {
    // The base event carries only the record. This handler sends it on with the slot number held
    // at the moment of submission, so a call of UpdateAccessoryNo before it redirects the change.
    onSubmitChange.Add(this, &PartyUnitChangeListAccessoryModel::InvokeSubmitChangeAccessory);
    BaseInit(std::move(unit), std::move(party));
}

std::string PartyUnitChangeListAccessoryModel::CurrentId() const {
    const Ptr<UserPartyUnitModel> unit = Unit();
    // Slot numbers count from 1, the index from 0: slot 1 reads index 0 and slot 2 reads index 1.
    return unit ? std::string(unit->GetAccessoryId(m_CurrentAccessoryNo - 1)) : std::string();
}

void PartyUnitChangeListAccessoryModel::ConstructInfo() {
    // The filter does not depend on the slot, so the same records serve both slots and a switch
    // needs only a regroup.
    if (m_CandidateModels.empty())
        m_CandidateModels = OwnedRecords<UserAccessoryModel>(
            Database::I().UserAccessories(),
            [](const UserAccessoryModel& record) { return record.Status == EquipmentStatus::Active; },
            [](const UserAccessoryModel& record) { return record.Accessory(); }, "accessory");
    ClearGroups();
    Group(m_ModelInfoGen.CreateAccessoryInfoArray(m_CandidateModels, PartyUnits(), Unit()), CurrentId(), AccessoryIdOf,
          NotRequired<AccessoryInfo>);
}

void PartyUnitChangeListAccessoryModel::SelectCurrentInfo() {
    SelectCurrentById(CurrentId(), AccessoryIdOf);
}

// Option monsters.

PartyUnitChangeListOpmonModel::PartyUnitChangeListOpmonModel(Ptr<PartyEditUnitModel> unit, Ptr<PartyEditModel> party,
                                                             OptionMonsterStandType standType)
    : m_CurrentStandType(standType) {
    // Adds the current stand to each submission, as the accessory list adds its slot number.
    onSubmitChange.Add(this, &PartyUnitChangeListOpmonModel::InvokeSubmitChangeOpmon);
    BaseInit(std::move(unit), std::move(party));
}

std::string PartyUnitChangeListOpmonModel::CurrentId() const {
    const Ptr<UserPartyUnitModel> unit = Unit();
    return unit ? std::string(unit->GetOptionMonsterId(m_CurrentStandType)) : std::string();
}

void PartyUnitChangeListOpmonModel::ConstructInfo() {
    // Any status but Deleted is accepted, while mount monsters must be Normal. Neither the stand
    // nor the character narrows the records, so they stay valid when the stand changes.
    if (m_CandidateModels.empty())
        m_CandidateModels = OwnedRecords<UserOptionMonsterModel>(
            Database::I().UserOptionMonsters(),
            [](const UserOptionMonsterModel& record) { return record.Status != MonsterStatus::Deleted; },
            [](const UserOptionMonsterModel& record) { return record.OptionMonster(); }, "option monster");
    ClearGroups();
    Group(m_ModelInfoGen.CreateOptionMonsterInfoArray(m_CandidateModels, PartyUnits()), CurrentId(), OptionMonsterIdOf,
          NotRequired<OptionMonsterInfo>);
}

void PartyUnitChangeListOpmonModel::SelectCurrentInfo() {
    // The string from CurrentId is a temporary passed as a view; it lives until SelectCurrentById
    // returns, which covers the search and the event.
    SelectCurrentById(CurrentId(), OptionMonsterIdOf);
}

} // namespace Velk
