/*
 * Builds general items and answers questions about them from two sources: the master record that
 * the kind and id point to, and the typed parameter that the item carries. The kind steers both:
 * it picks the table of the Database in which the id is looked up, and the row of PARAM_CLASSES
 * that says how the parameter decodes. Rarity, element and icon go through the master getters, so
 * the Database has to be filled before they are asked; the limit-break step needs only the
 * parameter.
 */
#include "data/items/GeneralItemModel.h"

#include "data/breeding/BreedingRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/items/GeneralItemParams.h"
#include "data/items/MaterialRecords.h"
#include "data/items/RecipeRecords.h"
#include "data/items/TicketRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/record/ParamBinding.h"
#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"
#include "data/shops/GachaRecords.h"
#include "data/social/EmblemRecords.h"
#include "data/social/MessageRecords.h"
#include "engine/core/format/Format.h"

namespace Velk {

// Param is inherited from TypedParamModel. The decoded m_Param is not in the list, which is why
// OnBeforeSerialize has to store it again before the item is written.
VELK_RECORD(GeneralItemModel, Type, Id, Count, Param);

namespace {

// One row for each kind that has a parameter class, used by both ValidateParam and ParamClass so
// that the two cannot disagree. A row holds the address of the SchemaOf function and not its
// result, which keeps the table constexpr. A new kind with a parameter needs a row here, or
// UpdateDatabase throws for it. Some rows, such as Money, Gold and CharacterExp, belong to kinds
// that have no master getter below.
constexpr ParamBinding<GeneralItemType> PARAM_CLASSES[] = {
    {GeneralItemType::Weapon, &SchemaOf<GeneralItemParamAsWeaponModel>},
    {GeneralItemType::Accessory, &SchemaOf<GeneralItemParamAsAccessoryModel>},
    {GeneralItemType::CharacterExp, &SchemaOf<GeneralItemParamAsCharacterExpModel>},
    {GeneralItemType::Money, &SchemaOf<GeneralItemParamAsMoneyModel>},
    {GeneralItemType::Gold, &SchemaOf<GeneralItemParamAsGoldModel>},
    {GeneralItemType::MountMonster, &SchemaOf<GeneralItemParamAsMountMonsterModel>},
    {GeneralItemType::OptionMonster, &SchemaOf<GeneralItemParamAsOptionMonsterModel>},
    {GeneralItemType::GachaTicket, &SchemaOf<GeneralItemParamAsGachaTicketModel>},
    {GeneralItemType::DevilStone, &SchemaOf<GeneralItemParamAsDevilStoneModel>},
    {GeneralItemType::Material, &SchemaOf<GeneralItemParamAsMaterialModel>},
    {GeneralItemType::LimitBreakMaterial, &SchemaOf<GeneralItemParamAsLimitBreakMaterialModel>},
    {GeneralItemType::UpgradeMaterial, &SchemaOf<GeneralItemParamAsUpgradeMaterialModel>},
    {GeneralItemType::UtilityTicket, &SchemaOf<GeneralItemParamAsUtilityTicketModel>},
    {GeneralItemType::PlayableCharacter, &SchemaOf<GeneralItemParamAsPlayableCharacterModel>},
    {GeneralItemType::Stamp, &SchemaOf<GeneralItemParamAsStampModel>},
    {GeneralItemType::QuestOnlyItem, &SchemaOf<GeneralItemParamAsQuestOnlyItemModel>},
    {GeneralItemType::Emblem, &SchemaOf<GeneralItemParamAsEmblemModel>},
    {GeneralItemType::TradeTicket, &SchemaOf<GeneralItemParamAsTradeTicketModel>},
    {GeneralItemType::FarmBuilding, &SchemaOf<GeneralItemParamAsFarmBuildingModel>},
    {GeneralItemType::MountMonsterEgg, &SchemaOf<GeneralItemParamAsMountMonsterEggModel>},
    {GeneralItemType::ItemRecipe, &SchemaOf<GeneralItemParamAsItemRecipeModel>},
    {GeneralItemType::FreeWalkPoint, &SchemaOf<GeneralItemParamAsFreeWalkPointModel>},
};

} // namespace

// Stores the parameter last, when Type is already set, because ParamClass answers from Type.
Ptr<GeneralItemModel> GeneralItemModel::Create(GeneralItemType type, int64_t id, int32_t count, Ptr<Model> param) {
    auto item = Make<GeneralItemModel>();
    item->Type = type;
    item->Id = id;
    item->Count = count;
    item->StoreParam(std::move(param));
    return item;
}

// In this and the following overloads the static type of the master picks the kind, and only the
// record's id is kept, not the record. The master is read at once, so it must not be null. The
// count is taken as it is, zero and negative values included. A weapon master with WeaponId 1203
// and a count of 2 gives Type Weapon, Id 1203, Count 2 and no parameter; a caller that needs a
// level or a limit-break step has to set the parameter afterwards.
Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<WeaponModel>& master, int32_t count) {
    return Create(GeneralItemType::Weapon, master->WeaponId, count);
}

Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<AccessoryModel>& master, int32_t count) {
    return Create(GeneralItemType::Accessory, master->AccessoryId, count);
}

Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<MountMonsterModel>& master, int32_t count) {
    return Create(GeneralItemType::MountMonster, master->MountMonsterId, count);
}

Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<OptionMonsterModel>& master, int32_t count) {
    return Create(GeneralItemType::OptionMonster, master->OptionMonsterId, count);
}

Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<MaterialModel>& master, int32_t count) {
    return Create(GeneralItemType::Material, master->MaterialId, count);
}

Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<LimitBreakMaterialModel>& master, int32_t count) {
    return Create(GeneralItemType::LimitBreakMaterial, master->LimitBreakMaterialId, count);
}

Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<UpgradeMaterialModel>& master, int32_t count) {
    return Create(GeneralItemType::UpgradeMaterial, master->UpgradeMaterialId, count);
}

Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<UtilityTicketModel>& master, int32_t count) {
    return Create(GeneralItemType::UtilityTicket, master->UtilityTicketId, count);
}

Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<DevilStoneModel>& master, int32_t count) {
    return Create(GeneralItemType::DevilStone, master->DevilStoneId, count);
}

Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<PlayableCharacterModel>& master, int32_t count) {
    return Create(GeneralItemType::PlayableCharacter, master->PlayableCharacterId, count);
}

Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<StampModel>& master, int32_t count) {
    return Create(GeneralItemType::Stamp, master->StampId, count);
}

Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<QuestOnlyItemModel>& master, int32_t count) {
    return Create(GeneralItemType::QuestOnlyItem, master->QuestOnlyItemId, count);
}

Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<EmblemModel>& master, int32_t count) {
    return Create(GeneralItemType::Emblem, master->EmblemId, count);
}

Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<TradeTicketModel>& master, int32_t count) {
    return Create(GeneralItemType::TradeTicket, master->TradeTicketId, count);
}

Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<FarmBuildingModel>& master, int32_t count) {
    return Create(GeneralItemType::FarmBuilding, master->FarmBuildingId, count);
}

Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<MountMonsterEggModel>& master, int32_t count) {
    return Create(GeneralItemType::MountMonsterEgg, master->MountMonsterEggId, count);
}

Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<ItemRecipeModel>& master, int32_t count) {
    return Create(GeneralItemType::ItemRecipe, master->ItemRecipeId, count);
}

