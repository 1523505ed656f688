/*
 * Answers what an item is called, how it is described, which icon it has and how many the player
 * holds. Each of these is a switch on the item's Type that leads to the matching record, or to a
 * fixed text or icon for kinds such as money. Possession also needs the current user and the
 * tables in Database. The functions keep no state of their own, and a type without a case gets a
 * fallback value instead of an error, so a new item type has to be considered in each switch.
 */
#include "outgame/thumbnails/GeneralItemModelExtensions.h"

#include "assets/AssetPath.h"
#include "data/account/UserAttributeModel.h"
#include "data/breeding/BreedingRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/RecipeRecords.h"
#include "data/items/TicketRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/shops/GachaRecords.h"
#include "engine/core/format/Format.h"
#include "outgame/lists/MountTypeExtension.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk::GeneralItemModelExtensions {
namespace {

// A missing record gives an empty name, so callers can pass a getter's result on unchecked.
template <class Master>
std::string NameOf(const Ptr<Master>& master) {
    return master ? std::string(master->Name) : std::string();
}

// Treats a missing record as NameOf does, with an empty text.
template <class Master>
std::string DescriptionOf(const Ptr<Master>& master) {
    return master ? std::string(master->Description) : std::string();
}

} // namespace

namespace {

/// The current user's active records of a master id: the registry also holds other players' equipment.
template <class Table, class Id>
int64_t ActiveOwnedIn(const Table& table, Id id, const std::string& userId, auto idOf) {
    // Each matching record counts as one piece. Of three records for weapon 7, one of them another
    // user's and one not Active, the result is 1.
    int64_t count = 0;
    for (const auto& record : table)
        if (idOf(*record) == id && std::string_view(record->UserId) == userId &&
            record->Status == EquipmentStatus::Active)
            ++count;
    return count;
}

/// The count of the first owned record whose id matches.
template <class Table, class Id>
int64_t CountIn(const Table& table, Id id, auto idOf) {
    for (const auto& record : table) {
        if (idOf(*record) == id)
            return record->Count;
    }
    // No record for the id means that the player holds none.
    return 0;
}

} // namespace

int64_t Possession(const GeneralItemModel& item) {
    // Sorts out the kinds that have no count before the user is looked up. Such a kind therefore
    // gives NOT_COUNTED even without a user, while 0 stands for a counted kind with nothing held
    // or no user present.
    switch (item.Type) {
    case GeneralItemType::Weapon:
    case GeneralItemType::Accessory:
    case GeneralItemType::CharacterExp:
    case GeneralItemType::Money:
    case GeneralItemType::Material:
    case GeneralItemType::LimitBreakMaterial:
    case GeneralItemType::UpgradeMaterial:
        break;
    default:
        return NOT_COUNTED;
    }
    // The order matters: HasMy is asked only once the manager is known to be valid, and My only
    // once there is a user.
    const Ptr<MyUser> me = UserManager::IsValid() && UserManager::HasMy() ? UserManager::I()->My() : nullptr;
    if (!me)
        return 0;
    const Ptr<UserAttributeModel> attribute = me->Attribute();
    Database& data = Database::I();
    switch (item.Type) {
    case GeneralItemType::Money:
        return attribute ? attribute->Money : 0;
    case GeneralItemType::CharacterExp:
        return attribute ? attribute->CharacterExp : 0;
    case GeneralItemType::Weapon:
        // Weapons and accessories are counted record by record, whereas the materials below carry
        // a count in their record.
        return ActiveOwnedIn(data.UserWeapons(), item.GetId(), me->UserId(),
                             [](const auto& each) { return each.WeaponId; });
    case GeneralItemType::Accessory:
        return ActiveOwnedIn(data.UserAccessories(), item.GetId(), me->UserId(),
                             [](const auto& each) { return each.AccessoryId; });
    case GeneralItemType::Material:
        return CountIn(data.UserMaterials(), item.GetId(), [](const auto& each) { return each.MaterialId; });
    case GeneralItemType::LimitBreakMaterial:
        return CountIn(data.UserLimitBreakMaterials(), item.GetId(),
                       [](const auto& each) { return each.LimitBreakMaterialId; });
    // Only UpgradeMaterial gets here, as the first switch has already returned for other unlisted
    // kinds. A kind added there without its own case here would be looked up among the upgrade
    // materials.
    default:
        return CountIn(data.UserUpgradeMaterials(), item.GetId(),
                       [](const auto& each) { return each.UpgradeMaterialId; });
    }
}

