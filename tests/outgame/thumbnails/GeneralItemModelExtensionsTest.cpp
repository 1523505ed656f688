/*
 * Checks the lookups that turn an item's kind and id into a name, description, picture, type or
 * count held, together with the names of mount types, weapon types and elements. The item tests
 * store a few master and user records, then run a table of kinds through the same functions,
 * including ids with no record and kinds that have no answer. Names also depend on the language
 * loaded last, so texts are loaded before any name is compared. Missing data is expected to give
 * an empty string or a default, not a failure.
 */
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "data/account/UserAttributeModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/TicketRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/thumbnails/TypeNameExtensions.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(GeneralItemModelExtensions, NamesAndDescriptionsComeFromTheMasterOrTheTextsByKind) {
    // Must come before the table, whose expected names are themselves read from the loaded texts.
    LoadTexts();
    Store<MaterialModel>(R"({"MaterialId": 1, "Name": "River Stone", "Description": "Worn smooth."})");
    struct Case {
        GeneralItemType type;
        int64_t id;
        std::string name;
        std::string description;
    };
    // Material 2 has no record, so both its texts are empty. Coins and experience take theirs from
    // the texts whatever the id; Gold has a name but no description, and EventPoint has neither.
    const Case cases[] = {
        {GeneralItemType::Material, 1, "River Stone", "Worn smooth."},
        {GeneralItemType::Material, 2, "", ""},
        {GeneralItemType::Money, 0, TextHolder::Get(TextIdItem::Coin),
         TextHolder::SystemTxt(TextIdSystem::CoinDescription)},
        {GeneralItemType::CharacterExp, 0, TextHolder::Get(TextIdItem::EXP),
         TextHolder::SystemTxt(TextIdSystem::CharacterExpDescription)},
        {GeneralItemType::Gold, 0, TextHolder::Get(TextIdItem::Orb), ""},
        {GeneralItemType::EventPoint, 0, "", ""},
    };
    for (const Case& each : cases) {
        const auto item = GeneralItemModel::Create(each.type, each.id, 1);
        EXPECT_EQ(GeneralItemModelExtensions::GetName(*item), each.name) << static_cast<int>(each.type);
        EXPECT_EQ(GeneralItemModelExtensions::GetDescription(*item), each.description) << static_cast<int>(each.type);
    }
    // Guards the table above: if no texts were loaded, expected and actual names would both be
    // empty and the comparison would still pass.
    EXPECT_FALSE(TextHolder::Get(TextIdItem::Coin).empty());
    EXPECT_TRUE(GeneralItemModelExtensions::Any({GeneralItemModel::Create(GeneralItemType::Money, 0, 5)},
                                                GeneralItemType::Money));
    // An empty list holds no kind at all, so the answer is false.
    EXPECT_FALSE(GeneralItemModelExtensions::Any({}, GeneralItemType::Money));
}

