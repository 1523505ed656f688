/*
 * Checks the sale list: which entries it holds, how taps select them, and which counts, warnings,
 * prices and tickets follow from the selection. The tests store JSON rows in the database, build a
 * SaleItemList for one kind, tap entries and read the list back, so the rows go in before the list
 * is built. A weapon list starts in single selection with its first entry chosen, while multiple
 * selection numbers its entries from 1 in the order tapped. Further tests cover the view models
 * for the bag's capacity and for choosing how many pieces of a stack to sell.
 */
#include "outgame/sale/SaleItemList.h"

#include "data/account/UserAttributeModel.h"
#include "data/boot/DataSets.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "outgame/sale/ItemSellPopScenes.h"
#include "outgame/sale/SaleItemSelect.h"
#include "outgame/sale/SaleListViewModels.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

using namespace Testing;
using Category = SaleItemList::Category;

// The JSON rows below spell this id out as "me", so a change here has to be made there too, or the
// rows belong to somebody else.
constexpr const char* ME = "me";

/// The player "me" with weapons w1..w12 of rarity 3, w2 in a party, w3 a favourite, w4 of rarity 4, and a friend's
/// weapon that a profile visit left in the registry.
struct SaleItemListTest : testing::Test {
    void SetUp() override {
        LoadTexts();
        SignIn(ME);
        Store<WeaponModel>(R"({"WeaponId": 1, "Name": "Sword", "Rarity": 3})");
        Store<WeaponModel>(R"({"WeaponId": 2, "Name": "Great Sword", "Rarity": 4})");
        // Besides the flags named above, w5 has level 3, which the level counter needs. The
        // doubled braces come out of Format as single ones, and {1} to {3} take the weapon, level
        // and favourite flag worked out for each i.
        for (int i = 1; i <= 12; ++i)
            Store<UserWeaponModel>(Format(R"({{"UserId": "me", "UserWeaponId": "w{0}", "WeaponId": {1}, "Level": {2},
                                              "IsFavorite": {3}}})",
                                          i, i == 4 ? 2 : 1, i == 5 ? 3 : 1, i == 3 ? "true" : "false"));
        Store<UserWeaponModel>(R"({"UserId": "friend", "UserWeaponId": "f1", "WeaponId": 1})");
        Store<UserPartyUnitModel>(R"({"UserId": "me", "UserPartyUnitId": "u1", "UserWeaponId": "w2"})");
    }

    // Looks an entry up by the player's own weapon id, because several weapons share one WeaponId.
    // Entries of other kinds fail the cast and are passed over. The result is null when no weapon
    // has the id, and TapEach hands it on untested, so its ids have to be in the list.
    static Ptr<ProvidableItemInfo> Find(const SaleItemList& list, std::string_view id) {
        for (const Ptr<ProvidableItemInfo>& entry : list.GetBaseList())
            if (const auto* weapon = dynamic_cast<const ProvidableWeaponInfo*>(entry.Get());
                weapon && weapon->Info()->UserWeapon->UserWeaponId == id)
                return entry;
        return nullptr;
    }
    /// Taps the weapons of those ids in turn.
    static void TapEach(SaleItemList& list, std::initializer_list<const char*> ids) {
        for (const char* id : ids)
            list.TapThumbnail(Find(list, id));
    }
    /// The weapon list in multiple selection, with the weapons of those ids tapped in turn.
    static Ptr<SaleItemList> ChosenTogether(std::initializer_list<const char*> ids) {
        const auto list = Make<SaleItemList>(GeneralItemType::Weapon, 1);
        list->SetMultipleSelection(true);
        TapEach(*list, ids);
        return list;
    }
    // Gives the numbers in the order of SelectedItems, so a result of 1, 2, 3 shows both that the
    // numbers have no gaps and that they follow that order.
    static std::vector<int32_t> Numbers(const SaleItemList& list) {
        std::vector<int32_t> numbers;
        for (const Ptr<ProvidableItemInfo>& entry : list.SelectedItems())
            numbers.push_back(entry->SelectIndex);
        return numbers;
    }
};