// Each overload has to write the same id that the matching getter uses as its key: GetGachaTicket
// later looks this one up in the gacha ticket table.
Ptr<GeneralItemModel> GeneralItemModel::CreateWithModel(const Ptr<GachaTicketModel>& master, int32_t count) {
    return Create(GeneralItemType::GachaTicket, master->GachaTicketId, count);
}

// Static, so that a parameter can be checked against a kind before there is an item to hold it.
bool GeneralItemModel::ValidateParam(GeneralItemType type, const Ptr<Model>& param) {
    return IsOfClass(param, FindParamClass(PARAM_CLASSES, type));
}

// Goes through StoreParam, as Create does, instead of clearing m_Param directly. The kind, id and
// count stay as they were.
void GeneralItemModel::ResetParam() {
    StoreParam(nullptr);
}

// Compares neither Id nor Count: two weapons with the ids 1 and 2 are equal here if their
// parameters have the same fields. A null item or one of another kind is unequal before any
// parameter is read.
bool GeneralItemModel::IsEqualParam(const Ptr<GeneralItemModel>& other) const {
    if (!other || other->Type != Type) {
        return false;
    }
    const Ptr<Model> mine = GetParam();
    const Ptr<Model> theirs = other->GetParam();
    // Two items of one kind that both lack a parameter count as equal.
    return mine ? mine->HasSameFields(*theirs) : !theirs;
}

// As in the getters that follow, the kind is tested first because each kind has its own table:
// without the test, the id of a material could find an unrelated weapon. The lookup runs again on
// each call, so a caller that needs several fields does better to keep the result.
Ptr<WeaponModel> GeneralItemModel::GetWeapon() const {
    return Type == GeneralItemType::Weapon ? Database::I().Weapons().FindByKey(Id) : nullptr;
}

Ptr<AccessoryModel> GeneralItemModel::GetAccessory() const {
    return Type == GeneralItemType::Accessory ? Database::I().Accessories().FindByKey(Id) : nullptr;
}