TEST(GeneralItemModelExtensions, AnItemsIconRoleAndWeaponTypeComeFromItsKind) {
    Store<WeaponModel>(R"({"WeaponId": 4, "ModelId": 12, "WeaponType": 3})");
    Store<MountMonsterModel>(R"({"MountMonsterId": 5, "IconId": 2, "MountType": 2})");
    Store<OptionMonsterModel>(R"({"OptionMonsterId": 6, "IconId": 3, "Role": 3})");
    struct Case {
        GeneralItemType type;
        int64_t id;
        std::string asset;
        WeaponType weapon;
        OptionMonsterRole role;
    };
    // Ids and picture numbers differ on purpose: weapon 4 is drawn as model 12 and mount 5 as icon
    // 2, so using the item's id for the picture would fail. Accessory 7 and material 8 have no
    // record here and are named from their id alone. Weapon 99 has no record either, and its name
    // stays empty.
    const Case cases[] = {
        {GeneralItemType::Weapon, 4, "wep_0000012", WeaponType::Spear, OptionMonsterRole::Attacker},
        {GeneralItemType::Weapon, 99, "", WeaponType::None, OptionMonsterRole::Attacker},
        {GeneralItemType::MountMonster, 5, "m_0000002", WeaponType::Axe, OptionMonsterRole::Attacker},
        {GeneralItemType::OptionMonster, 6, "m_0000003", WeaponType::None, OptionMonsterRole::Healer},
        {GeneralItemType::Accessory, 7, "acc_0000000000007", WeaponType::None, OptionMonsterRole::Attacker},
        {GeneralItemType::Money, 0, "symbol_004", WeaponType::None, OptionMonsterRole::Attacker},
        {GeneralItemType::Material, 8, "mat_00008", WeaponType::None, OptionMonsterRole::Attacker},
        {GeneralItemType::MountMonsterEgg, 0, "egg_90000", WeaponType::None, OptionMonsterRole::Attacker},
        {GeneralItemType::Stamp, 1, "", WeaponType::None, OptionMonsterRole::Attacker},
    };
    for (const Case& each : cases) {
        const auto item = GeneralItemModel::Create(each.type, each.id, 1);
        SCOPED_TRACE(static_cast<int>(each.type));
        EXPECT_EQ(GeneralItemModelExtensions::GetAssetPathData(*item).AssetName, each.asset);
        // A mount monster answers with a weapon type as well: MountType 2 gives Axe. Kinds without
        // a weapon give None, and so does a weapon with no record.
        EXPECT_EQ(GeneralItemModelExtensions::GetWeaponType(*item), each.weapon);
        // Attacker is also the answer for kinds that have no role, so it does not tell a caller
        // that the item is an option monster.
        EXPECT_EQ(GeneralItemModelExtensions::GetOptionMonsterRole(*item), each.role);
    }
    const std::vector items{GeneralItemModel::Create(GeneralItemType::Money, 0, 5),
                            GeneralItemModel::Create(GeneralItemType::Material, 8, 1),
                            GeneralItemModel::Create(GeneralItemType::Money, 0, 7)};
    std::vector<int64_t> counts;
    // Filtering keeps the order of the list and does not merge entries of the same kind: the two
    // sums of money stay 5 and 7 instead of becoming 12.
    for (const auto& money : GeneralItemModelExtensions::Get(items, GeneralItemType::Money))
        counts.push_back(money->Count);
    EXPECT_EQ(counts, (std::vector<int64_t>{5, 7}));
    EXPECT_TRUE(std::ranges::empty(GeneralItemModelExtensions::Get(items, GeneralItemType::Gold)));
}

// Only equipment, money, experience and the three material kinds are counted: orbs, tickets and every other kind
// answer -1, so that a cost in them is never taken as held.
TEST(GeneralItemModelExtensions, PossessionCountsTheCountedKindsAndAnswersMinusOneForTheRest) {
    SignIn("me");
    Store<UserAttributeModel>(R"({"UserId": "me", "Money": 500, "CharacterExp": 40})");
    Store<CurrentGoldModel>(R"({"UserId": "me", "Gold": 300})");
    // Weapon 4 is stored four times but counts as 2: w3 is left out for its Status of 1 and f1
    // because it belongs to another user.
    Store<UserWeaponModel>(R"({"UserId": "me", "UserWeaponId": "w1", "WeaponId": 4})");
    Store<UserWeaponModel>(R"({"UserId": "me", "UserWeaponId": "w2", "WeaponId": 4})");
    Store<UserWeaponModel>(R"({"UserId": "me", "UserWeaponId": "w3", "WeaponId": 4, "Status": 1})");
    Store<UserWeaponModel>(R"({"UserId": "friend", "UserWeaponId": "f1", "WeaponId": 4})");
    Store<UserMaterialModel>(R"({"UserId": "me", "UserMaterialId": "m1", "MaterialId": 8, "Count": 7})");
    // Four tickets are really held, yet the table expects -1 for them. This tells a kind that is
    // not counted apart from one of which nothing is held.
    Store<UserUtilityTicketModel>(R"({"UserId": "me", "UserUtilityTicketId": "t1", "UtilityTicketId": 2, "Count": 4})");
    struct Case {
        GeneralItemType type;
        int64_t id;
        int64_t owned;
    };
    // A counted kind with nothing held answers 0, as weapon 5, material 9 and the upgrade material
    // do. Callers must therefore keep 0 and -1 apart.
    const Case cases[] = {
        {GeneralItemType::Weapon, 4, 2},          {GeneralItemType::Weapon, 5, 0},
        {GeneralItemType::Money, 0, 500},         {GeneralItemType::CharacterExp, 0, 40},
        {GeneralItemType::Material, 8, 7},        {GeneralItemType::Material, 9, 0},
        {GeneralItemType::UpgradeMaterial, 1, 0}, {GeneralItemType::Gold, 0, -1},
        {GeneralItemType::UtilityTicket, 2, -1},  {GeneralItemType::MountMonster, 1, -1},
        {GeneralItemType::Stamp, 1, -1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.type));
        EXPECT_EQ(GeneralItemModelExtensions::Possession(*GeneralItemModel::Create(each.type, each.id, 1)), each.owned);
    }
}