std::string GetName(const GeneralItemModel& item) {
    using enum GeneralItemType;
    switch (item.Type) {
    case Weapon:
        return NameOf(item.GetWeapon());
    case Accessory:
        return NameOf(item.GetAccessory());
    case CharacterExp:
        return TextHolder::Get(TextIdItem::EXP);
    // The texts do not follow the type names: Money takes the Coin text and Gold the Orb text.
    case Money:
        return TextHolder::Get(TextIdItem::Coin);
    case Gold:
        return TextHolder::Get(TextIdItem::Orb);
    case MountMonster:
        return NameOf(item.GetMountMonster());
    case OptionMonster:
        return NameOf(item.GetOptionMonster());
    case GachaTicket:
        return NameOf(item.GetGachaTicket());
    case DevilStone:
        return NameOf(item.GetDevilStone());
    case Material:
        return NameOf(item.GetMaterial());
    case LimitBreakMaterial:
        return NameOf(item.GetLimitBreakMaterial());
    case UpgradeMaterial:
        return NameOf(item.GetUpgradeMaterial());
    case UtilityTicket:
        return NameOf(item.GetUtilityTicket());
    // The name belongs to the character behind the playable one. Either may be missing, which
    // gives an empty name.
    case PlayableCharacter: {
        const Ptr<PlayableCharacterModel> playable = item.GetPlayableCharacter();
        return NameOf(playable ? playable->Character() : nullptr);
    }
    case QuestOnlyItem:
        return NameOf(item.GetQuestOnlyItem());
    case FarmBuilding:
        return NameOf(item.GetFarmBuilding());
    case MountMonsterEgg:
        return TextHolder::Get(TextIdItem::MountMonsterEgg);
    case ItemRecipe:
        return NameOf(item.GetItemRecipe());
    case FreeWalkPoint:
        return TextHolder::Get(TextIdItem::SearchPt);
    default:
        return {};
    }
}

// Covers fewer types than GetName: Gold, GachaTicket, PlayableCharacter and FreeWalkPoint have a
// name but get an empty description.
std::string GetDescription(const GeneralItemModel& item) {
    using enum GeneralItemType;
    switch (item.Type) {
    case Weapon:
        return DescriptionOf(item.GetWeapon());
    case Accessory:
        return DescriptionOf(item.GetAccessory());
    case CharacterExp:
        return TextHolder::SystemTxt(TextIdSystem::CharacterExpDescription);
    case Money:
        return TextHolder::SystemTxt(TextIdSystem::CoinDescription);
    // Mount and option monsters have no description: their names stand in.
    case MountMonster:
        return NameOf(item.GetMountMonster());
    case OptionMonster:
        return NameOf(item.GetOptionMonster());
    case DevilStone:
        return DescriptionOf(item.GetDevilStone());
    case Material:
        return DescriptionOf(item.GetMaterial());
    case LimitBreakMaterial:
        return DescriptionOf(item.GetLimitBreakMaterial());
    case UpgradeMaterial:
        return DescriptionOf(item.GetUpgradeMaterial());
    case UtilityTicket:
        return DescriptionOf(item.GetUtilityTicket());
    case QuestOnlyItem:
        return DescriptionOf(item.GetQuestOnlyItem());
    case FarmBuilding:
        return DescriptionOf(item.GetFarmBuilding());
    case MountMonsterEgg:
        return TextHolder::Get(TextIdItem::MountMonsterEggDescription);
    case ItemRecipe: {
        const auto recipe = item.GetItemRecipe();
        const Ptr<GeneralItemModel> product = recipe ? recipe->Item : nullptr;
        // The text is a template filled with the name of the item the recipe makes. If the recipe
        // or its product is missing, the sentence is still returned with an empty name in it.
        return Format(TextHolder::SystemTxt(TextIdSystem::ItemRecipeDescription), product ? GetName(*product) : "");
    }
    default:
        return {};
    }
}

