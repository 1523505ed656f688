/*
 * Drives the list of weapon pairs through its view model: a helper builds the pairs, Setup hands
 * them over with two shared integer models, and calls then alternate with checks. The selection
 * callback is added before the first Setup, so its log covers each choice made. The test keeps the
 * money models and changes them through Update after Setup.
 */
#include "data/equipment/WeaponRecords.h"
#include "outgame/limitbreak/UpgradeLimitBreakEquipmentSelectViewModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// Weapon 1 is stored first because both halves of each pair refer to it. Pair 0 holds "w0a" and
// "w0b", so no user weapon id repeats.
std::vector<Ptr<EquipmentPair<WeaponInfo>>> Pairs(int count) {
    Store<WeaponModel>(R"({"WeaponId": 1, "Rarity": 2})");
    std::vector<Ptr<EquipmentPair<WeaponInfo>>> pairs;
    for (int index = 0; index < count; ++index) {
        const auto weapon = [&](const char* suffix) {
            return Make<WeaponInfo>(Record<UserWeaponModel>(R"({"UserWeaponId": "w)" + std::to_string(index) + suffix +
                                                            R"(", "WeaponId": 1})"));
        };
        pairs.push_back(Make<EquipmentPair<WeaponInfo>>(weapon("a"), weapon("b")));
    }
    return pairs;
}

// One row a pair; a tap chooses that row alone; the money owned must cover the price for a limit break.
TEST(UpgradeLimitBreakEquipmentSelect, ARowIsChosenAloneAndTheMoneyMustCoverIt) {
    const auto owned = Make<SimpleModel<int32_t>>(500);
    const auto price = Make<SimpleModel<int32_t>>(400);
    UpgradeLimitBreakEquipmentSelectViewModel list;
    EXPECT_EQ(list.CurrentListCount(), 0);
    std::vector<Ptr<SelectableThumbnailSetViewModel>> chosen;
    list.OnChangeCurrentThumbnailSetSelection.Add(
        [&](const Ptr<SelectableThumbnailSetViewModel>& row) { chosen.push_back(row); });
    list.Setup(Pairs(3), owned, price);
    EXPECT_EQ(list.CurrentListCount(), 3);
    EXPECT_TRUE(list.HasAnyItems());
    EXPECT_TRUE(list.CanLimitBreak());

    list.SelectFirst();
    const auto first = list.LimitBreakSetList().GetAt(0);
    const auto third = list.LimitBreakSetList().GetAt(2);
    EXPECT_TRUE(first->IsSelected());
    list.OnClickUpgradeThumbnail(third);
    EXPECT_FALSE(first->IsSelected());
    EXPECT_TRUE(third->IsSelected());
    EXPECT_EQ(chosen, (std::vector<Ptr<SelectableThumbnailSetViewModel>>{first, third}));

    // 501 against 500 owned is refused, and 501 against 501 is accepted: an equal amount is
    // enough.
    price->Update(501);
    EXPECT_FALSE(list.CanLimitBreak()) << "one coin short";
    owned->Update(501);
    EXPECT_TRUE(list.CanLimitBreak());

    list.Setup(Pairs(0), owned, price);
    EXPECT_EQ(list.CurrentListCount(), 0);
    EXPECT_FALSE(list.HasAnyItems());
    EXPECT_FALSE(list.CanLimitBreak()) << "nothing to limit break";
    // With no rows SelectFirst reports nothing, so the log keeps its two entries.
    list.SelectFirst();
    EXPECT_EQ(chosen.size(), 2u);
}

} // namespace
} // namespace Velk
