/*
 * Checks the view models behind upgrading and swapping farm buildings, using records that each
 * test puts in the store as JSON. In the upgrade tests a stored building and a coin amount go into
 * Setup, and price, shortage, levels and parameter slots are read back from the same view. Slot
 * choice and the pairing of old and new effects are also tested through static functions, which
 * need no stored records. The last test follows a tap from the sorted list to the detail and on to
 * the submit callback.
 */
#include "outgame/farm/buildings/FarmBuildingViewModels.h"

#include "data/account/UserAttributeModel.h"
#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/items/MaterialRecords.h"
#include "outgame/farm/FarmAssignedStatus.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Gear 1 has three levels: level 2 trains HP 40 → 80 and fire 0 → 10, and costs 5000 coins and two of material 7;
/// level 3 costs coins alone. The player holds two of material 7.
struct FarmBuildingUpgradeTest : ::testing::Test {
    FarmBuildingUpgradeTest() {
        LoadTexts();
        SignIn("me");
        Store<FarmBuildingModel>(R"({"FarmBuildingId": 1, "Name": "Post", "MaxLevel": 3})");
        Store<FarmBuildingUpgradeModel>(R"({"FarmBuildingUpgradeId": 1, "FarmBuildingId": 1, "Level": 1,
            "Effects": [{"Type": 2, "Value": 40}]})");
        // The cost of an upgrade sits on the record of the level it leads to: a building at level
        // 1 reads its price of 5000 from this level 2 record, so level 1 needs no source items.
        Store<FarmBuildingUpgradeModel>(R"({"FarmBuildingUpgradeId": 2, "FarmBuildingId": 1, "Level": 2,
            "Effects": [{"Type": 2, "Value": 80}, {"Type": 7, "Value": 10, "TargetValue": 1}],
            "UpgradeSourceItems": [{"Type": 4, "Id": 0, "Count": 5000}, {"Type": 10, "Id": 7, "Count": 2}]})");
        Store<FarmBuildingUpgradeModel>(R"({"FarmBuildingUpgradeId": 3, "FarmBuildingId": 1, "Level": 3,
            "Effects": [{"Type": 2, "Value": 120}, {"Type": 7, "Value": 20, "TargetValue": 1}],
            "UpgradeSourceItems": [{"Type": 4, "Id": 0, "Count": 9000}]})");
        // The user id matches the SignIn above, so this counts as the signed-in player's holding.
        // Two is exactly what level 2 takes.
        Store<UserMaterialModel>(R"({"UserId": "me", "UserMaterialId": "mat7", "MaterialId": 7, "Count": 2})");
    }

    // Each call stores the building under the same id "g", so a later call changes the level of
    // one building instead of adding another.
    Ptr<UserFarmBuildingModel> Building(int level) {
        return Store<UserFarmBuildingModel>(R"({"UserFarmBuildingId": "g", "FarmBuildingId": 1, "Level": )" +
                                            std::to_string(level) + R"(, "IsAssigned": true})");
    }

    // One view serves several Setup calls within a test, so values left over from an earlier Setup
    // would show up as failures.
    Ptr<FarmBuildingUpgradeViewModel> view = Make<FarmBuildingUpgradeViewModel>();
};

// IsShortage speaks for the coins alone, while CanUpgrade needs coins and materials. The third
// case separates them: 5000 coins with one material gives no shortage, yet no upgrade either.
TEST_F(FarmBuildingUpgradeTest, ThePriceExactlyAllowsTheUpgradeAndOneCoinLessShowsTheShortage) {
    const struct {
        int money;
        int materials;
        bool shortage;
        bool canUpgrade;
    } cases[] = {
        {5000, 2, false, true},
        {4999, 2, true, false},
        {5000, 1, false, false},
    };
    for (const auto& [money, materials, shortage, canUpgrade] : cases) {
        // Stored again under the fixture's id before Setup, so the view meets this case's count.
        Store<UserMaterialModel>(R"({"UserId": "me", "UserMaterialId": "mat7", "MaterialId": 7, "Count": )" +
                                 std::to_string(materials) + "}");
        view->Setup(Building(1), money);
        EXPECT_EQ(view->RequireMoney(), 5000);
        EXPECT_EQ(view->IsShortage(), shortage) << money << " coins, " << materials << " materials";
        EXPECT_EQ(view->CanUpgrade(), canUpgrade) << money << " coins, " << materials << " materials";
        ASSERT_EQ(view->ThumbnailCount(), 1) << "the material alone, not the coins";
        EXPECT_EQ(view->Thumbnails()[0]->RequireAmount(), 2) << "what the upgrade takes, beside what is held";
        // A missing material is flagged on its own thumbnail: with one held of two it reads true,
        // while the view's own flag stays false.
        EXPECT_EQ(view->Thumbnails()[0]->IsShortage(), materials < 2);
        EXPECT_EQ(view->Thumbnails()[0]->Thumbnail()->AdditionalInfo()->Text(), std::to_string(materials));
    }
}

