#include "outgame/lists/infos/ProvidableItemInfos.h"

#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/MaterialRecords.h"
#include "data/items/TicketRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "outgame/farm/FarmAssignedStatus.h"

namespace Velk {
namespace {

ThumbnailBadgeType PartyBadge(bool isAssigned) {
    return isAssigned ? ThumbnailBadgeType::AssignedParty : ThumbnailBadgeType::None;
}

} // namespace

void ProvidableItemInfo::Select(int32_t count) {
    SelectIndex = count;
    IsSelect = true;
    onValueChanged(Ptr<ProvidableItemInfo>(this));
}

void ProvidableItemInfo::UnSelect() {
    IsSelect = false;
    SelectIndex = 0;
    onValueChanged(Ptr<ProvidableItemInfo>(this));
}

void ProvidableItemInfo::SetSelectLimit(bool limited) {
    if (m_IsSelectLimit == limited)
        return;
    m_IsSelectLimit = limited;
    onValueChanged(Ptr<ProvidableItemInfo>(this));
}

// Characters

ProvidableCharacterInfo::ProvidableCharacterInfo(Ptr<UserCharacterInfo> info)
    : m_Info(std::move(info)), m_FarmAssignedStatus(Make<FarmAssignedStatus>()) {
    if (m_Info->UserCharacter)
        m_FarmAssignedStatus->UpdateAssignedStatus(*m_Info->UserCharacter);
}

Velk::Rarity ProvidableCharacterInfo::Rarity() const {
    return m_Info->PlayableCharacter ? m_Info->PlayableCharacter->Rarity : Velk::Rarity::Star0;
}

ThumbnailBadgeType ProvidableCharacterInfo::AssignType() const {
    return PartyBadge(m_Info->IsAssigned());
}

std::string ProvidableCharacterInfo::Name() const {
    return m_Info->UserCharacter ? m_Info->UserCharacter->GetName() : std::string();
}

void ProvidableCharacterInfo::SetupThumbnail(ThumbnailViewModel& thumbnail) const {
    thumbnail.Setup(m_Info, "");
}

// Weapons

Ptr<UserGeneralItemModel> ProvidableWeaponInfo::GetUserGeneralItemModel() const {
    return UserGeneralItemModel::CreateWithModel(m_Info->UserWeapon);
}

Velk::Rarity ProvidableWeaponInfo::Rarity() const {
    const Ptr<WeaponModel> weapon = m_Info->Weapon();
    return weapon ? weapon->Rarity : Velk::Rarity::Star0;
}

int32_t ProvidableWeaponInfo::LimitBreakStep() const {
    return m_Info->UserWeapon ? m_Info->UserWeapon->LimitBreakStep : 0;
}

ThumbnailBadgeType ProvidableWeaponInfo::AssignType() const {
    return PartyBadge(m_Info->IsAssigned());
}

std::string ProvidableWeaponInfo::Name() const {
    const Ptr<WeaponModel> weapon = m_Info->Weapon();
    return weapon ? std::string(weapon->Name) : std::string();
}

int32_t ProvidableWeaponInfo::Price() const {
    return m_Info->UserWeapon && m_Info->Weapon() ? m_Info->UserWeapon->SellPrice() : 0;
}

bool ProvidableWeaponInfo::IsFavorite() const {
    return m_Info->IsFavorite();
}

void ProvidableWeaponInfo::SetupThumbnail(ThumbnailViewModel& thumbnail) const {
    thumbnail.Setup(m_Info, "");
}

bool ProvidableWeaponInfo::IsLevelOver1() const {
    return m_Info->UserWeapon && m_Info->UserWeapon->Level > 1;
}

// Accessories

Ptr<UserGeneralItemModel> ProvidableAccessoryInfo::GetUserGeneralItemModel() const {
    return UserGeneralItemModel::CreateWithModel(m_Info->UserAccessory);
}

Velk::Rarity ProvidableAccessoryInfo::Rarity() const {
    const Ptr<AccessoryModel> accessory = m_Info->Accessory();
    return accessory ? accessory->Rarity : Velk::Rarity::Star0;
}

int32_t ProvidableAccessoryInfo::LimitBreakStep() const {
    return m_Info->UserAccessory ? m_Info->UserAccessory->LimitBreakStep : 0;
}

ThumbnailBadgeType ProvidableAccessoryInfo::AssignType() const {
    return PartyBadge(m_Info->IsAssigned());
}

std::string ProvidableAccessoryInfo::Name() const {
    const Ptr<AccessoryModel> accessory = m_Info->Accessory();
    return accessory ? std::string(accessory->Name) : std::string();
}

int32_t ProvidableAccessoryInfo::Price() const {
    return m_Info->UserAccessory && m_Info->Accessory() ? m_Info->UserAccessory->SellPrice() : 0;
}

bool ProvidableAccessoryInfo::IsFavorite() const {
    return m_Info->IsFavorite();
}

void ProvidableAccessoryInfo::SetupThumbnail(ThumbnailViewModel& thumbnail) const {
    thumbnail.Setup(m_Info, "");
}

bool ProvidableAccessoryInfo::IsLevelOver1() const {
    return m_Info->UserAccessory && m_Info->UserAccessory->Level > 1;
}

// Mount monsters

ProvidableMountMonsterInfo::ProvidableMountMonsterInfo(Ptr<MountMonsterInfo> info)
    : m_Info(std::move(info)), m_FarmAssignedStatus(Make<FarmAssignedStatus>()) {
    if (m_Info->UserMountMonster)
        m_FarmAssignedStatus->UpdateAssignedStatus(*m_Info->UserMountMonster);
}

Ptr<UserGeneralItemModel> ProvidableMountMonsterInfo::GetUserGeneralItemModel() const {
    return UserGeneralItemModel::CreateWithModel(m_Info->UserMountMonster);
}

ThumbnailBadgeType ProvidableMountMonsterInfo::AssignType() const {
    return m_FarmAssignedStatus->CovertToThumbnailBadgeType();
}

std::string ProvidableMountMonsterInfo::Name() const {
    return m_Info->UserMountMonster ? m_Info->UserMountMonster->GetName() : std::string();
}

int32_t ProvidableMountMonsterInfo::Price() const {
    const Ptr<MountMonsterModel> master = m_Info->UserMountMonster ? m_Info->UserMountMonster->MountMonster() : nullptr;
    return master ? master->Price : 0;
}

bool ProvidableMountMonsterInfo::IsFavorite() const {
    return m_Info->UserMountMonster && m_Info->UserMountMonster->IsFavorite;
}

void ProvidableMountMonsterInfo::SetupThumbnail(ThumbnailViewModel& thumbnail) const {
    thumbnail.Setup(m_Info, "");
}

int32_t ProvidableMountMonsterInfo::Grade() const {
    const Ptr<MountMonsterModel> master = m_Info->UserMountMonster ? m_Info->UserMountMonster->MountMonster() : nullptr;
    return master ? master->Grade : 0;
}

bool ProvidableMountMonsterInfo::IsGradeOver1() const {
    return Grade() > 1;
}

bool ProvidableMountMonsterInfo::IsTrained() const {
    return m_Info->UserMountMonster && m_Info->UserMountMonster->IsEarnedAnyExp();
}

bool ProvidableMountMonsterInfo::HasNickname() const {
    return m_Info->UserMountMonster && m_Info->UserMountMonster->HasNickname();
}

// Option monsters

ProvidableOptionMonsterInfo::ProvidableOptionMonsterInfo(Ptr<OptionMonsterInfo> info)
    : m_Info(std::move(info)), m_FarmAssignedStatus(Make<FarmAssignedStatus>()) {
    if (m_Info->UserOptionMonster)
        m_FarmAssignedStatus->UpdateAssignedStatus(*m_Info->UserOptionMonster);
}

Ptr<UserGeneralItemModel> ProvidableOptionMonsterInfo::GetUserGeneralItemModel() const {
    return UserGeneralItemModel::CreateWithModel(m_Info->UserOptionMonster);
}

int32_t ProvidableOptionMonsterInfo::LimitBreakStep() const {
    return m_Info->UserOptionMonster ? m_Info->UserOptionMonster->LimitBreakStep : 0;
}

ThumbnailBadgeType ProvidableOptionMonsterInfo::AssignType() const {
    return PartyBadge(m_Info->IsAssigned());
}

int32_t ProvidableOptionMonsterInfo::Price() const {
    return m_Info->UserOptionMonster && m_Info->OptionMonster() ? m_Info->UserOptionMonster->SellPrice() : 0;
}

bool ProvidableOptionMonsterInfo::CanSale() const {
    return !IsFavorite() && !m_FarmAssignedStatus->IsAssignedTraining();
}

bool ProvidableOptionMonsterInfo::IsFavorite() const {
    return m_Info->IsFavorite();
}

void ProvidableOptionMonsterInfo::SetupThumbnail(ThumbnailViewModel& thumbnail) const {
    thumbnail.Setup(m_Info, "");
}

// Materials

Ptr<Object> ProvidableMaterialInfo::GetModel() const {
    return m_UserMaterial;
}

Ptr<UserGeneralItemModel> ProvidableMaterialInfo::GetUserGeneralItemModel() const {
    return UserGeneralItemModel::CreateWithModel(m_UserMaterial, m_SelectCount);
}

Velk::Rarity ProvidableMaterialInfo::Rarity() const {
    const Ptr<MaterialModel> master = m_UserMaterial->Material();
    return master ? master->Rarity : Velk::Rarity::Star0;
}

std::string ProvidableMaterialInfo::Name() const {
    const Ptr<MaterialModel> master = m_UserMaterial->Material();
    return master ? std::string(master->Name) : std::string();
}

int32_t ProvidableMaterialInfo::Price() const {
    const Ptr<MaterialModel> master = m_UserMaterial->Material();
    return master ? master->Price : 0;
}

void ProvidableMaterialInfo::SetupThumbnail(ThumbnailViewModel& thumbnail) const {
    thumbnail.Setup(m_UserMaterial);
}

int32_t ProvidableMaterialInfo::Count() const {
    return m_UserMaterial->Count;
}

bool ProvidableMaterialInfo::IsCapacityOver() const {
    return m_Capacity && m_UserMaterial->Count >= *m_Capacity;
}

Ptr<UserGeneralItemModel> ProvidableUpgradeMaterialInfo::GetUserGeneralItemModel() const {
    return UserGeneralItemModel::CreateWithModel(m_UserMaterial, m_SelectCount);
}

Velk::Rarity ProvidableUpgradeMaterialInfo::Rarity() const {
    const Ptr<UpgradeMaterialModel> master = m_UserMaterial->UpgradeMaterial();
    return master ? master->Rarity : Velk::Rarity::Star0;
}

std::string ProvidableUpgradeMaterialInfo::Name() const {
    const Ptr<UpgradeMaterialModel> master = m_UserMaterial->UpgradeMaterial();
    return master ? std::string(master->Name) : std::string();
}

int32_t ProvidableUpgradeMaterialInfo::Price() const {
    const Ptr<UpgradeMaterialModel> master = m_UserMaterial->UpgradeMaterial();
    return master ? master->Price : 0;
}

void ProvidableUpgradeMaterialInfo::SetupThumbnail(ThumbnailViewModel& thumbnail) const {
    if (const Ptr<UpgradeMaterialModel> master = m_UserMaterial->UpgradeMaterial())
        thumbnail.SetupItemThumbnail(*master);
}

int32_t ProvidableUpgradeMaterialInfo::Count() const {
    return m_UserMaterial->Count;
}

Ptr<UserGeneralItemModel> ProvidableLimitBreakMaterialInfo::GetUserGeneralItemModel() const {
    return UserGeneralItemModel::CreateWithModel(m_UserMaterial, m_UserMaterial->Count);
}

Velk::Rarity ProvidableLimitBreakMaterialInfo::Rarity() const {
    const Ptr<LimitBreakMaterialModel> master = m_UserMaterial->LimitBreakMaterial();
    return master ? master->Rarity : Velk::Rarity::Star0;
}

std::string ProvidableLimitBreakMaterialInfo::Name() const {
    const Ptr<LimitBreakMaterialModel> master = m_UserMaterial->LimitBreakMaterial();
    return master ? std::string(master->Name) : std::string();
}

void ProvidableLimitBreakMaterialInfo::SetupThumbnail(ThumbnailViewModel& thumbnail) const {
    if (const Ptr<LimitBreakMaterialModel> master = m_UserMaterial->LimitBreakMaterial())
        thumbnail.SetupItemThumbnail(*master);
}

int32_t ProvidableLimitBreakMaterialInfo::Count() const {
    return m_UserMaterial->Count;
}

std::string ProvidableUtilityTicketInfo::Name() const {
    const Ptr<UtilityTicketModel> master = m_UserTicket->UtilityTicket();
    return master ? std::string(master->Name) : std::string();
}

void ProvidableUtilityTicketInfo::SetupThumbnail(ThumbnailViewModel& thumbnail) const {
    if (const Ptr<UtilityTicketModel> master = m_UserTicket->UtilityTicket())
        thumbnail.SetupItemThumbnail(*master);
}

int32_t ProvidableUtilityTicketInfo::Count() const {
    return m_UserTicket->Count;
}

} // namespace Velk
