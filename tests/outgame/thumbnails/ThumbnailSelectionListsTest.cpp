/*
 * Checks how thumbnails follow the lists and selectable entries they are set up from: selection
 * numbers, covers, additional text and the favourite mark. The fixture stores master records
 * first, since the user records built by the tests refer to them by id. A test sets a thumbnail up
 * with an entry, in some cases with its list too, then acts on the list or entry and reads the
 * effect back from the thumbnail. Disposal is checked from the other side: the same actions must
 * then leave the thumbnail as it was.
 */
#include "outgame/thumbnails/ThumbnailViewModel.h"

#include "data/equipment/WeaponRecords.h"
#include "data/items/MaterialRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "outgame/breeding/BreedableMonsterList.h"
#include "outgame/farm/buddy/FarmInfos.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/farm/buddy/FarmTrainingMonsterList.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/party/unitchange/lists/SelectableUnitElementInfo.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

struct ThumbnailSelectionListsTest : testing::Test {
    void SetUp() override {
        // The ids must match the JSON used further down: mount monster 8 in Monster(), weapon 1
        // and material 4 in the user records of the tests. Change them together.
        Store<MountMonsterModel>(R"({"MountMonsterId": 8, "IconId": 12, "Grade": 3})");
        Store<WeaponModel>(R"({"WeaponId": 1, "Name": "Sword", "Rarity": 3, "ModelId": 77})");
        Store<MaterialModel>(R"({"MaterialId": 4, "Name": "Ore", "Rarity": 1})");
    }

    // The id is pasted between quotes inside the JSON, so it must hold no quote or backslash
    // itself. Monsters made here share master record 8 and differ only in their user id.
    static Ptr<FarmSelectableMountMonsterInfo> Monster(const std::string& id) {
        return Make<FarmSelectableMountMonsterInfo>(Make<FarmMountMonsterInfo>(
            Record<UserMountMonsterModel>(R"({"UserMountMonsterId": ")" + id + R"(", "MountMonsterId": 8})")));
    }

    // Giving only the entry, as in {Monster("a")}, leaves the default initializer to make the
    // thumbnail, so each pair gets a thumbnail of its own.
    struct Shown {
        Ptr<FarmSelectableMountMonsterInfo> entry;
        Ptr<ThumbnailViewModel> thumbnail = Make<ThumbnailViewModel>();
    };
};

TEST_F(ThumbnailSelectionListsTest, ATrainingListNumbersItsThumbnailsAndOnlyEverTakesACoverOff) {
    const auto list = Make<FarmTrainingMonsterList>();
    // Two of the four entries fill the limit. Of the remaining two, shown[2] is watched for its
    // cover and shown[3] is used for the selection that must be refused.
    list->SelectMonsterLimit = 2;
    std::vector<Shown> shown{{Monster("a")}, {Monster("b")}, {Monster("c")}, {Monster("d")}};
    for (Shown& each : shown)
        each.thumbnail->Setup(each.entry, list, "-");
    // The screen covers two entries that it will not let be chosen once the limit is reached.
    shown[2].thumbnail->SetDefaultOverlay(true, "Full", false);
    shown[3].thumbnail->SetDefaultOverlay(true, "Full", false);

    list->SelectProc(shown[0].entry);
    EXPECT_TRUE(shown[0].thumbnail->IsSelect());
    EXPECT_EQ(shown[0].thumbnail->SelectCount(), 1);
    EXPECT_FALSE(shown[2].thumbnail->IsDisplayOverlay()) << "below the limit a cover is taken off";
    // The first selection took the cover off shown[2], and reaching the limit does not put one
    // back. Without covering it again here, the check at the limit would find it bare.
    shown[2].thumbnail->SetDefaultOverlay(true, "Full", false);
    shown[3].thumbnail->SetDefaultOverlay(true, "Full", false);

    // This brings the list to 2 of 2. The number shown is the place in the order of picking, so
    // "b" gets 2.
    list->SelectProc(shown[1].entry);
    EXPECT_EQ(shown[1].thumbnail->SelectCount(), 2);
    EXPECT_TRUE(shown[2].thumbnail->IsDisplayOverlay()) << "at the limit an unselected entry keeps its cover";
    EXPECT_EQ(shown[2].thumbnail->OverlayText(), "Full");
    EXPECT_FALSE(shown[0].thumbnail->IsDisplayOverlay()) << "the limit never covers an entry";

    list->SelectProc(shown[3].entry);
    EXPECT_FALSE(shown[3].thumbnail->IsSelect()) << "at the limit nothing more is selected";

    // Taking out "a", which was number 1, moves "b" from 2 to 1 and leaves 1 of 2 selected. That
    // drop below the limit is what uncovers shown[2].
    list->UnSelectProc(shown[0].entry);
    EXPECT_FALSE(shown[0].thumbnail->IsSelect());
    EXPECT_EQ(shown[0].thumbnail->SelectCount(), 0);
    EXPECT_EQ(shown[1].thumbnail->SelectCount(), 1) << "the numbers close up";
    EXPECT_FALSE(shown[2].thumbnail->IsDisplayOverlay()) << "below the limit again the cover comes off";
    EXPECT_FALSE(shown[0].thumbnail->IsDisplayOverlay());
}