TEST_F(FarmBuildingUpgradeTest, ShowsTheLevelsAndEachValueBeforeAndAfterInItsSlot) {
    view->Setup(Building(1), 5000);
    EXPECT_EQ(view->CurrentLevel(), 1);
    EXPECT_EQ(view->NextLevel(), 2);
    EXPECT_FALSE(view->IsMaxLevel());
    EXPECT_EQ(view->ParamCount(), 2);
    ASSERT_TRUE(view->Param(0));
    EXPECT_EQ(view->Param(0)->PrevValue(), 40);
    EXPECT_EQ(view->Param(0)->NextValue(), 80);
    ASSERT_TRUE(view->Param(5)) << "fire";
    // Level 1 has no fire effect, so the side before reads 0 and the slot is still filled, because
    // the level after has one.
    EXPECT_EQ(view->Param(5)->PrevValue(), 0);
    EXPECT_EQ(view->Param(5)->NextValue(), 10);
    for (const int empty : {1, 2, 3, 4, 6, 7, 8, 9, 10})
        EXPECT_FALSE(view->Param(empty)) << empty;

    // Coins alone: no thumbnails, and money decides.
    view->Setup(Building(2), 9000);
    // The step from level 2 to 3 lists only coins, and 9000 is its exact price, so one coin less
    // is enough to refuse it.
    EXPECT_EQ(view->ThumbnailCount(), 0);
    EXPECT_TRUE(view->CanUpgrade());
    view->Setup(Building(2), 8999);
    EXPECT_FALSE(view->CanUpgrade());
}

// Level 3 equals MaxLevel and no fourth level is stored, so the side after repeats 120. The
// million coins rule out money as the reason for the refusal.
TEST_F(FarmBuildingUpgradeTest, AtTheTopLevelShowsItsValuesOnBothSidesAndCannotUpgrade) {
    view->Setup(Building(3), 1000000);
    EXPECT_TRUE(view->IsMaxLevel());
    EXPECT_FALSE(view->CanUpgrade());
    EXPECT_EQ(view->CurrentLevel(), 3);
    EXPECT_EQ(view->ParamCount(), 2);
    ASSERT_TRUE(view->Param(0));
    EXPECT_EQ(view->Param(0)->PrevValue(), 120);
    EXPECT_EQ(view->Param(0)->NextValue(), 120);
}

TEST(FarmBuildingUpgradeDiff, PutsEachEffectInItsSlotAndMatchesElementsByTypeAlone) {
    const auto effect = [](FarmEffectType type, int value, int target = 0) {
        const auto made = Make<FarmEffectModel>();
        made->Type = type;
        made->Value = value;
        made->TargetValue = target;
        return made;
    };
    // An element's slot is its target plus 4: target 1 gives 5 and target 6 gives 10. Target 9 and
    // Love have no slot of their own and fall back to 0, which HP also uses, so slot 0 alone does
    // not prove an HP effect.
    const struct {
        Ptr<FarmEffectModel> effect;
        int slot;
    } slots[] = {
        {effect(FarmEffectType::ExpHP, 1), 0},
        {effect(FarmEffectType::ExpSP, 1), 1},
        {effect(FarmEffectType::ExpAttack, 1), 2},
        {effect(FarmEffectType::ExpPhysicalDefense, 1), 3},
        {effect(FarmEffectType::ExpMagicalDefense, 1), 4},
        {effect(FarmEffectType::ExpElement, 1, 1), 5},
        {effect(FarmEffectType::ExpElement, 1, 6), 10},
        {effect(FarmEffectType::ExpElement, 1, 9), 0},
        {effect(FarmEffectType::Love, 1), 0},
    };
    for (const auto& [made, slot] : slots)
        EXPECT_EQ(FarmBuildingUpgradeViewModel::SlotOf(*made), slot) << static_cast<int>(made->Type);

    // The water effect before is matched to the fire effect after: the type alone is compared.
    const auto diff = FarmBuildingUpgradeViewModel::UpgradeDiff({effect(FarmEffectType::ExpElement, 7, 4)},
                                                                {effect(FarmEffectType::ExpElement, 12, 1)});
    // The pair lands in the slot of the effect after, target 1 and so slot 5. The effect before,
    // with target 4, would have slot 8, which stays empty.
    ASSERT_TRUE(diff[5]);
    EXPECT_EQ(diff[5]->PrevValue(), 7);
    EXPECT_EQ(diff[5]->NextValue(), 12);
    EXPECT_FALSE(diff[8]);
}

