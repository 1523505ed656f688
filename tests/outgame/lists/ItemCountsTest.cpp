/*
 * Checks how obtained items are summed up and how a counter colours its text. The summary adds up
 * the coins and turns other items into thumbnails; the colour changer listens to its counter and
 * picks a colour by comparing the current count with the starting one and with zero.
 */
#include "outgame/lists/items/ItemCountViewModels.h"

#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "ingame/popups/DropItemGetters.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// Hands the summary a fixed list of items and no mount monsters.
struct Obtained final : Object, IDropItemGetter {
    std::vector<Ptr<GeneralItemModel>> GetItems() const override { return items; }
    std::vector<Ptr<UserMountMonsterModel>> GetDropMountMonster() const override { return {}; }
    std::vector<Ptr<GeneralItemModel>> items;
};

TEST(ObtainItemViewModel, CoinsAndExperienceAreSummedAndEveryOtherItemGetsAThumbnail) {
    Store<WeaponModel>(R"({"WeaponId": 1, "Name": "Blade", "Rarity": 2})");
    Obtained obtained;
    // The two Money entries, 100 and 50, merge into 150 coins, and only the weapon is left for a
    // thumbnail.
    obtained.items = {GeneralItemModel::Create(GeneralItemType::Money, 0, 100),
                      GeneralItemModel::Create(GeneralItemType::Weapon, 1, 1),
                      GeneralItemModel::Create(GeneralItemType::Money, 0, 50)};
    const auto summary = Make<ObtainItemViewModel>();
    summary->Setup(obtained);
    EXPECT_EQ(summary->CoinNum(), 150);
    EXPECT_EQ(summary->ExpNum(), 0);
    ASSERT_EQ(summary->GetItems().Count(), 1);
    summary->Setup(obtained);
    EXPECT_EQ(summary->GetItems().Count(), 1) << "set up again, it starts afresh";
}

TEST(ItemCounter, ItsTextIsPlainUnchangedWeakDownToZeroAndFallenBelowIt) {
    const auto counter = Make<ItemCounter>(3);
    const auto colour = Make<ItemCounterTextColorChanger<ItemCounter>>(counter);
    int changes = 0;
    colour->OnChangeCount.Add(colour, [&](const Ptr<ItemCounterTextColorChangerBase>&) { ++changes; });
    EXPECT_EQ(colour->GetColor(), ColorDefine::TEXT_DEFAULT_WHITE);
    // From 3 down to exactly 0 still counts as enough; only the next step, to -1, turns the text
    // to the falling colour.
    counter->SubCount(3);
    EXPECT_EQ(counter->CurrentCount(), 0);
    EXPECT_TRUE(counter->GreaterThanZero());
    EXPECT_EQ(colour->GetColor(), ColorDefine::TEXT_WEAK_ENHANCE);
    counter->SubCount(1);
    EXPECT_FALSE(counter->GreaterThanZero());
    EXPECT_EQ(colour->GetColor(), ColorDefine::TEXT_DOWN);
    // From -1 this leads back to 3, the starting count, and so to the plain colour. With the two
    // subtractions that makes three notices.
    counter->AddCount(4);
    EXPECT_EQ(colour->GetColor(), ColorDefine::TEXT_DEFAULT_WHITE);
    EXPECT_EQ(changes, 3);
    colour->Dispose();
    counter->AddCount(1);
    EXPECT_EQ(changes, 3) << "disposed, it hears the counter no more";
    // Disposing ends the listening but keeps the counter reachable.
    EXPECT_EQ(colour->Counter(), counter);
}

} // namespace
} // namespace Velk