Ptr<MountMonsterModel> GeneralItemModel::GetMountMonster() const {
    return Type == GeneralItemType::MountMonster ? Database::I().MountMonsters().FindByKey(Id) : nullptr;
}

Ptr<OptionMonsterModel> GeneralItemModel::GetOptionMonster() const {
    return Type == GeneralItemType::OptionMonster ? Database::I().OptionMonsters().FindByKey(Id) : nullptr;
}

Ptr<MaterialModel> GeneralItemModel::GetMaterial() const {
    return Type == GeneralItemType::Material ? Database::I().Materials().FindByKey(Id) : nullptr;
}

Ptr<LimitBreakMaterialModel> GeneralItemModel::GetLimitBreakMaterial() const {
    return Type == GeneralItemType::LimitBreakMaterial ? Database::I().LimitBreakMaterials().FindByKey(Id) : nullptr;
}

Ptr<UpgradeMaterialModel> GeneralItemModel::GetUpgradeMaterial() const {
    return Type == GeneralItemType::UpgradeMaterial ? Database::I().UpgradeMaterials().FindByKey(Id) : nullptr;
}

Ptr<UtilityTicketModel> GeneralItemModel::GetUtilityTicket() const {
    return Type == GeneralItemType::UtilityTicket ? Database::I().UtilityTickets().FindByKey(Id) : nullptr;
}

Ptr<DevilStoneModel> GeneralItemModel::GetDevilStone() const {
    return Type == GeneralItemType::DevilStone ? Database::I().DevilStones().FindByKey(Id) : nullptr;
}

Ptr<PlayableCharacterModel> GeneralItemModel::GetPlayableCharacter() const {
    return Type == GeneralItemType::PlayableCharacter ? Database::I().PlayableCharacters().FindByKey(Id) : nullptr;
}

Ptr<StampModel> GeneralItemModel::GetStamp() const {
    return Type == GeneralItemType::Stamp ? Database::I().Stamps().FindByKey(Id) : nullptr;
}

Ptr<QuestOnlyItemModel> GeneralItemModel::GetQuestOnlyItem() const {
    return Type == GeneralItemType::QuestOnlyItem ? Database::I().QuestOnlyItems().FindByKey(Id) : nullptr;
}

Ptr<EmblemModel> GeneralItemModel::GetEmblem() const {
    return Type == GeneralItemType::Emblem ? Database::I().Emblems().FindByKey(Id) : nullptr;
}

Ptr<TradeTicketModel> GeneralItemModel::GetTradeTicket() const {
    return Type == GeneralItemType::TradeTicket ? Database::I().TradeTickets().FindByKey(Id) : nullptr;
}

Ptr<FarmBuildingModel> GeneralItemModel::GetFarmBuilding() const {
    return Type == GeneralItemType::FarmBuilding ? Database::I().FarmBuildings().FindByKey(Id) : nullptr;
}

Ptr<MountMonsterEggModel> GeneralItemModel::GetMountMonsterEgg() const {
    return Type == GeneralItemType::MountMonsterEgg ? Database::I().MountMonsterEggs().FindByKey(Id) : nullptr;
}

Ptr<ItemRecipeModel> GeneralItemModel::GetItemRecipe() const {
    return Type == GeneralItemType::ItemRecipe ? Database::I().ItemRecipes().FindByKey(Id) : nullptr;
}

Ptr<GachaTicketModel> GeneralItemModel::GetGachaTicket() const {
    return Type == GeneralItemType::GachaTicket ? Database::I().GachaTickets().FindByKey(Id) : nullptr;
}

int32_t GeneralItemModel::GetCount() const {
    return Count;
}

int64_t GeneralItemModel::GetId() const {
    return Id;
}

// Only the five kinds listed read a rarity. Any other kind gives Star0 even when its master record
// exists, so an emblem is always Star0 here.
Rarity GeneralItemModel::GetRarity() const {
    // An id that the master data lacks has the lowest rarity rather than none.
    const auto rarityOf = [](const auto& master) { return master ? master->Rarity : Rarity::Star0; };
    switch (Type) {
    case GeneralItemType::Weapon:
        return rarityOf(GetWeapon());
    case GeneralItemType::Accessory:
        return rarityOf(GetAccessory());
    case GeneralItemType::Material:
        return rarityOf(GetMaterial());
    case GeneralItemType::LimitBreakMaterial:
        return rarityOf(GetLimitBreakMaterial());
    case GeneralItemType::UpgradeMaterial:
        return rarityOf(GetUpgradeMaterial());
    default:
        return Rarity::Star0;
    }
}

