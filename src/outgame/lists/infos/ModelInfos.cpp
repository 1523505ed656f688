#include "outgame/lists/infos/ModelInfos.h"

#include "combat/passive/AlwaysActiveAbility.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/QuestRegulationRecords.h"
#include "data/registry/UserManager.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

bool IsMine(std::string_view userId) {
    const std::string myUserId = UserManager::GetMyUserId();
    return !myUserId.empty() && userId == myUserId;
}

template <class T, class V>
bool Contains(const T& values, const V& value) {
    return std::ranges::find(values, value) != values.end();
}

/// Whether the character meets one entry of a required rule.
bool Satisfies(const UserCharacterModel& character, const QuestEntranceRegulationContentModel& content,
               QuestEntranceRegulationType type) {
    const Ptr<PlayableCharacterModel> playable = character.PlayableCharacter();
    switch (type) {
    case QuestEntranceRegulationType::Person:
        return Contains(content.CharacterProfileIds, character.GetCharacterProfileId());
    case QuestEntranceRegulationType::Character:
        return Contains(content.PlayableCharacterIds, character.PlayableCharacterId);
    case QuestEntranceRegulationType::Element:
        return playable && Contains(content.ElementalTypes, playable->ElementalType);
    case QuestEntranceRegulationType::Weapon:
        return playable && Contains(content.WeaponTypes, MountTypeExtension::ToWeaponType(playable->GetMountType()));
    case QuestEntranceRegulationType::Unit:
        return std::ranges::any_of(content.UnitRegulations, [&](const Ptr<UnitRegulationModel>& unit) {
            return unit && (unit->CharacterProfileId == character.GetCharacterProfileId() ||
                            unit->PlayableCharacterId == character.PlayableCharacterId);
        });
    default:
        return false;
    }
}

template <class R>
const std::vector<Ptr<PassiveSkillModel>>& Cached(std::optional<std::vector<Ptr<PassiveSkillModel>>>& cache,
                                                  const R& read) {
    if (!cache)
        cache = read();
    return *cache;
}

} // namespace

VELK_REGISTER(UserCharacterInfo) {}
VELK_REGISTER(WeaponInfo) {}
VELK_REGISTER(AccessoryInfo) {}
VELK_REGISTER(MountMonsterInfo) {}
VELK_REGISTER(OptionMonsterInfo) {}
VELK_REGISTER(SimpleWeaponInfo) {}
VELK_REGISTER(SimpleAccessoryInfo) {}
VELK_REGISTER(SimpleOptionMonsterInfo) {}

void ModelInfoBase::Assign(const Ptr<UserPartyUnitModel>& assignedUserPartyUnit,
                           const PartyUnits& assignedAllUserPartyUnits, bool isActiveAssigned) {
    if (assignedAllUserPartyUnits)
        AssignedUserPartyUnits = assignedAllUserPartyUnits;
    else if (assignedUserPartyUnit)
        AssignedUserPartyUnits = std::vector{assignedUserPartyUnit};
    m_IsActiveAssigned = isActiveAssigned;
}

// Characters.

UserCharacterInfo::UserCharacterInfo(Ptr<UserCharacterModel> userCharacter,
                                     const Ptr<UserPartyUnitModel>& assignedUserPartyUnit,
                                     const PartyUnits& assignedAllUserPartyUnits, bool isActiveAssigned,
                                     const Regulations* regulationModels)
    : UserCharacter(std::move(userCharacter)) {
    PlayableCharacter = UserCharacter->PlayableCharacter();
    Assign(assignedUserPartyUnit, assignedAllUserPartyUnits, isActiveAssigned);
    m_GenericStatus = Make<UIGenericStatus>(*UserCharacter);
    if (!IsAssigned() && regulationModels)
        IsRequired = IsRequiredUnit(*UserCharacter, *regulationModels);
}

UserCharacterInfo::UserCharacterInfo(Ptr<PlayableCharacterModel> playableCharacter)
    : PlayableCharacter(std::move(playableCharacter)) {
    m_GenericStatus = PlayableCharacter ? Make<UIGenericStatus>(*PlayableCharacter) : UIGenericStatus::CreateEmpty();
}

bool UserCharacterInfo::IsRequiredUnit(const UserCharacterModel& userCharacter, const Regulations& regulationModels) {
    for (const Ptr<QuestEntranceRegulationModel>& regulation : regulationModels) {
        if (!regulation)
            continue;
        for (const Ptr<QuestEntranceRegulationContentModel>& content : regulation->Contents)
            if (content && content->RequestType == RegulationRequestType::Required)
                for (const QuestEntranceRegulationType type : content->RegulationTypes)
                    if (Satisfies(userCharacter, *content, type))
                        return true;
    }
    return false;
}