TEST_F(ThumbnailSelectionListsTest, ADisposedThumbnailFollowsNeitherItsEntryNorItsList) {
    const auto list = Make<FarmTrainingMonsterList>();
    Shown one{Monster("a")};
    Shown other{Monster("b")};
    one.thumbnail->Setup(one.entry, list, "-");
    other.thumbnail->Setup(other.entry, list, "-");
    // A change in the list can take a cover off, so this one serves as a witness: finding it still
    // there at the end shows that the list no longer reaches the disposed thumbnail.
    one.thumbnail->SetDefaultOverlay(true, "", false);
    one.thumbnail->Dispose();

    list->SelectProc(other.entry);
    list->UnSelectProc(other.entry);
    // Selecting the disposed thumbnail's own entry tries the other route, where the entry itself
    // would pass on its mark and number.
    list->SelectProc(one.entry);
    EXPECT_FALSE(one.thumbnail->IsSelect());
    EXPECT_EQ(one.thumbnail->SelectCount(), 0);
    EXPECT_TRUE(one.thumbnail->IsDisplayOverlay());
    EXPECT_FALSE(other.thumbnail->IsSelect());
}

TEST_F(ThumbnailSelectionListsTest, InABreedingListOnlyThePlaceholderFollowsWhetherItMayBeChosen) {
    const auto list = Make<BreedableMonsterList>();
    Shown unset{FarmSelectableMountMonsterInfo::CreateUnsetInfo()};
    Shown monster{Monster("a")};
    unset.thumbnail->Setup(unset.entry, list);
    monster.thumbnail->Setup(monster.entry, list);
    EXPECT_TRUE(unset.thumbnail->IsDisplayUnset());
    EXPECT_EQ(monster.thumbnail->AdditionalInfo()->Text(), "-");

    // The argument tells whether the placeholder may be chosen, so false covers it and true
    // uncovers it. The monster's thumbnail hangs on the same list and must ignore the call.
    list->onChangeUnsetOverlay(false);
    EXPECT_TRUE(unset.thumbnail->IsDisplayOverlay());
    EXPECT_FALSE(monster.thumbnail->IsDisplayOverlay());
    list->onChangeUnsetOverlay(true);
    EXPECT_FALSE(unset.thumbnail->IsDisplayOverlay());

    // The cover is off at this point, so a handler that was still attached would turn it on with
    // the false below.
    unset.thumbnail->Dispose();
    list->onChangeUnsetOverlay(false);
    EXPECT_FALSE(unset.thumbnail->IsDisplayOverlay());
}

TEST_F(ThumbnailSelectionListsTest, AStackShowsItsCountRedOverCapacityAndItsCoverUnderTheBadges) {
    struct Case {
        int32_t count;
        std::optional<int32_t> capacity;
        bool colorToggle;
    };
    // Reaching the capacity is enough to switch the colour: 3 of 5 keeps the toggle on, 5 of 5
    // turns it off. Without a capacity the count stays in the normal colour.
    for (const Case& c : {Case{3, std::nullopt, true}, Case{3, 5, true}, Case{5, 5, false}}) {
        SCOPED_TRACE(c.count);
        const auto entry = Make<ProvidableMaterialInfo>(
            Record<UserMaterialModel>(R"({"MaterialId": 4, "Count": )" + std::to_string(c.count) + "}"), c.capacity);
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(entry, false);
        EXPECT_EQ(thumbnail->Model, Ptr<Object>(entry));
        EXPECT_EQ(thumbnail->AdditionalInfo()->Text(), std::to_string(c.count));
        EXPECT_FALSE(thumbnail->AdditionalInfo()->IconActive());
        EXPECT_EQ(thumbnail->AdditionalInfo()->ColorToggle(), c.colorToggle);
    }

    const auto limited =
        Make<ProvidableMaterialInfo>(Record<UserMaterialModel>(R"({"MaterialId": 4, "Count": 2})"), std::nullopt);
    // Set before Setup, so the cover must come from the entry's state at set-up. The later change
    // is checked after ReloadSelect.
    limited->SetSelectLimit(true);
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(limited, true);
    EXPECT_TRUE(thumbnail->IsDisplayOverlayUnderBadge()) << "a cover without a reason lies under the badges";
    EXPECT_FALSE(thumbnail->IsDisplayOverlay());
    limited->SetSelectLimit(false);
    limited->ReloadSelect();
    EXPECT_FALSE(thumbnail->IsDisplayOverlayUnderBadge());
    EXPECT_FALSE(thumbnail->IsDisplayOverlay());
}