// The threshold is inclusive: a rarity with the numeric value 3 is rare and one with 2 is not. The
// cast makes the result depend on the numbering of the Rarity enum, so reordering its values would
// change which items count.
bool GeneralItemModel::IsRareTreasure() const {
    return static_cast<int32_t>(GetRarity()) >= RARE_ITEM_THRESHOLD;
}

// Unlike GetRarity, this has no fallback for an id that the registry lacks: for the three kinds
// listed the record is read directly and has to be there. Other kinds need no record and give
// None.
ElementalType GeneralItemModel::GetElementType() const {
    switch (Type) {
    case GeneralItemType::Weapon:
        return GetWeapon()->ElementalType;
    case GeneralItemType::MountMonster:
        return GetMountMonster()->ElementalType;
    case GeneralItemType::OptionMonster:
        return GetOptionMonster()->ElementalType;
    default:
        return ElementalType::None;
    }
}

// Leaves the name to the master record, under the same condition as GetElementType. The kinds are
// not those of GetRarity: mount and option monsters are handled here but not there, accessories
// and upgrade materials there but not here.
std::string GeneralItemModel::GetIconName() const {
    switch (Type) {
    case GeneralItemType::Weapon:
        return GetWeapon()->GetIconName();
    case GeneralItemType::MountMonster:
        return GetMountMonster()->GetIconName();
    case GeneralItemType::OptionMonster:
        return GetOptionMonster()->GetIconName();
    case GeneralItemType::Material:
        return GetMaterial()->GetIconName();
    case GeneralItemType::LimitBreakMaterial:
        return GetLimitBreakMaterial()->GetIconName();
    default:
        return "";
    }
}

// Reads the item's own parameter and never the master record, so it works without the Database. A
// weapon whose parameter has LimitBreakStep 3 gives 3, a weapon without a parameter gives 0, and
// so does gold, whose kind is not listed.
int32_t GeneralItemModel::GetLimitBreakStep() const {
    // An item granted without its parameter has not been limit-broken.
    const auto stepOf = [](const auto& param) { return param ? param->LimitBreakStep : 0; };
    switch (Type) {
    case GeneralItemType::Weapon:
        return stepOf(GetParam<GeneralItemParamAsWeaponModel>());
    case GeneralItemType::Accessory:
        return stepOf(GetParam<GeneralItemParamAsAccessoryModel>());
    case GeneralItemType::MountMonster:
        return stepOf(GetParam<GeneralItemParamAsMountMonsterModel>());
    case GeneralItemType::OptionMonster:
        return stepOf(GetParam<GeneralItemParamAsOptionMonsterModel>());
    case GeneralItemType::PlayableCharacter:
        return stepOf(GetParam<GeneralItemParamAsPlayableCharacterModel>());
    default:
        return 0;
    }
}

// The item passes the update on to its parameter, whose class decides what is done: for a money
// item that is GeneralItemParamAsMoneyModel.
void GeneralItemModel::UpdateDatabase() {
    // Passing true asks for a fresh decoding, so the update does not work from an object that was
    // decoded earlier.
    const Ptr<Model> param = GetParam(true);
    if (!param) {
        // Thrown before the parameter's update is called, so a failed decoding leaves the database
        // untouched by this item.
        throw InvalidOperationException(
            Format("could not deserialize {0} on UpdateDatabase", GetTypeInfo().FullName()));
    }
    param->UpdateDatabase();
}

// The decoded parameter may have been changed in place since it was stored, so it is stored again
// to bring Param into line with it. Without a decoded parameter Param is left alone; storing null
// here would do what ResetParam does and lose a parameter that was merely not decoded.
void GeneralItemModel::OnBeforeSerialize() {
    if (m_Param) {
        StoreParam(m_Param);
    }
}

// Needs Type to be filled in already, as it selects the class to decode into. An Undefined kind
// has no row in PARAM_CLASSES, so there is nothing to decode it as and it is skipped.
void GeneralItemModel::OnAfterDeserialize() {
    if (Type != GeneralItemType::Undefined) {
        DecodeParamOrWarn(Type);
    }
}

// Looked up from the current Type on each call and not remembered, so changing Type on an existing
// item also changes the class its parameter is held against.
const RecordSchema* GeneralItemModel::ParamClass() const {
    return FindParamClass(PARAM_CLASSES, Type);
}

// Does not add up several entries: for Gold 50, Money 100 and Money 20 the result is 100. Gold is
// a kind of its own and is not counted as money.
int32_t MoneyIn(const std::vector<Ptr<GeneralItemModel>>& items) {
    const auto money = FindBy(items, &GeneralItemModel::Type, GeneralItemType::Money);
    return money ? money->Count : 0;
}

} // namespace Velk