Ptr<Object> UserCharacterInfo::GetModel() const {
    return UserCharacter;
}

Ptr<UserCharacterInfo> UserCharacterInfo::CreateDeactiveAssigned() const {
    return Make<UserCharacterInfo>(UserCharacter, nullptr, AssignedUserPartyUnits, false);
}

Ptr<UserCharacterInfo> UserCharacterInfo::Clone() const {
    return Make<UserCharacterInfo>(UserCharacter, nullptr, AssignedUserPartyUnits, m_IsActiveAssigned);
}

void UserCharacterInfo::UpdateGenericStatus() {
    if (UserCharacter)
        m_GenericStatus = Make<UIGenericStatus>(*UserCharacter);
    else if (PlayableCharacter)
        m_GenericStatus = Make<UIGenericStatus>(*PlayableCharacter);
}

// Weapons.

WeaponInfo::WeaponInfo(Ptr<UserWeaponModel> userWeapon, const Ptr<UserPartyUnitModel>& assignedUserPartyUnit,
                       const PartyUnits& assignedAllUserPartyUnits, bool isActiveAssigned)
    : UserWeapon(std::move(userWeapon)), m_Weapon(UserWeapon->Weapon()) {
    Assign(assignedUserPartyUnit, assignedAllUserPartyUnits, isActiveAssigned);
    m_GenericStatus = m_Weapon ? Make<UIGenericStatus>(*m_Weapon) : UIGenericStatus::CreateEmpty();
}

Ptr<WeaponInfo> WeaponInfo::CreateAbilityAppliedInfo(Ptr<UserWeaponModel> userWeapon,
                                                     std::optional<AlwaysActiveAbilityFilter> abilityFilter,
                                                     const PartyUnits& assignedAllUserPartyUnits,
                                                     bool isActiveAssigned) {
    const auto info = Make<WeaponInfo>(std::move(userWeapon), nullptr, assignedAllUserPartyUnits, isActiveAssigned);
    info->AbilityFilter = std::move(abilityFilter);
    if (info->AbilityFilter)
        info->m_GenericStatus =
            UIGenericStatus::CreateAbilityAppliedWeaponStatus(info->UserWeapon, *info->AbilityFilter);
    return info;
}

Ptr<WeaponModel> WeaponInfo::Weapon() const {
    if (!m_Weapon && UserWeapon)
        m_Weapon = UserWeapon->Weapon();
    return m_Weapon;
}

const std::vector<Ptr<PassiveSkillModel>>& WeaponInfo::PassiveSkills() const {
    return Cached(m_PassiveSkillModels,
                  [this] { return UserWeapon ? UserWeapon->PassiveSkills() : std::vector<Ptr<PassiveSkillModel>>{}; });
}

bool WeaponInfo::IsFavorite() const {
    return UserWeapon->IsFavorite;
}

std::string WeaponInfo::Id() const {
    return UserWeapon->UserWeaponId;
}

Ptr<Object> WeaponInfo::GetModel() const {
    return UserWeapon;
}

bool WeaponInfo::IsMyItem() const {
    return UserWeapon && IsMine(UserWeapon->UserId);
}

Ptr<WeaponInfo> WeaponInfo::CreateDeactiveAssigned() const {
    return Make<WeaponInfo>(UserWeapon, nullptr, AssignedUserPartyUnits, false);
}

Ptr<WeaponInfo> WeaponInfo::Clone() const {
    return Make<WeaponInfo>(UserWeapon, nullptr, AssignedUserPartyUnits, m_IsActiveAssigned);
}

void WeaponInfo::UpdateGenericStatus() {
    const auto weapon = UserWeapon ? UserWeapon->Weapon() : nullptr;
    m_GenericStatus = weapon ? Make<UIGenericStatus>(*weapon) : UIGenericStatus::CreateEmpty();
}

// Accessories.

AccessoryInfo::AccessoryInfo(Ptr<UserAccessoryModel> userAccessory,
                             const Ptr<UserPartyUnitModel>& assignedUserPartyUnit,
                             const PartyUnits& assignedAllUserPartyUnits, bool isActiveAssigned)
    : UserAccessory(std::move(userAccessory)), m_Accessory(UserAccessory->Accessory()) {
    Assign(assignedUserPartyUnit, assignedAllUserPartyUnits, isActiveAssigned);
    m_GenericStatus = m_Accessory ? Make<UIGenericStatus>(*m_Accessory) : UIGenericStatus::CreateEmpty();
}