// A mount's type is converted to a weapon type, while a weapon gives its own. Other kinds, and
// items whose record is missing, give None.
WeaponType GetWeaponType(const GeneralItemModel& item) {
    if (item.Type == GeneralItemType::MountMonster)
        if (const Ptr<MountMonsterModel> monster = item.GetMountMonster())
            return MountTypeExtension::ToWeaponType(monster->MountType);
    if (item.Type == GeneralItemType::Weapon)
        if (const Ptr<WeaponModel> weapon = item.GetWeapon())
            return weapon->WeaponType;
    return WeaponType::None;
}

OptionMonsterRole GetOptionMonsterRole(const GeneralItemModel& item) {
    if (item.Type == GeneralItemType::OptionMonster)
        if (const Ptr<OptionMonsterModel> monster = item.GetOptionMonster())
            return monster->Role;
    // Attacker is also the fallback, so the result alone does not tell an attacker from an item
    // that is no option monster. Callers that need the difference must look at Type.
    return OptionMonsterRole::Attacker;
}

AssetPath::AssetPathData GetAssetPathData(const GeneralItemModel& item) {
    using enum GeneralItemType;
    // Narrowed to 32 bits for the material and utility ticket icons; the accessory case goes back
    // to the item for a 64-bit id.
    const auto id = static_cast<int32_t>(item.GetId());
    switch (item.Type) {
    case Weapon: {
        const Ptr<WeaponModel> weapon = item.GetWeapon();
        // The icon follows the model id, not the item id, so weapons that share a model share an
        // icon.
        return weapon ? AssetPath::WeaponIcon::NameData(weapon->ModelId) : AssetPath::AssetPathData{};
    }
    case Accessory:
        return AssetPath::AccessroyIcon_N::NameData(static_cast<uint64_t>(item.GetId()));
    case CharacterExp:
    case Money:
    case Gold:
        // These kinds are told apart by type alone, so the enum's number selects the icon.
        // Renumbering GeneralItemType would change which picture is asked for.
        return AssetPath::ItemSymbol::NameData(static_cast<int32_t>(item.Type));
    case MountMonster: {
        const Ptr<MountMonsterModel> monster = item.GetMountMonster();
        // Monsters use the icon id in their record, so without a record there is no path to build
        // and the data stays empty.
        return monster ? AssetPath::MonsterIcon::NameData(monster->IconId) : AssetPath::AssetPathData{};
    }
    case OptionMonster: {
        const Ptr<OptionMonsterModel> monster = item.GetOptionMonster();
        return monster ? AssetPath::MonsterIcon::NameData(monster->IconId) : AssetPath::AssetPathData{};
    }
    case Material:
        return AssetPath::MaterialIcon::NameData(id);
    case LimitBreakMaterial:
        return AssetPath::LimitBreakMaterialIcon::NameData(id);
    case UpgradeMaterial:
        return AssetPath::UpgradeMaterial::NameData(id);
    case UtilityTicket:
        return AssetPath::UtilityTicketIcon::NameData(id);
    case PlayableCharacter: {
        const Ptr<PlayableCharacterModel> playable = item.GetPlayableCharacter();
        // Two steps that can each come up empty: the playable record first, then its character,
        // which holds the icon id.
        const Ptr<CharacterModel> character = playable ? playable->Character() : nullptr;
        return character ? AssetPath::CharacterIcon::NameData(character->IconId) : AssetPath::AssetPathData{};
    }
    case MountMonsterEgg:
        // Every egg gets the default icon; the item's id plays no part.
        return AssetPath::Egg::NameData(MonsterEggModel::DefaultIconId());
    // Kinds that have a name but no icon here, such as recipes, farm buildings and gacha tickets,
    // end with empty path data.
    default:
        return {};
    }
}

bool Any(const std::vector<Ptr<GeneralItemModel>>& items, GeneralItemType type) {
    // Null entries are skipped, and an empty list gives false.
    return std::ranges::any_of(items, [type](const Ptr<GeneralItemModel>& item) { return item && item->Type == type; });
}

} // namespace Velk::GeneralItemModelExtensions