/// Two copies of gear 2 at levels 3 and 2 and one of gear 1, all stored, and gear 1 at level 1 standing.
TEST(FarmChangeBuildingViewModel, ListsTheStoredByKindAndLevelFirstAndSelectsTheTappedOne) {
    Store<FarmBuildingModel>(R"({"FarmBuildingId": 1, "Name": "Post", "MaxLevel": 3})");
    Store<FarmBuildingModel>(R"({"FarmBuildingId": 2, "Name": "Rock", "MaxLevel": 3})");
    // Every building here gets its own id, so all four records exist side by side.
    const auto gear = [](const std::string& id, int kind, int level, bool assigned) {
        return Store<UserFarmBuildingModel>(R"({"UserFarmBuildingId": ")" + id + R"(", "FarmBuildingId": )" +
                                            std::to_string(kind) + R"(, "Level": )" + std::to_string(level) +
                                            R"(, "IsAssigned": )" + (assigned ? "true" : "false") + "}");
    };
    const auto standing = gear("standing", 1, 1, true);
    const auto rock3 = gear("rock3", 2, 3, false);
    const auto rock2 = gear("rock2", 2, 2, false);
    const auto post = gear("post", 1, 2, false);
    const auto view = Make<FarmChangeBuildingViewModel>();
    // The input order differs from the expected one, so a view that kept it would fail. The second
    // argument of Setup names the building that starts out selected.
    view->Setup({Make<FarmAssignBuilding>(standing, true), Make<FarmAssignBuilding>(rock3, false),
                 Make<FarmAssignBuilding>(rock2, false), Make<FarmAssignBuilding>(post, false)},
                standing);
    ASSERT_EQ(view->Count(), 4);
    std::vector<Ptr<Object>> order;
    for (int i = 0; i < view->Thumbnails().Count(); ++i)
        order.push_back(view->Thumbnails()[i]->Model);
    // Kind 1 comes before kind 2, and within kind 2 level 2 comes before level 3. By kind and
    // level the standing building would be first, so its place at the end shows that standing
    // outweighs both.
    EXPECT_EQ(order, (std::vector<Ptr<Object>>{post, rock2, rock3, standing})) << "the standing one last";
    EXPECT_TRUE(view->Thumbnails()[3]->IsSelect()) << "the current building";
    EXPECT_EQ(view->Thumbnails()[3]->AssignedBadgeType().As<ThumbnailBadgeType>(), ThumbnailBadgeType::Using);
    EXPECT_EQ(view->Detail()->Model(), standing);
    EXPECT_FALSE(view->CanAssign()) << "it stands already";

    // Index 1 is rock2 in the sorted list. The tap has to clear the old selection at index 3 as
    // well as set the new one, and the detail has to follow.
    view->TapItemEvent(view->Thumbnails()[1]);
    EXPECT_FALSE(view->Thumbnails()[3]->IsSelect());
    EXPECT_TRUE(view->Thumbnails()[1]->IsSelect());
    EXPECT_EQ(view->Selected(), rock2);
    EXPECT_EQ(view->Detail()->Level(), 2);
    const Ptr<ThumbnailViewModel> picture = view->Detail()->Thumbnail();
    ASSERT_TRUE(picture && picture->AdditionalInfo());
    EXPECT_EQ(picture->AdditionalInfo()->Text(), "Lv2") << "the detail's picture carries its level";
    EXPECT_EQ(picture->AssignedBadgeType().As<ThumbnailBadgeType>(), ThumbnailBadgeType::None);
    EXPECT_EQ(view->Thumbnails()[1]->AdditionalInfo()->Text(), "Lv2");
    EXPECT_TRUE(view->CanAssign());
    Ptr<UserFarmBuildingModel> submitted;
    // The callback must be set before Submit, which hands it the selected record.
    view->OnClickOk = [&submitted](const Ptr<UserFarmBuildingModel>& building) { submitted = building; };
    view->Submit();
    EXPECT_EQ(submitted, rock2);
}

} // namespace
} // namespace Velk