Ptr<AccessoryInfo> AccessoryInfo::CreateAbilityAppliedInfo(Ptr<UserAccessoryModel> userAccessory,
                                                           std::optional<AlwaysActiveAbilityFilter> abilityFilter,
                                                           const PartyUnits& assignedAllUserPartyUnits,
                                                           bool isActiveAssigned) {
    const auto info =
        Make<AccessoryInfo>(std::move(userAccessory), nullptr, assignedAllUserPartyUnits, isActiveAssigned);
    info->AbilityFilter = std::move(abilityFilter);
    if (info->AbilityFilter)
        info->m_GenericStatus =
            UIGenericStatus::CreateAbilityAppliedAccessoryStatus(info->UserAccessory, *info->AbilityFilter);
    return info;
}

const std::vector<Ptr<PassiveSkillModel>>& AccessoryInfo::PassiveSkills() const {
    return Cached(m_PassiveSkillModels, [this] {
        return m_Accessory ? m_Accessory->PassiveSkills() : std::vector<Ptr<PassiveSkillModel>>{};
    });
}

bool AccessoryInfo::IsFavorite() const {
    return UserAccessory->IsFavorite;
}

std::string AccessoryInfo::Id() const {
    return UserAccessory->UserAccessoryId;
}

Ptr<Object> AccessoryInfo::GetModel() const {
    return UserAccessory;
}

bool AccessoryInfo::IsMyItem() const {
    return UserAccessory && IsMine(UserAccessory->UserId);
}

Ptr<AccessoryInfo> AccessoryInfo::CreateDeactiveAssigned() const {
    return Make<AccessoryInfo>(UserAccessory, nullptr, AssignedUserPartyUnits, false);
}

Ptr<AccessoryInfo> AccessoryInfo::Clone() const {
    return Make<AccessoryInfo>(UserAccessory, nullptr, AssignedUserPartyUnits, m_IsActiveAssigned);
}

void AccessoryInfo::UpdateGenericStatus() {
    m_GenericStatus = m_Accessory ? Make<UIGenericStatus>(*m_Accessory) : UIGenericStatus::CreateEmpty();
}

// Mount monsters.

MountMonsterInfo::MountMonsterInfo(Ptr<UserMountMonsterModel> userMountMonster,
                                   const Ptr<UserPartyUnitModel>& assignedUserPartyUnit,
                                   const PartyUnits& assignedAllUserPartyUnits, bool isActiveAssigned,
                                   bool /*isActiveParameterMax*/)
    : UserMountMonster(std::move(userMountMonster)) {
    Assign(assignedUserPartyUnit, assignedAllUserPartyUnits, isActiveAssigned);
    m_GenericStatus = UserMountMonster ? Make<UIGenericStatus>(*UserMountMonster) : UIGenericStatus::CreateEmpty();
}

Ptr<MountMonsterInfo> MountMonsterInfo::CreateAbilityAppliedInfo(Ptr<UserMountMonsterModel> userMountMonster,
                                                                 std::optional<AlwaysActiveAbilityFilter> abilityFilter,
                                                                 const PartyUnits& assignedAllUserPartyUnits,
                                                                 bool isActiveAssigned, bool isActiveParameterMax) {
    const auto info =
        Make<MountMonsterInfo>(std::move(userMountMonster), nullptr, assignedAllUserPartyUnits, isActiveAssigned);
    info->m_IsActiveParameterMax = isActiveParameterMax;
    info->AbilityFilter = std::move(abilityFilter);
    if (info->UserMountMonster && info->AbilityFilter)
        info->m_GenericStatus =
            UIGenericStatus::CreateAbilityAppliedMountMonsterStatus(info->UserMountMonster, *info->AbilityFilter);
    return info;
}

bool MountMonsterInfo::IsParameterAllMax() const {
    return m_IsActiveParameterMax && UserMountMonster && UserMountMonster->IsMaxParameterLevel();
}

Ptr<Object> MountMonsterInfo::GetModel() const {
    return UserMountMonster;
}

bool MountMonsterInfo::IsMyItem() const {
    return UserMountMonster && IsMine(UserMountMonster->UserId);
}

Ptr<MountMonsterInfo> MountMonsterInfo::CreateDeactiveAssigned() const {
    return Make<MountMonsterInfo>(UserMountMonster, nullptr, AssignedUserPartyUnits, false);
}

Ptr<MountMonsterInfo> MountMonsterInfo::Clone() const {
    return Make<MountMonsterInfo>(UserMountMonster, nullptr, AssignedUserPartyUnits, m_IsActiveAssigned);
}

void MountMonsterInfo::UpdateGenericStatus() {
    m_GenericStatus = UserMountMonster ? Make<UIGenericStatus>(*UserMountMonster) : UIGenericStatus::CreateEmpty();
}