TEST_F(SaleItemListTest, TheListHoldsTheCurrentUsersThingsAndCountsOnlyThem) {
    // The registry holds 13 weapons at this point, 12 of "me" and one of "friend", so a list or a
    // count that ignored the owner would give 13.
    const auto list = Make<SaleItemList>(GeneralItemType::Weapon, 1);
    EXPECT_EQ(list->ItemCategory(), Category::Weapons);
    EXPECT_EQ(list->GetBaseList().size(), 12u) << "the friend's weapon is not the player's";
    EXPECT_EQ(list->GetCurrentPossessionCount(), 12) << "nor does it count against the player's bag";
    ASSERT_EQ(list->SelectedCount(), 1) << "the first weapon is selected for the preview";
    EXPECT_EQ(list->SelectedItems().front(), list->GetBaseList().front());
    EXPECT_EQ(list->SelectedItems().front()->SelectIndex, 0) << "single selection numbers nothing";
}

TEST_F(SaleItemListTest, SingleSelectionPreviewsWhatCannotBeSoldAndIgnoresASecondTap) {
    const auto list = Make<SaleItemList>(GeneralItemType::Weapon, 1);
    const Ptr<ProvidableItemInfo> favorite = Find(*list, "w3");
    int shown = 0;
    // The handler is added after the list has chosen its first entry, so it counts only what the
    // two taps raise: one for the change from w1 to w3 and none for the repeat.
    list->OnSelectItem.Add(Action<Ptr<ProvidableItemInfo>>([&](const Ptr<ProvidableItemInfo>&) { ++shown; }));
    list->TapThumbnail(favorite);
    EXPECT_EQ(list->SelectedItems(), std::vector{favorite});
    EXPECT_FALSE(list->CanSellItem()) << "a favourite is previewed, not sold";
    list->TapThumbnail(favorite);
    EXPECT_EQ(shown, 1) << "tapping the selection again raises nothing";
}

