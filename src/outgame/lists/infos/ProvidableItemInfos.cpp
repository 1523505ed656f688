/*
 * Adapts the wrappers of owned characters, equipment and monsters, and the user records of
 * material and ticket stacks, to the one set of questions that ProvidableItemInfo asks. Names,
 * rarities, prices and counts are read from the held wrapper or record at each call, while the
 * selection, the limit flag and the chosen count live in the entry itself. Farm assignments are
 * different: they are worked out once, in the constructors here. Where a master record is looked
 * up and not found, the answer falls back to a neutral one such as 0, Star0, an empty name or no
 * item. Weapons and accessories share one template, whose members are defined and instantiated
 * here.
 */
#include "outgame/lists/infos/ProvidableItemInfos.h"

#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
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

/// One of the master record as a general item; none without the record.
template <class TMaster>
Ptr<GeneralItemModel> OneOf(const Ptr<TMaster>& master) {
    // The count is 1 even for a stack of many, because this item describes the thing; an amount to
    // give up travels through GetUserGeneralItemModel instead.
    return master ? GeneralItemModel::CreateWithModel(master, 1) : nullptr;
}

// Knows the party only. Training on the farm is not visible in this badge and has to be read from
// GetFarmAssignedStatus.
ThumbnailBadgeType PartyBadge(bool isAssigned) {
    return isAssigned ? ThumbnailBadgeType::AssignedParty : ThumbnailBadgeType::None;
}

} // namespace

// There is no early return for an entry already selected, so calling it again with another number,
// say 3 and then 2 after an earlier pick is dropped, renumbers the entry and redraws it. Both
// fields are set before the event, so listeners read the new state.
void ProvidableItemInfo::Select(int32_t count) {
    SelectIndex = count;
    IsSelect = true;
    onValueChanged(Ptr<ProvidableItemInfo>(this));
}

// The index goes back to 0, which is also a valid index in a single-choice list, so IsSelect and
// not SelectIndex tells whether the entry is selected.
void ProvidableItemInfo::UnSelect() {
    IsSelect = false;
    SelectIndex = 0;
    onValueChanged(Ptr<ProvidableItemInfo>(this));
}

void ProvidableItemInfo::SetSelectLimit(bool limited) {
    // Raises the event only on a real change, so a list can pass the same limit to all its entries
    // repeatedly without redrawing them.
    if (m_IsSelectLimit == limited)
        return;
    // IsOverlay reads this flag, so it must be stored before the listeners run.
    m_IsSelectLimit = limited;
    onValueChanged(Ptr<ProvidableItemInfo>(this));
}

// Characters

ProvidableCharacterInfo::ProvidableCharacterInfo(Ptr<UserCharacterInfo> info)
    : m_Info(std::move(info)), m_FarmAssignedStatus(Make<FarmAssignedStatus>()) {
    // The parameter has been moved from, so the member is read. The master-only form has no user
    // character; its status object still exists but stays as newly made, and GetFarmAssignedStatus
    // never returns null.
    if (m_Info->UserCharacter)
        m_FarmAssignedStatus->UpdateAssignedStatus(*m_Info->UserCharacter);
}

Ptr<UserGeneralItemModel> ProvidableCharacterInfo::GetUserGeneralItemModel() const {
    return UserGeneralItemModel::CreateWithModel(m_Info->UserCharacter);
}

Ptr<GeneralItemModel> ProvidableCharacterInfo::GetGeneralItemModel() const {
    return OneOf(m_Info->PlayableCharacter);
}

Velk::Rarity ProvidableCharacterInfo::Rarity() const {
    return m_Info->PlayableCharacter ? m_Info->PlayableCharacter->Rarity : Velk::Rarity::Star0;
}

ThumbnailBadgeType ProvidableCharacterInfo::AssignType() const {
    return PartyBadge(m_Info->IsAssigned());
}

// The name comes from the user's character, unlike Rarity, which reads the master record; an entry
// without a user character has an empty name.
std::string ProvidableCharacterInfo::Name() const {
    return m_Info->UserCharacter ? m_Info->UserCharacter->GetName() : std::string();
}

void ProvidableCharacterInfo::SetupThumbnail(ThumbnailViewModel& thumbnail) const {
    thumbnail.Setup(m_Info, "");
}