// Option monsters.

OptionMonsterInfo::OptionMonsterInfo(Ptr<UserOptionMonsterModel> userOptionMonster,
                                     const Ptr<UserPartyUnitModel>& assignedUserPartyUnit,
                                     const PartyUnits& assignedAllUserPartyUnits, bool isActiveAssigned)
    : UserOptionMonster(std::move(userOptionMonster)) {
    Assign(assignedUserPartyUnit, assignedAllUserPartyUnits, isActiveAssigned);
    m_GenericStatus = UserOptionMonster ? Make<UIGenericStatus>(*UserOptionMonster) : UIGenericStatus::CreateEmpty();
}

Ptr<OptionMonsterModel> OptionMonsterInfo::OptionMonster() const {
    return UserOptionMonster ? UserOptionMonster->OptionMonster() : nullptr;
}

Ptr<OptionMonsterSkillModel> OptionMonsterInfo::Skill() const {
    const auto master = OptionMonster();
    return master ? master->OptionMonsterSkill() : nullptr;
}

int32_t OptionMonsterInfo::LimitBreakStep() const {
    return UserOptionMonster ? UserOptionMonster->LimitBreakStep : 0;
}

std::string OptionMonsterInfo::SkillDescription() const {
    return UserOptionMonster ? UserOptionMonster->UserSkillDescription() : std::string();
}

bool OptionMonsterInfo::IsFavorite() const {
    return UserOptionMonster->IsFavorite;
}

std::string OptionMonsterInfo::Id() const {
    return UserOptionMonster->UserOptionMonsterId;
}

Ptr<Object> OptionMonsterInfo::GetModel() const {
    return UserOptionMonster;
}

bool OptionMonsterInfo::IsMyItem() const {
    return UserOptionMonster && IsMine(UserOptionMonster->UserId);
}

std::string OptionMonsterInfo::GetName() const {
    const auto master = OptionMonster();
    return master ? std::string(master->Name) : TextHolder::StatusTxt(Multilingual::TextIdStatus::NoOptionMonster);
}

std::string OptionMonsterInfo::GetUserOptionMonsterId() const {
    return UserOptionMonster ? std::string(UserOptionMonster->UserOptionMonsterId) : std::string();
}

Ptr<OptionMonsterInfo> OptionMonsterInfo::CreateDeactiveAssigned() const {
    return Make<OptionMonsterInfo>(UserOptionMonster, nullptr, AssignedUserPartyUnits, false);
}

Ptr<OptionMonsterInfo> OptionMonsterInfo::Clone() const {
    return Make<OptionMonsterInfo>(UserOptionMonster, nullptr, AssignedUserPartyUnits, m_IsActiveAssigned);
}

void OptionMonsterInfo::UpdateGenericStatus() {
    m_GenericStatus = UserOptionMonster ? Make<UIGenericStatus>(*UserOptionMonster) : UIGenericStatus::CreateEmpty();
}

// Master-only details.

SimpleWeaponInfo::SimpleWeaponInfo(Ptr<WeaponModel> weapon) : m_Weapon(std::move(weapon)) {
    m_Status = m_Weapon ? Make<UIGenericStatus>(*m_Weapon) : UIGenericStatus::CreateEmpty();
}

const std::vector<Ptr<PassiveSkillModel>>& SimpleWeaponInfo::PassiveSkills() const {
    return Cached(m_PassiveSkillModels,
                  [this] { return m_Weapon ? m_Weapon->PassiveSkills() : std::vector<Ptr<PassiveSkillModel>>{}; });
}

SimpleAccessoryInfo::SimpleAccessoryInfo(Ptr<AccessoryModel> accessory) : m_Accessory(std::move(accessory)) {
    m_Status = m_Accessory ? Make<UIGenericStatus>(*m_Accessory) : UIGenericStatus::CreateEmpty();
}

const std::vector<Ptr<PassiveSkillModel>>& SimpleAccessoryInfo::PassiveSkills() const {
    return Cached(m_PassiveSkillModels, [this] {
        return m_Accessory ? m_Accessory->PassiveSkills() : std::vector<Ptr<PassiveSkillModel>>{};
    });
}

Ptr<OptionMonsterSkillModel> SimpleOptionMonsterInfo::Skill() const {
    return m_OptionMonster ? m_OptionMonster->OptionMonsterSkill() : nullptr;
}

std::string SimpleOptionMonsterInfo::SkillDescription() const {
    return m_OptionMonster ? m_OptionMonster->SkillDescription(m_LimitBreakStep) : std::string();
}

} // namespace Velk
