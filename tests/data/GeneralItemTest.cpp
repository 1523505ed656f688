/*
 * Item references are checked here in both directions: made from a record and resolved back to it.
 * Two template helpers derive the JSON key and the expected enumeration name from the record's
 * class name, store a record under that key, build the reference and compare the result by
 * pointer. The tests then pass one member function pointer per kind, so a finder paired with the
 * wrong kind fails. Rarity, element and icon are checked from a table instead, with one stored
 * data set behind it.
 */
#include "data/breeding/BreedingRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/RecipeRecords.h"
#include "data/items/TicketRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/record/RecordSchema.h"
#include "data/shops/GachaRecords.h"
#include "data/social/EmblemRecords.h"
#include "data/social/MessageRecords.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Testing::Store;

/// The kind of item is named after its master record, whose key is the kind's name and "Id".
template <class T>
void ExpectMasterIsFoundAgain(Ptr<T> (GeneralItemModel::*find)() const) {
    const std::string& name = SchemaOf<T>().Name();
    // For a class named WeaponModel this gives "Weapon", which serves twice: as the start of the
    // key field "WeaponId" and as the expected name of the enumeration value. A kind whose three
    // names do not agree in this way can't go through this helper.
    const std::string kind = name.substr(0, name.rfind("Model"));
    SCOPED_TRACE(kind);
    const Ptr<T> master = Store<T>("{\"" + kind + "Id\":7}");
    const auto item = GeneralItemModel::CreateWithModel(master, 3);
    EXPECT_EQ(EnumName(item->Type), kind);
    EXPECT_EQ(item->Count, 3);
    EXPECT_EQ(((*item).*find)(), master);
    // The id stays 7 and the master is still stored, so only the type has changed. The finder must
    // look at the type before the id, or a money item with id 7 would turn up as a weapon.
    item->Type = GeneralItemType::Money;
    EXPECT_FALSE(((*item).*find)());
}

TEST(GeneralItem, EveryKindFindsTheMasterRecordThatItWasMadeFrom) {
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetWeapon);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetAccessory);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetMountMonster);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetOptionMonster);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetMaterial);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetLimitBreakMaterial);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetUpgradeMaterial);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetUtilityTicket);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetDevilStone);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetPlayableCharacter);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetStamp);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetQuestOnlyItem);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetEmblem);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetTradeTicket);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetFarmBuilding);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetMountMonsterEgg);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetItemRecipe);
    ExpectMasterIsFoundAgain(&GeneralItemModel::GetGachaTicket);
}

TEST(GeneralItem, RarityElementAndIconComeOnlyFromCertainKinds) {
    // Each item record has the id 7, so the type alone decides which one is read. The two monster
    // kinds also have a MonsterId of their own, 5 and 12, to show which number reaches the icon
    // name.
    Store<GeneralItemDataSetModel>(R"({
        "Weapons":[{"WeaponId":7,"Rarity":3,"ElementalType":1}],
        "Accessories":[{"AccessoryId":7,"Rarity":2}],
        "MountMonsters":[{"MountMonsterId":7,"MonsterId":5,"Rarity":5,"ElementalType":2}],
        "OptionMonsters":[{"OptionMonsterId":7,"MonsterId":12,"Rarity":5,"ElementalType":4}],
        "Materials":[{"MaterialId":7,"Rarity":4}],
        "UpgradeMaterials":[{"UpgradeMaterialId":7,"Rarity":1}],
        "Monsters":[{"MonsterId":5}]})");
    // The expected values differ from the stored ones where a kind does not pass a property on:
    // both monster kinds are stored with rarity 5 yet report Star0, and the accessory has a rarity
    // but no icon. Icons take a number padded to four digits, the weapon's own id 7 becoming 0007,
    // while a mount uses its MonsterId 5 and becomes 0005. Money has no record behind it and gives
    // the neutral value throughout.
    const std::tuple<GeneralItemType, Rarity, bool, ElementalType, const char*> cases[] = {
        {GeneralItemType::Weapon, Rarity::Star3, true, ElementalType::Fire, "icn_wep0007_001"},
        {GeneralItemType::Accessory, Rarity::Star2, false, ElementalType::None, ""},
        {GeneralItemType::MountMonster, Rarity::Star0, false, ElementalType::Wind, "icn_mon0005_001"},
        {GeneralItemType::OptionMonster, Rarity::Star0, false, ElementalType::Water, "icn_mon0012_005"},
        {GeneralItemType::Material, Rarity::Star4, true, ElementalType::None, "icn_col0007_001"},
        {GeneralItemType::UpgradeMaterial, Rarity::Star1, false, ElementalType::None, ""},
        {GeneralItemType::Money, Rarity::Star0, false, ElementalType::None, ""},
    };
    for (const auto& [type, rarity, isRare, element, icon] : cases) {
        SCOPED_TRACE(EnumName(type));
        const auto item = GeneralItemModel::Create(type, 7, 1);
        EXPECT_EQ(item->GetRarity(), rarity);
        EXPECT_EQ(item->IsRareTreasure(), isRare);
        EXPECT_EQ(item->GetElementType(), element);
        EXPECT_EQ(item->GetIconName(), icon);
    }
}

// Does for the player's own stacks what the helper above does for masters. The key is a text here,
// and the class name has "User" in front of the kind, so UserMaterialModel is expected to give the
// type Material.
template <class T>
void ExpectStackIsFoundAgain(Ptr<T> (UserGeneralItemModel::*find)() const) {
    const std::string& name = SchemaOf<T>().Name();
    SCOPED_TRACE(name);
    const Ptr<T> stack = Store<T>("{\"" + name.substr(0, name.rfind("Model")) + R"(Id":"stack","Count":9})");
    const auto some = UserGeneralItemModel::CreateWithModel(stack, 2);
    // With a count given, Count is the part taken and CurrentCount the size of the stack, here 2
    // and 9. Without one, Count is the whole stack of 9 and CurrentCount stays 0, so CurrentCount
    // can't be read as the stack size in that case.
    const auto all = UserGeneralItemModel::CreateWithModel(stack);
    EXPECT_EQ("User" + EnumName(some->Type) + "Model", name);
    EXPECT_EQ(std::pair(some->Count, some->CurrentCount), std::pair(2, 9));
    EXPECT_EQ(std::pair(all->Count, all->CurrentCount), std::pair(9, 0));
    EXPECT_EQ(((*some).*find)(), stack);
    EXPECT_EQ(((*all).*find)(), stack);
}

TEST(UserGeneralItem, AReferenceCountsPartOfAStackOrAllOfIt) {
    ExpectStackIsFoundAgain(&UserGeneralItemModel::GetUserMaterial);
    ExpectStackIsFoundAgain(&UserGeneralItemModel::GetUserLimitBreakMaterial);
    ExpectStackIsFoundAgain(&UserGeneralItemModel::GetUserUpgradeMaterial);
    ExpectStackIsFoundAgain(&UserGeneralItemModel::GetUserUtilityTicket);
    ExpectStackIsFoundAgain(&UserGeneralItemModel::GetUserDevilStone);
}

} // namespace
} // namespace Velk