// Weapons and accessories

namespace {

// These overloads let one template body serve both wrapper types. They must be declared above the
// templates: they sit in an unnamed namespace, which argument-dependent lookup would not search at
// instantiation.
const Ptr<UserWeaponModel>& RecordOf(const WeaponInfo& info) {
    return info.UserWeapon;
}

const Ptr<UserAccessoryModel>& RecordOf(const AccessoryInfo& info) {
    return info.UserAccessory;
}

// Weapons and accessories name their master getter differently; this pair hides that. The result
// may be null, and callers here check it.
Ptr<WeaponModel> MasterOf(const WeaponInfo& info) {
    return info.Weapon();
}

Ptr<AccessoryModel> MasterOf(const AccessoryInfo& info) {
    return info.Accessory();
}

} // namespace

template <class TInfo>
Ptr<UserGeneralItemModel> ProvidableEquipmentInfo<TInfo>::GetUserGeneralItemModel() const {
    return UserGeneralItemModel::CreateWithModel(RecordOf(*m_Info));
}

template <class TInfo>
Ptr<GeneralItemModel> ProvidableEquipmentInfo<TInfo>::GetGeneralItemModel() const {
    return OneOf(MasterOf(*m_Info));
}

template <class TInfo>
Velk::Rarity ProvidableEquipmentInfo<TInfo>::Rarity() const {
    const auto master = MasterOf(*m_Info);
    return master ? master->Rarity : Velk::Rarity::Star0;
}

// A missing record counts as step 0, which also keeps IsLimitBreaked false.
template <class TInfo>
int32_t ProvidableEquipmentInfo<TInfo>::LimitBreakStep() const {
    return RecordOf(*m_Info) ? RecordOf(*m_Info)->LimitBreakStep : 0;
}

template <class TInfo>
ThumbnailBadgeType ProvidableEquipmentInfo<TInfo>::AssignType() const {
    return PartyBadge(m_Info->IsAssigned());
}

template <class TInfo>
std::string ProvidableEquipmentInfo<TInfo>::Name() const {
    const auto master = MasterOf(*m_Info);
    return master ? std::string(master->Name) : std::string();
}

// SellPrice is asked of the owned record, but only once its master is known to exist too; with
// either missing the price is 0.
template <class TInfo>
int32_t ProvidableEquipmentInfo<TInfo>::Price() const {
    return RecordOf(*m_Info) && MasterOf(*m_Info) ? RecordOf(*m_Info)->SellPrice() : 0;
}

// CanSale is the negation of this, so a favourite is also greyed out through IsOverlay.
template <class TInfo>
bool ProvidableEquipmentInfo<TInfo>::IsFavorite() const {
    return m_Info->IsFavorite();
}

template <class TInfo>
void ProvidableEquipmentInfo<TInfo>::SetupThumbnail(ThumbnailViewModel& thumbnail) const {
    thumbnail.Setup(m_Info, "");
}

// Level 1 gives no warning and level 2 does; an entry without an owned record gives none.
template <class TInfo>
bool ProvidableEquipmentInfo<TInfo>::IsLevelOver1() const {
    return RecordOf(*m_Info) && RecordOf(*m_Info)->Level > 1;
}

// These must follow every member definition above, since an explicit instantiation covers only the
// members defined by that point. The header declares both as extern, so other sources link to
// these. A further wrapper type would need its own RecordOf and MasterOf overloads, an extern
// declaration and a line here.
template class ProvidableEquipmentInfo<WeaponInfo>;
template class ProvidableEquipmentInfo<AccessoryInfo>;

// Mount monsters

ProvidableMountMonsterInfo::ProvidableMountMonsterInfo(Ptr<MountMonsterInfo> info)
    : m_Info(std::move(info)), m_FarmAssignedStatus(Make<FarmAssignedStatus>()) {
    if (m_Info->UserMountMonster)
        m_FarmAssignedStatus->UpdateAssignedStatus(*m_Info->UserMountMonster);
}

Ptr<UserGeneralItemModel> ProvidableMountMonsterInfo::GetUserGeneralItemModel() const {
    return UserGeneralItemModel::CreateWithModel(m_Info->UserMountMonster);
}