TEST_F(ThumbnailSelectionListsTest, ASelectableEntryIsDrawnAgainWithItsMarkAndKeepsItsSortKey) {
    const auto entry = Make<ProvidableWeaponInfo>(
        Make<WeaponInfo>(Record<UserWeaponModel>(R"({"UserWeaponId": "w1", "WeaponId": 1, "Level": 7})")));
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(entry, true);
    EXPECT_EQ(thumbnail->AdditionalInfo()->Text(), "-");
    EXPECT_FALSE(thumbnail->IsSelect());
    // Replaces the "-" written by Setup. If a redraw wrote the set-up text again, the check after
    // Select would find "-" instead of "Lv7".
    thumbnail->SetAdditonalText("Lv7", false, true);

    entry->Select(2);
    EXPECT_TRUE(thumbnail->IsSelect());
    EXPECT_EQ(thumbnail->SelectCount(), 2);
    EXPECT_EQ(thumbnail->AdditionalInfo()->Text(), "Lv7") << "the sort key stays under a redrawn unit";
    entry->UnSelect();
    EXPECT_FALSE(thumbnail->IsSelect());
    EXPECT_EQ(thumbnail->SelectCount(), 0);

    const auto picked = Make<ThumbnailViewModel>();
    // The entry is already selected when the second thumbnail is set up, so the missing mark is
    // due to the false argument and not to the entry.
    entry->Select(1);
    picked->Setup(entry, false);
    EXPECT_FALSE(picked->IsSelect()) << "an entry that cannot be chosen shows no mark";
    entry->UnSelect();
    EXPECT_EQ(picked->IconAssetPath(), thumbnail->IconAssetPath());

    const auto nothing = Make<ThumbnailViewModel>();
    // The null is typed so that the overload for providable items is chosen.
    nothing->Setup(Ptr<ProvidableItemInfo>(), false);
    EXPECT_EQ(nothing->FrameType(), ThumbnailFrameType::Empty);
    EXPECT_EQ(nothing->AdditionalInfo()->Text(), "-");
}

TEST_F(ThumbnailSelectionListsTest, TheFavouriteIsReadAgainThroughSelectionEntries) {
    const auto farmEntry = Monster("a");
    const auto weapon = Record<UserWeaponModel>(R"({"UserWeaponId": "w1", "WeaponId": 1})");
    const auto unitEntry = Make<SelectableWeaponInfo>(Make<WeaponInfo>(weapon));
    const auto farmThumbnail = Make<ThumbnailViewModel>();
    const auto unitThumbnail = Make<ThumbnailViewModel>();
    farmThumbnail->Setup(farmEntry, Ptr<FarmTrainingMonsterList>(), "-");
    unitThumbnail->Setup(unitEntry);
    ASSERT_FALSE(farmThumbnail->IsFavorite());
    ASSERT_FALSE(unitThumbnail->IsFavorite());

    // The flags are written straight into the user records, and UpdateFavorite then reads them
    // again: through the entry and its Info for the monster, and through the WeaponInfo built on
    // this same record for the weapon.
    farmEntry->Info->UserMountMonster->IsFavorite = true;
    weapon->IsFavorite = true;
    farmThumbnail->UpdateFavorite();
    unitThumbnail->UpdateFavorite();
    EXPECT_TRUE(farmThumbnail->IsFavorite());
    EXPECT_TRUE(unitThumbnail->IsFavorite());

    Store<OptionMonsterModel>(R"({"OptionMonsterId": 2, "Name": "Mossling", "Rarity": 2})");
    const auto companion = Record<UserOptionMonsterModel>(R"({"UserOptionMonsterId": "o1", "OptionMonsterId": 2})");
    const auto companionThumbnail = Make<ThumbnailViewModel>();
    companionThumbnail->Setup(companion, "-");
    companion->IsFavorite = true;
    companionThumbnail->UpdateFavorite();
    EXPECT_TRUE(companionThumbnail->IsFavorite()) << "an owned companion answers for itself";

    const auto empty = Make<ThumbnailViewModel>();
    // The entry exists but was made without a weapon, so UpdateFavorite must cope with having no
    // record to ask.
    empty->Setup(Make<SelectableWeaponInfo>());
    empty->UpdateFavorite();
    EXPECT_FALSE(empty->IsFavorite()) << "an empty entry changes nothing";
}

} // namespace
} // namespace Velk