TEST(MountTypeExtension, AMountTypeIsNamedInThePlayersLanguageAndNumberedForItsIcon) {
    // Numbers and icon names come before any LoadTexts in this test, as they do not depend on the
    // language. The same type is padded to two digits on its own and to four inside the icon name.
    EXPECT_EQ(MountTypeExtension::ToFormatString(MountType::Wide), "03");
    EXPECT_EQ(MountTypeExtension::GetIconName(MountType::Wide), "icn_typ0003_001");
    EXPECT_FALSE(MountTypeExtension::IsSuperArmor(MountType::Power));
    LoadTexts(Multilingual::Language::Japanese);
    EXPECT_EQ(MountTypeExtension::GetName(MountType::HeavyMagic), "ヘビーマジック");
    EXPECT_EQ(MountTypeExtension::GetName(MountType::Power), "パワー");
    // Loading another language replaces the texts in use, so the names that follow are English.
    LoadTexts(Multilingual::Language::English);
    EXPECT_EQ(MountTypeExtension::GetName(MountType::RapidMagic), "Rapid Magic");
    // A number without a mount type gives an empty name, which matters because the value can come
    // from data as a plain number.
    EXPECT_EQ(MountTypeExtension::GetName(static_cast<MountType>(6)), "");
}

TEST(TypeNameExtensions, WeaponTypesAndElementsKeepTheirJapaneseNamesAndHaveEnglishOnes) {
    LoadTexts(Multilingual::Language::Japanese);
    // The index is the number of the weapon type. The empty entries at 0 and 6 test just below and
    // just above the named types 1 to 5.
    const std::string japaneseWeapons[]{"", "剣", "斧", "槍", "両手杖", "弓", ""};
    for (int type = 0; type <= 6; ++type)
        EXPECT_EQ(WeaponTypeExtension::GetName(static_cast<WeaponType>(type)), japaneseWeapons[type]) << type;
    // Unlike weapon types, elements have a name at 0 as well, so here the first number without one
    // is 7.
    const std::string japaneseElements[]{"無", "炎", "風", "雷", "水", "光", "闇", ""};
    for (int type = 0; type <= 7; ++type)
        EXPECT_EQ(ElementalTypeExtension::GetName(static_cast<ElementalType>(type)), japaneseElements[type]) << type;
    LoadTexts(Multilingual::Language::English);
    EXPECT_EQ(WeaponTypeExtension::GetName(WeaponType::Rod), "Staff");
    EXPECT_EQ(ElementalTypeExtension::GetName(ElementalType::Fire), "Fire");
    // The other end of the range: a negative number must give an empty name too and not reach
    // outside a table.
    EXPECT_EQ(ElementalTypeExtension::GetName(static_cast<ElementalType>(-1)), "");
}

} // namespace
} // namespace Velk