TEST_F(SaleItemListTest, MultipleSelectionNumbersWithoutGapsAndStopsAtTen) {
    const auto list = Make<SaleItemList>(GeneralItemType::Weapon, 1);
    ASSERT_TRUE(list->EnableMultipleSelect());
    list->SetMultipleSelection(true);
    EXPECT_EQ(list->SelectLimitCount(), SaleItemList::MULTIPLE_SELECT_LIMIT);
    // Five taps give four numbers, since w3 is a favourite and takes none. The list is then w1,
    // w5, w6, w7.
    TapEach(*list, {"w1", "w3", "w5", "w6", "w7"});
    EXPECT_EQ(Numbers(*list), (std::vector{1, 2, 3, 4})) << "the favourite is skipped";
    // A second tap removes w5 from the middle, and the later ones move up: w6 goes from 3 to 2 and
    // w7 from 4 to 3.
    list->TapThumbnail(Find(*list, "w5"));
    EXPECT_EQ(Numbers(*list), (std::vector{1, 2, 3}));
    EXPECT_EQ(Find(*list, "w7")->SelectIndex, 3);

    // Three are chosen, and these seven fill the limit of 10 exactly. Being in a party or of high
    // rarity does not keep w2 and w4 out, as being a favourite keeps w3 out.
    TapEach(*list, {"w2", "w4", "w5", "w8", "w9", "w10", "w11"});
    EXPECT_EQ(list->SelectedCount(), 10);
    EXPECT_TRUE(Find(*list, "w12")->IsSelectLimit()) << "the rest is marked as out of reach";
    EXPECT_FALSE(Find(*list, "w1")->IsSelectLimit());
    list->TapThumbnail(Find(*list, "w12"));
    EXPECT_EQ(list->SelectedCount(), 10) << "an eleventh is ignored";
    // This tap removes w1, which leaves nine and frees a place, so the mark on w12 has to go. It
    // also makes w1 the last entry tapped.
    list->TapThumbnail(Find(*list, "w1"));
    EXPECT_FALSE(Find(*list, "w12")->IsSelectLimit()) << "leaving the limit clears the marks";
    EXPECT_EQ(Numbers(*list), (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // The entry kept is the last one tapped even though that tap had removed it from the
    // selection: w1 comes back, not one of the nine still chosen.
    list->SetMultipleSelection(false);
    ASSERT_EQ(list->SelectedCount(), 1) << "single selection keeps the last tapped entry";
    EXPECT_EQ(list->SelectedItems().front(), Find(*list, "w1"));
}

TEST_F(SaleItemListTest, WarningsFollowTheFlagsOfWhatIsSelected) {
    // Each counter gets one weapon of its own: w2 is in a party, w4 has rarity 4 and w5 has level
    // 3. w1 raises none of them, so a counter that took in every entry would show 4.
    const auto list = ChosenTogether({"w1", "w2", "w4", "w5"});
    EXPECT_EQ(list->CountAssigned(), 1);
    EXPECT_EQ(list->CountRarityOver3(), 1);
    EXPECT_EQ(list->CountLevelOver1(), 1);
    EXPECT_EQ(list->GetSaleAlertMessages(),
              (std::vector<std::string>{"Weapon: one that you chose is in a party. Sell them anyway?",
                                        "Weapon: one that you chose is of high rarity. Sell them anyway?"}))
        << "a level above 1 is counted but not warned of";
    // What remains is w1 and w5. The level counter still has w5 to count, so the empty result
    // shows that a level above 1 gives no warning by itself.
    list->TapThumbnail(Find(*list, "w2"));
    list->TapThumbnail(Find(*list, "w4"));
    EXPECT_TRUE(list->GetSaleAlertMessages().empty());

    list->SetMultipleSelection(false);
    // Single selection asks one question about one thing and names it, while the messages for
    // several name only the kind. w2 and w4 have one reason each, so the order of reasons plays no
    // part here.
    list->TapThumbnail(Find(*list, "w2"));
    EXPECT_EQ(list->GetSingleSaleAlertMessage(), "Sword is in a party. Sell it anyway?");
    list->TapThumbnail(Find(*list, "w4"));
    EXPECT_EQ(list->GetSingleSaleAlertMessage(), "Great Sword is of high rarity. Sell it anyway?");
    list->TapThumbnail(Find(*list, "w1"));
    EXPECT_EQ(list->GetSingleSaleAlertMessage(), std::nullopt);
}

TEST_F(SaleItemListTest, AMountMonsterWarnsOfItsNicknameFirstAndOfItsGeneration) {
    Store<MountMonsterModel>(R"({"MountMonsterId": 8, "Name": "Drake", "Grade": 3, "Price": 120})");
    Store<UserMountMonsterModel>(R"({"UserId": "me", "UserMountMonsterId": "m1", "MountMonsterId": 8,
                                     "Name": "Sparky"})");
    Store<UserMountMonsterModel>(R"({"UserId": "me", "UserMountMonsterId": "m2", "MountMonsterId": 8})");
    // With this unit m1 has all three reasons for a warning: a nickname, a place in a party and a
    // grade above 1. m2 has only the grade, which it shares with m1 through their common
    // MountMonsterId.
    Store<UserPartyUnitModel>(R"({"UserId": "me", "UserPartyUnitId": "u2", "UserMountMonsterId": "m1"})");
    const auto list = Make<SaleItemList>(GeneralItemType::MountMonster, 1);
    ASSERT_EQ(list->GetBaseList().size(), 2u);
    // Only the first reason is told when one mount is sold, so the nickname hides the party and
    // the generation. The text uses the nickname as the name, and m2, which has none, falls back
    // to "Drake".
    list->TapThumbnail(list->GetBaseList()[0]);
    EXPECT_EQ(list->GetSingleSaleAlertMessage(), "Sparky has a nickname. Release it anyway?");
    list->TapThumbnail(list->GetBaseList()[1]);
    EXPECT_EQ(list->GetSingleSaleAlertMessage(), "Drake is of generation 3. Release it anyway?");
    EXPECT_EQ(list->GetTotalPrice(), 120);

    // The switch drops m2, and the tap chooses m1 alone. Its three reasons now all appear, because
    // the warning for several lists every reason found and not just the first.
    list->SetMultipleSelection(true);
    list->TapThumbnail(list->GetBaseList()[0]);
    EXPECT_EQ(list->GetSaleAlertMessages(),
              (std::vector<std::string>{"Mount: one that you chose has a nickname. Release them anyway?",
                                        "Mount: one that you chose is in a party. Release them anyway?",
                                        "Mount: one that you chose is of a later generation. Release them anyway?"}));
}

TEST_F(SaleItemListTest, DiscardingLimitBreakMaterialsEarnsTheRateRowsTicketsForWholeStacks) {
    // This is the only rate row, so a material earns tickets only if it has type 1 and rarity 3.
    // Moon differs from it in rarity and Blade in type.
    Database::I().SetLimitBreakMaterialTradeRates(
        {Record<LimitBreakMaterialTradeRateInfoModel>(R"({"Type": 1, "Rarity": 3, "Item": {"Type": 21, "Id": 102,
                                                           "Count": 5}})")});
    Store<LimitBreakMaterialModel>(R"({"LimitBreakMaterialId": 1, "Name": "Star", "Type": 1, "Rarity": 3})");
    Store<LimitBreakMaterialModel>(R"({"LimitBreakMaterialId": 2, "Name": "Moon", "Type": 1, "Rarity": 4})");
    Store<LimitBreakMaterialModel>(R"({"LimitBreakMaterialId": 3, "Name": "Blade", "Type": 2, "Rarity": 3})");
    const struct {
        const char* id;
        int64_t material;
        int32_t count;
    } stacks[] = {{"l1", 1, 3}, {"l2", 1, 2}, {"l3", 2, 4}, {"l4", 3, 6}};
    for (const auto& stack : stacks)
        Store<UserLimitBreakMaterialModel>(Format(
            R"({{"UserId": "me", "UserLimitBreakMaterialId": "{0}", "LimitBreakMaterialId": {1}, "Count": {2}}})",
            stack.id, stack.material, stack.count));
    const auto list = Make<SaleItemList>(GeneralItemType::LimitBreakMaterial, 1);
    list->SetMultipleSelection(true);
    for (const Ptr<ProvidableItemInfo>& entry : list->GetBaseList())
        list->TapThumbnail(entry);
    EXPECT_EQ(list->GetEarnTradeTicketCount(102), 25) << "3 and 2 of the row's rarity and kind, 5 each";
    EXPECT_EQ(list->GetTotalPrice(), 0);
    // Moon has rarity 4, which would bring a warning for a weapon. A discard of limit-break
    // materials gives none.
    EXPECT_TRUE(list->GetSaleAlertMessages().empty());
    EXPECT_EQ(list->GetEarnTradeTicketCount(103), 0) << "no rate row";
    // The request for a discard carries the full count of the stack, with no step in which the
    // player picks a number.
    EXPECT_EQ(list->SelectedItems().front()->GetUserGeneralItemModel()->Count, 3) << "a discard takes the stack";
}

// One entry of each kind with its flags, chosen alone: the counters it moves, the warning before selling it alone and
// the warnings before selling it among others, in the order of the list's table.
TEST_F(SaleItemListTest, EachKindCountsItsFlagsAndWarnsInItsOwnOrder) {
    Store<AccessoryModel>(R"({"AccessoryId": 1, "Name": "Charm", "Rarity": 4})");
    Store<OptionMonsterModel>(R"({"OptionMonsterId": 1, "Name": "Imp", "Rarity": 1})");
    Store<MountMonsterModel>(R"({"MountMonsterId": 1, "Name": "Colt", "Grade": 1})");
    Store<MountMonsterModel>(R"({"MountMonsterId": 2, "Name": "Drake", "Grade": 2})");
    Store<MaterialModel>(R"({"MaterialId": 1, "Name": "Ore", "Rarity": 4})");
    Store<LimitBreakMaterialModel>(R"({"LimitBreakMaterialId": 1, "Name": "Crest", "Type": 1, "Rarity": 4})");
    using enum TextIdSystem;
    // The table's rows and the value built from the list further down fill these fields by
    // position, so a new or moved field has to change in all of them at once. The defaulted
    // comparison covers each field without a list to maintain.
    struct Counts {
        int32_t assigned, levelOver1, limitBreaked, rarityOver3, gradeOver1, trained, nickname;
        bool operator==(const Counts&) const = default;
    };
    struct Case {
        const char* what;
        GeneralItemType type;
        std::vector<std::string> records; // user record, then a party unit
        Counts counts;
        // At most one text, the first reason that applies when the entry is sold alone. Empty
        // means that it sells without a question.
        std::optional<TextIdSystem> single;
        // The texts when it is sold among others, one for each reason, in the order in which the
        // list has to give them.
        std::vector<TextIdSystem> multiple;
    };
    // Kinds treat the same flag differently. A limit-broken weapon is counted without a warning,
    // while a limit-broken companion warns both ways; a rare material warns only among others. The
    // accessory has level 2 as well, which moves its counter but adds no text to the two for party
    // and rarity.
    const Case cases[] = {
        {"a limit-broken weapon is counted, not warned of",
         GeneralItemType::Weapon,
         {R"({"UserId": "me", "UserWeaponId": "x1", "WeaponId": 1, "LimitBreakStep": 1})"},
         {0, 0, 1, 0, 0, 0, 0},
         std::nullopt,
         {}},
        {"an accessory worn second in a unit, of high rarity",
         GeneralItemType::Accessory,
         {R"({"UserId": "me", "UserAccessoryId": "a1", "AccessoryId": 1, "Level": 2})",
          R"({"UserId": "me", "UserPartyUnitId": "ua", "UserAccessory2Id": "a1"})"},
         {1, 1, 0, 1, 0, 0, 0},
         SellPartyItems,
         {SelectItems1, SelectItems2}},
        {"a companion on the right, limit-broken",
         GeneralItemType::OptionMonster,
         {R"({"UserId": "me", "UserOptionMonsterId": "o1", "OptionMonsterId": 1, "LimitBreakStep": 2})",
          R"({"UserId": "me", "UserPartyUnitId": "uo", "RightUserOptionMonsterId": "o1"})"},
         {1, 0, 1, 0, 0, 0, 0},
         SellPartyItems2,
         {SelectMiniMon1, SelectMiniMon2}},
        {"a companion limit-broken only",
         GeneralItemType::OptionMonster,
         {R"({"UserId": "me", "UserOptionMonsterId": "o2", "OptionMonsterId": 1, "LimitBreakStep": 1})"},
         {0, 0, 1, 0, 0, 0, 0},
         SaleAlertLevelOver1,
         {SelectMiniMon2}},
        {"a mount trained only",
         GeneralItemType::MountMonster,
         {R"({"UserId": "me", "UserMountMonsterId": "m1", "MountMonsterId": 1, "SpExp": 3})"},
         {0, 0, 0, 0, 0, 1, 0},
         SaleAlertTrained,
         {SelectMouMon3}},
        {"a trained mount of a later generation in a party",
         GeneralItemType::MountMonster,
         {R"({"UserId": "me", "UserMountMonsterId": "m2", "MountMonsterId": 2, "ElementalPointExp": 1})",
          R"({"UserId": "me", "UserPartyUnitId": "um", "UserMountMonsterId": "m2"})"},
         {1, 0, 0, 0, 1, 1, 0},
         SellPartyItems2,
         {SelectMouMon2, SelectMouMon3, SelectMouMon4}},
        {"a rare material",
         GeneralItemType::Material,
         {R"({"UserId": "me", "UserMaterialId": "s1", "MaterialId": 1, "Count": 5})"},
         {0, 0, 0, 1, 0, 0, 0},
         std::nullopt,
         {SelectMaterials1}},
        {"a rare limit-break material is counted, never warned of",
         GeneralItemType::LimitBreakMaterial,
         {R"({"UserId": "me", "UserLimitBreakMaterialId": "l1", "LimitBreakMaterialId": 1, "Count": 2})"},
         {0, 0, 0, 1, 0, 0, 0},
         std::nullopt,
         {}},
    };
    for (const Case& test : cases) {
        // SetUp filled these two tables with its twelve weapons and the unit that holds w2.
        // Emptying them leaves the weapon case with x1 alone, and no unit of an earlier case stays
        // behind to mark an entry as assigned.
        Database::I().UserPartyUnits().Clear();
        Database::I().UserWeapons().Clear();
        for (const std::string& record : test.records) {
            // A unit's row also names the thing it holds, such as UserAccessory2Id, so the unit is
            // recognised by its own id first. Tested after the kinds, it would be stored as an
            // accessory or a mount.
            if (record.find("UserPartyUnitId") != std::string::npos)
                Store<UserPartyUnitModel>(record);
            else if (test.type == GeneralItemType::Weapon)
                Store<UserWeaponModel>(record);
            else if (test.type == GeneralItemType::Accessory)
                Store<UserAccessoryModel>(record);
            else if (test.type == GeneralItemType::OptionMonster)
                Store<UserOptionMonsterModel>(record);
            else if (test.type == GeneralItemType::MountMonster)
                Store<UserMountMonsterModel>(record);
            else if (test.type == GeneralItemType::Material)
                Store<UserMaterialModel>(record);
            else
                Store<UserLimitBreakMaterialModel>(record);
        }
        const auto list = Make<SaleItemList>(test.type, 1);
        // The next step reads the last entry, which an empty list does not have, so the test has
        // to stop here.
        ASSERT_FALSE(list->GetBaseList().empty()) << test.what;
        // The last one stored is the case's own.
        list->TapThumbnail(list->GetBaseList().back());
        ASSERT_EQ(list->SelectedCount(), 1) << test.what;
        const Counts counts{list->CountAssigned(),    list->CountLevelOver1(), list->CountLimitBreaked(),
                            list->CountRarityOver3(), list->CountGradeOver1(), list->CountTrained(),
                            list->CountHasNickname()};
        EXPECT_TRUE(counts == test.counts) << test.what;
        const std::string name = list->SelectedItems().front()->Name();
        // The expected text is built from its id and the entry's name, so the case checks which
        // text is chosen and what fills it, whatever the wording. The texts for several take the
        // name of the kind instead.
        const std::optional<std::string> single =
            test.single ? std::optional(Format(TextHolder::SystemTxt(*test.single), name)) : std::nullopt;
        EXPECT_EQ(list->GetSingleSaleAlertMessage(), single) << test.what;
        std::vector<std::string> multiple;
        for (const TextIdSystem id : test.multiple)
            multiple.push_back(Format(TextHolder::SystemTxt(id), list->GetSelectTypeString()));
        EXPECT_EQ(list->GetSaleAlertMessages(), multiple) << test.what;
        // A tap on the entry already selected does nothing in single selection, so the reset still
        // has a selection to clear.
        list->TapThumbnail(list->GetBaseList().back());
        list->ResetSelect();
        EXPECT_TRUE(list->GetSaleAlertMessages().empty()) << test.what << ": a reset zeroes the counters";
    }
}

// A sort hands the list back in a new order: what was selected stays selected, numbered in the order shown; with
// nothing selected the first shown is previewed, and an empty list empties the preview.
TEST_F(SaleItemListTest, ASortKeepsTheSelectionNumberedInTheOrderShown) {
    const auto list = Make<SaleItemList>(GeneralItemType::Weapon, 1);
    int sorted = 0;
    std::vector<Ptr<ProvidableItemInfo>> previewed;
    list->OnSortCollection.Add(Action<>([&] { ++sorted; }));
    list->OnSelectItem.Add(
        Action<Ptr<ProvidableItemInfo>>([&](const Ptr<ProvidableItemInfo>& entry) { previewed.push_back(entry); }));
    list->SetMultipleSelection(true);
    // The three get 1, 2, 3 in the order tapped. Reversed, the list shows w5 before w2 before w1,
    // so the same three have to be numbered anew: w5 becomes 1 and w1 becomes 3.
    TapEach(*list, {"w1", "w2", "w5"});
    std::vector<Ptr<ProvidableItemInfo>> reversed = list->GetBaseList();
    std::ranges::reverse(reversed);
    list->UpdateCollection(reversed, nullptr);
    EXPECT_EQ(list->GetList(), reversed);
    EXPECT_EQ(sorted, 1);
    EXPECT_EQ(Find(*list, "w5")->SelectIndex, 1);
    EXPECT_EQ(Find(*list, "w2")->SelectIndex, 2);
    EXPECT_EQ(Find(*list, "w1")->SelectIndex, 3);
    // Of the three only w2 is in a party. A rebuild that added to the old counters instead of
    // starting from zero would give 2.
    EXPECT_EQ(list->CountAssigned(), 1) << "the counters follow the rebuilt selection";

    // Leaving multiple selection would keep w5, the last one tapped, so the reset is needed to
    // reach a list with nothing selected.
    list->SetMultipleSelection(false);
    list->ResetSelect();
    previewed.clear();
    list->UpdateCollection(reversed, nullptr);
    ASSERT_EQ(list->SelectedCount(), 1);
    EXPECT_EQ(list->SelectedItems().front(), reversed.front()) << "the first shown is previewed";

    // The master row alone gives no entry, since the list holds what the player owns and "me" owns
    // no mount here.
    Store<MountMonsterModel>(R"({"MountMonsterId": 8, "Name": "Drake"})");
    const auto empty = Make<SaleItemList>(GeneralItemType::MountMonster, 1);
    bool emptied = false;
    // The handler notes a null entry. That is how a preview learns that there is nothing to show,
    // so whoever listens to OnSelectItem has to expect null.
    empty->OnSelectItem.Add(
        Action<Ptr<ProvidableItemInfo>>([&](const Ptr<ProvidableItemInfo>& entry) { emptied = !entry; }));
    EXPECT_TRUE(empty->GetList().empty());
    empty->UpdateCollection({}, nullptr);
    EXPECT_TRUE(emptied) << "an empty list empties the preview";
    EXPECT_FALSE(empty->HasSelectedItem());
}

// The list counts the bag before filtering against its capacity, strictly: a full bag is not over. The weapons held
// count against the player's own limit; a material list counts no possession and sells one stack at a time.
TEST_F(SaleItemListTest, TheListCountsTheBagAgainstItsCapacity) {
    // Two limits are kept apart here: the capacity of the kind, 12 for weapons and 99 for
    // materials, and the player's own limit of 100 weapons. Different numbers show which one each
    // getter reads.
    Database::I().UpdateItemCapacities(
        Record<BootMasterDataSetModel>(R"({"ItemCapacities": [{"Type": 1, "Max": 12}, {"Type": 10, "Max": 99}]})"));
    UserManager::I()->My()->Attribute()->MaxWeaponNum = 100;
    const auto full = Make<SaleItemListViewModel>();
    full->Setup(Make<SaleItemList>(GeneralItemType::Weapon, 1));
    EXPECT_EQ(full->ListItemCount(), 12);
    EXPECT_EQ(full->ListItemCapacity(), 12);
    EXPECT_FALSE(full->IsCapacityOver()) << "a full bag is not over";
    EXPECT_EQ(full->CurrentPossession(), 12);
    EXPECT_EQ(full->MaxPossession(), 100);
    EXPECT_TRUE(full->IsActiveMultipleSelectButton());
    full->SwitchMultipleSelection();
    EXPECT_TRUE(full->IsMultipleSelection());
    EXPECT_FALSE(full->IsActiveMultipleSelectButton()) << "in multiple selection the switch is hidden";

    // The thirteenth weapon makes it 13 against 12, the first count that is over, although the
    // player's own limit of 100 is still far away.
    Store<UserWeaponModel>(R"({"UserId": "me", "UserWeaponId": "w13", "WeaponId": 1})");
    const auto over = Make<SaleItemListViewModel>();
    over->Setup(Make<SaleItemList>(GeneralItemType::Weapon, 1));
    EXPECT_TRUE(over->IsCapacityOver());

    Store<MaterialModel>(R"({"MaterialId": 1, "Name": "Herb", "Rarity": 1})");
    Store<UserMaterialModel>(R"({"UserId": "me", "UserMaterialId": "s1", "MaterialId": 1, "Count": 5})");
    const auto materials = Make<SaleItemListViewModel>();
    materials->Setup(Make<SaleItemList>(GeneralItemType::Material, 1));
    // Both possession figures are 0 for a kind without a limit of its own, while the capacity of
    // the list still applies.
    EXPECT_EQ(materials->CurrentPossession(), 0);
    EXPECT_EQ(materials->MaxPossession(), 0);
    EXPECT_EQ(materials->ListItemCapacity(), 99);
    EXPECT_FALSE(materials->IsActiveMultipleSelectButton()) << "materials sell one stack at a time";

    const auto discards = Make<SaleItemListViewModel>();
    discards->Setup(Make<SaleItemList>(GeneralItemType::LimitBreakMaterial, 1));
    // The boot row above names no capacity for this kind, and -1 tells that apart from a capacity
    // of 0.
    EXPECT_EQ(discards->ListItemCapacity(), -1) << "no capacity for limit-break materials";
    EXPECT_TRUE(discards->IsDiscard());
}

TEST_F(SaleItemListTest, TheCharacterListSelectsNothing) {
    const auto list = Make<SaleItemList>(GeneralItemType::PlayableCharacter, 1);
    // A limit of 0 leaves no room for a selection, not even for the first entry that a weapon list
    // chooses for its preview.
    EXPECT_EQ(list->SelectLimitCount(), 0);
    EXPECT_FALSE(list->HasSelectedItem());
}

/// A stack of ten, priced 20.
struct SaleStackableItemTest : testing::Test {
    void SetUp() override {
        SignIn(ME);
        Store<MaterialModel>(R"({"MaterialId": 1, "Name": "Herb", "Price": 20})");
    }
    // Builds the pop-up's view model over a stack of the given size, with one piece chosen and
    // 1000 as the money held. The model is kept in the fixture because the tests also ask it for
    // the request that a sale would send.
    Ptr<SaleStackableItemPopViewModel> Open(int32_t count) {
        const auto material =
            Record<UserMaterialModel>(Format(R"({{"UserId": "me", "MaterialId": 1, "Count": {0}}})", count));
        model = SaleStackableItem::Create(Make<ProvidableMaterialInfo>(material, std::nullopt));
        model->SetSelectCount(1);
        const auto viewModel = Make<SaleStackableItemPopViewModel>();
        viewModel->Setup(model, 1000);
        return viewModel;
    }
    Ptr<SaleStackableItem> model;
};

TEST_F(SaleStackableItemTest, TheSliderPicksTheNearestCountHalvesToEven) {
    const auto viewModel = Open(10);
    const struct {
        float slider;
        int32_t count;
    } cases[] = {{0.0f, 1}, {0.5f, 5}, {0.55f, 6}, {1.0f, 10}, {0.1f, 2}};
    for (const auto& c : cases) {
        viewModel->SetSlider(c.slider);
        EXPECT_EQ(viewModel->CurrentSaleCount(), c.count) << c.slider;
    }
    // Back at 1, two steps give 3. The money becomes 1000 + 3 * 20 = 1060, and the slider follows
    // the count the other way round, as (3 - 1) / (10 - 1).
    viewModel->SetSlider(0.0f);
    viewModel->Increment();
    viewModel->Increment();
    EXPECT_EQ(viewModel->CurrentSaleCount(), 3);
    EXPECT_EQ(viewModel->Money()->From(), 1000);
    EXPECT_EQ(viewModel->Money()->To(), 1060);
    EXPECT_FLOAT_EQ(viewModel->Slider(), 2.0f / 9.0f);
    EXPECT_EQ(model->CreateSellApi()->Param->UserGeneralItems.at(0)->Count, 3);
    viewModel->ClickMax();
    EXPECT_EQ(viewModel->CurrentSaleCount(), 10);
    // At the full stack the button is off, and a call that comes all the same has to leave the
    // count at 10, so the model never offers more than is held.
    EXPECT_FALSE(viewModel->EnableIncrement());
    viewModel->Increment();
    EXPECT_EQ(viewModel->CurrentSaleCount(), 10);
}

TEST_F(SaleStackableItemTest, AStackOfOneHasNothingToChoose) {
    const auto viewModel = Open(1);
    // With one piece the range of the slider, count - 1, is 0. The position has to be given as 0
    // without dividing by it, since 0 / 0 is not a number.
    EXPECT_EQ(viewModel->Slider(), 0.0f);
    EXPECT_FALSE(viewModel->EnableDecrement());
    EXPECT_FALSE(viewModel->EnableIncrement());
    viewModel->ClickMax();
    viewModel->Decrement();
    EXPECT_EQ(viewModel->CurrentSaleCount(), 1);
}

TEST_F(SaleStackableItemTest, AStackWithoutACountFrameIsNotSoldByCount) {
    const auto material = Record<UserLimitBreakMaterialModel>(R"({"UserId": "me", "Count": 4})");
    // Create answers with a null pointer for a kind that is not sold by count, so a caller has to
    // test the result before opening the pop-up.
    EXPECT_FALSE(SaleStackableItem::Create(Make<ProvidableLimitBreakMaterialInfo>(material)));
}

// A kind or a category that the client does not know lists nothing, warns of nothing, counts nothing and is named as
// an item, whatever its number.
TEST_F(SaleItemListTest, AnUnknownKindListsAndCountsNothing) {
    // The two numbers lie on either side of the known kinds, so neither a check for negative
    // values nor one for large values is enough alone.
    for (const int32_t unknown : {-1, 99}) {
        const auto list = Make<SaleItemList>(static_cast<GeneralItemType>(unknown), 1);
        EXPECT_TRUE(list->GetBaseList().empty()) << unknown;
        EXPECT_EQ(list->GetCurrentPossessionCount(), 0) << unknown;
        EXPECT_TRUE(list->GetSaleAlertMessages().empty()) << unknown;
        EXPECT_FALSE(list->GetSingleSaleAlertMessage()) << unknown;
        EXPECT_EQ(SaleItemSelect(static_cast<GeneralItemType>(unknown), 1, false).GetSelectTypeString(),
                  TextHolder::CommonTxt(TextIdCommon::Item));

        // Here the list starts as a valid one with twelve weapons and only its category becomes
        // unknown. It has to end up empty, not go on showing the weapons of the category before.
        const auto weapons = Make<SaleItemList>(GeneralItemType::Weapon, 1);
        weapons->SwitchCategory(static_cast<Category>(unknown));
        EXPECT_TRUE(weapons->GetList().empty()) << unknown;
        EXPECT_TRUE(weapons->GetSaleAlertMessages().empty()) << unknown;
        EXPECT_EQ(weapons->GetSelectTypeString(), TextHolder::CommonTxt(TextIdCommon::Item)) << unknown;
    }
}

} // namespace
} // namespace Velk