Ptr<GeneralItemModel> ProvidableMountMonsterInfo::GetGeneralItemModel() const {
    const auto& owned = m_Info->UserMountMonster;
    // The wrapper for the empty choice has no monster, so the null passes through OneOf and no
    // item results.
    return OneOf(owned ? owned->MountMonster() : nullptr);
}

// Converted from the farm status, not from the wrapper as for the other kinds, whereas IsAssigned
// still asks the wrapper. The badge and the sale's assignment warning therefore have different
// sources.
ThumbnailBadgeType ProvidableMountMonsterInfo::AssignType() const {
    return m_FarmAssignedStatus->CovertToThumbnailBadgeType();
}

std::string ProvidableMountMonsterInfo::Name() const {
    return m_Info->UserMountMonster ? m_Info->UserMountMonster->GetName() : std::string();
}

// The master's price as it stands, whereas equipment and option monsters ask the owned record for
// SellPrice.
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

// Without a master Grade is 0, so no warning arises; grade 1 gives none either, and grade 2 is the
// first that does.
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

Ptr<GeneralItemModel> ProvidableOptionMonsterInfo::GetGeneralItemModel() const {
    return OneOf(m_Info->OptionMonster());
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

// Being in a party does not block the sale; it only sets the IsAssigned warning. Training does
// block it: a monster that is no favourite but is training gives false, and IsOverlay then greys
// it out. The training state is the one found at construction.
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

// Carries the chosen amount, not the owned one: with 50 owned and 3 chosen it holds 3, and before
// any SetSelectCount it holds 0. SetSelectCount neither compares the number with Count nor raises
// onValueChanged, so the caller handles both.
Ptr<UserGeneralItemModel> ProvidableMaterialInfo::GetUserGeneralItemModel() const {
    return UserGeneralItemModel::CreateWithModel(m_UserMaterial, m_SelectCount);
}

Ptr<GeneralItemModel> ProvidableMaterialInfo::GetGeneralItemModel() const {
    return OneOf(m_UserMaterial->Material());
}

Velk::Rarity ProvidableMaterialInfo::Rarity() const {
    const Ptr<MaterialModel> master = m_UserMaterial->Material();
    return master ? master->Rarity : Velk::Rarity::Star0;
}

std::string ProvidableMaterialInfo::Name() const {
    const Ptr<MaterialModel> master = m_UserMaterial->Material();
    return master ? std::string(master->Name) : std::string();
}

// The price of one piece; the chosen count is not multiplied in.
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
    // Reaching the capacity already counts: with a capacity of 100, a count of 99 gives false and
    // 100 gives true.
    return m_Capacity && m_UserMaterial->Count >= *m_Capacity;
}

Ptr<UserGeneralItemModel> ProvidableUpgradeMaterialInfo::GetUserGeneralItemModel() const {
    return UserGeneralItemModel::CreateWithModel(m_UserMaterial, m_SelectCount);
}

Ptr<GeneralItemModel> ProvidableUpgradeMaterialInfo::GetGeneralItemModel() const {
    return OneOf(m_UserMaterial->UpgradeMaterial());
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
    // Set up from the master, so without one the thumbnail is left untouched and keeps what it
    // held before.
    if (const Ptr<UpgradeMaterialModel> master = m_UserMaterial->UpgradeMaterial())
        thumbnail.SetupItemThumbnail(*master);
}

int32_t ProvidableUpgradeMaterialInfo::Count() const {
    return m_UserMaterial->Count;
}

// The whole owned count goes in, as this kind has no chosen count: a stack of 7 is given up as 7.
Ptr<UserGeneralItemModel> ProvidableLimitBreakMaterialInfo::GetUserGeneralItemModel() const {
    return UserGeneralItemModel::CreateWithModel(m_UserMaterial, m_UserMaterial->Count);
}

Ptr<GeneralItemModel> ProvidableLimitBreakMaterialInfo::GetGeneralItemModel() const {
    return OneOf(m_UserMaterial->LimitBreakMaterial());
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

// Tickets keep the base answers for the item models and CanSale, but override IsOverlay, so they
// are not greyed out although they cannot be sold.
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
