/*
 * Drives the view models that show selectable entries as thumbnails: a single slot, a pair of
 * equipment pieces and a whole list. Entries are built from JSON records, given to a view model
 * through Setup, and then changed from outside to see whether the view model follows them. Several
 * tests end by disposing, replacing or clearing, after which further changes must no longer have
 * an effect. The pair's long press is tested with a pushed screen, which receives the detail
 * request as a scene event and keeps its parameter.
 */
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/selection/SelectableThumbnailListViewModel.h"
#include "outgame/lists/selection/SelectableThumbnailSetViewModel.h"
#include "outgame/lists/selection/SettableThumbnailViewModel.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/party/unitchange/lists/SelectableUnitElementInfo.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "support/game/SampleScreens.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {

/// A screen that keeps the equipment details it is asked to open.
class EquipmentDetailScreen final : public Testing::SampleScreen {
public:
    // A parameter of another type is stored as null rather than dropped, so the count shows that
    // the event came and the pointer shows whether its type was right.
    bool OnWeapon(const Value& value) {
        weapons.push_back(value.AsOr<Ptr<DetailPopParameterWeapon>>(nullptr));
        return true;
    }
    bool OnAccessory(const Value& value) {
        accessories.push_back(value.AsOr<Ptr<DetailPopParameterAccessory>>(nullptr));
        return true;
    }

    std::vector<Ptr<DetailPopParameterWeapon>> weapons;
    std::vector<Ptr<DetailPopParameterAccessory>> accessories;
};

// Routes the two detail events to the handlers above; without these entries a long press would
// leave both lists empty.
VELK_REGISTER(EquipmentDetailScreen) {
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopWeapon, OnWeapon);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopAccessory, OnAccessory);
}

namespace {

using namespace Testing;

struct SelectableThumbnailsTest : testing::Test {
    // The user records below name these masters by id 1 and 2, so they are stored before a test
    // builds one.
    SelectableThumbnailsTest() {
        Store<WeaponModel>(R"({"WeaponId": 1, "Name": "Longsword", "Rarity": 2})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 2, "Name": "Strider", "IconId": 2})");
    }
    Ptr<WeaponInfo> Weapon(const std::string& id) const {
        return Make<WeaponInfo>(Record<UserWeaponModel>(R"({"UserWeaponId": ")" + id + R"(", "WeaponId": 1})"));
    }
    Ptr<UserMountMonsterModel> Monster(const std::string& id) const {
        return Record<UserMountMonsterModel>(R"({"UserMountMonsterId": ")" + id + R"(", "MountMonsterId": 2})");
    }
};

TEST_F(SelectableThumbnailsTest, ASlotKeepsItsThumbnailThroughTheEmptyAndHiddenStates) {
    const auto slot = Make<SettableThumbnailViewModel>();
    EXPECT_TRUE(slot->ActiveThumbnail());
    EXPECT_TRUE(slot->Interactable());
    EXPECT_EQ(slot->GetModel(), nullptr);

    const auto weapon = Weapon("w1");
    slot->Setup(weapon, "Lv 3");
    EXPECT_EQ(slot->GetModel(), Ptr<Object>(weapon));
    EXPECT_EQ(slot->Thumbnail()->AdditionalInfo()->Text(), "Lv 3");
    EXPECT_FALSE(slot->AlwaysFirst()) << "a weapon info has no priority";
    EXPECT_FALSE(slot->AlwaysVisible());

    // One way to set the slot, with the four flags expected right after it.
    struct Case {
        std::function<void()> set;
        bool thumbnail, empty, hidden, unopened;
    };
    // The cases share one slot and run in order. SetupHidden(false) shows the thumbnail again
    // after the hidden case, and the last case leaves the monster in place for the text check
    // after the loop.
    for (const Case& test : {Case{[&] { slot->Setup(true, false); }, false, true, false, false},
                             Case{[&] { slot->Setup(false, true); }, false, false, false, true},
                             Case{[&] { slot->SetupHidden(true); }, false, false, true, false},
                             Case{[&] { slot->SetupHidden(false); }, true, false, false, false},
                             Case{[&] { slot->Setup(Monster("m1")); }, true, false, false, false}}) {
        test.set();
        EXPECT_EQ(slot->ActiveThumbnail(), test.thumbnail);
        EXPECT_EQ(slot->ActiveEmptyItemBG(), test.empty);
        EXPECT_EQ(slot->ActiveHiddenItemBG(), test.hidden);
        EXPECT_EQ(slot->ActiveUnopendBG(), test.unopened);
        EXPECT_TRUE(slot->GetModel()) << "the thumbnail is only hidden";
    }
    // The monster was set up without a text, so "-" has replaced the earlier "Lv 3".
    EXPECT_EQ(slot->Thumbnail()->AdditionalInfo()->Text(), "-");
}

TEST_F(SelectableThumbnailsTest, AUnitChangeEntryInASlotFollowsItsSelectionAndIsCoveredWhileItCannotBeChosen) {
    const auto slot = Make<SettableThumbnailViewModel>();
    const auto entry = Make<SelectableWeaponInfo>(Weapon("w1"));
    entry->Select();
    slot->Setup(entry);
    // Held across the second Setup, so the end of the test can still look at the thumbnail that
    // was replaced.
    const auto thumbnail = slot->Thumbnail();
    EXPECT_TRUE(thumbnail->IsSelect());
    EXPECT_EQ(thumbnail->Model, Ptr<Object>(entry));
    EXPECT_EQ(thumbnail->AdditionalInfo()->Text(), "-");
    EXPECT_FALSE(thumbnail->IsDisplayOverlay());
    entry->UnSelect();
    EXPECT_FALSE(thumbnail->IsSelect());
    entry->SetInteractable(false);
    EXPECT_TRUE(thumbnail->IsDisplayOverlay());

    // Made without a weapon, this entry stands for taking the current one off.
    const auto remove = Make<SelectableWeaponInfo>();
    slot->Setup(remove);
    EXPECT_TRUE(slot->Thumbnail()->IsDisplayUnset()) << "the entry that empties the slot";
    EXPECT_TRUE(slot->AlwaysFirst());
    entry->Select();
    EXPECT_FALSE(thumbnail->IsSelect()) << "the replaced thumbnail let go of its entry";
}

TEST_F(SelectableThumbnailsTest, APairShowsBothWeaponsWithTheirLevelsAndOpensTheFirstsDetail) {
    const auto first = Weapon("w1");
    const auto second = Weapon("w2");
    // Only the first weapon gets level 7, so the left and right texts checked below have to
    // differ.
    first->UserWeapon->Level = 7;
    const auto entry = Make<SelectableItem<EquipmentPair<WeaponInfo>>>(Make<EquipmentPair<WeaponInfo>>(first, second));
    const auto pair = Make<SelectableThumbnailSetViewModel>();
    EXPECT_FALSE(pair->DetailParam()) << "nothing to open before a set-up";
    pair->Setup(entry);
    EXPECT_FALSE(pair->IsSelected());
    entry->Select();
    EXPECT_TRUE(pair->IsSelected());
    EXPECT_EQ(pair->ThumbnailLeft()->Model, Ptr<Object>(first));
    EXPECT_EQ(pair->ThumbnailRight()->Model, Ptr<Object>(second));
    EXPECT_NE(pair->ThumbnailLeft()->AdditionalInfo()->Text(), pair->ThumbnailRight()->AdditionalInfo()->Text());
    const auto detail = pair->DetailParam().As<DetailPopParameterWeapon>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->Info(), Ptr<IHasWeaponDetail>(first));
    // The pair was selected when disposed, so it keeps true although the entry is unselected next.
    pair->Dispose();
    entry->UnSelect();
    EXPECT_TRUE(pair->IsSelected()) << "disposed, it follows the entry no more";
}

TEST_F(SelectableThumbnailsTest, ASlotTakesTapsWhileItsProviderSays) {
    const auto slot = Make<SettableThumbnailViewModel>();
    const auto interactable = Make<SimpleModel<bool>>(false);
    // The slot binds to the provider: false blocks taps at once, and a later Update(true) allows
    // them without another call on the slot.
    slot->SetDisplayOverlay(interactable);
    EXPECT_FALSE(slot->Interactable());
    interactable->Update(true);
    EXPECT_TRUE(slot->Interactable());
    slot->Dispose();
    interactable->Update(false);
    EXPECT_TRUE(slot->Interactable()) << "no longer bound";
}

TEST_F(SelectableThumbnailsTest, AThumbnailListSelectsByTapAndShowsEveryEntryOfEachSetUp) {
    const auto entries = Make<SelectableCollection<UserMountMonsterModel>>();
    entries->AddRange(std::vector{Monster("a"), Monster("b")});
    const auto list = Make<SelectableMountMonsterListViewModel>();
    int setUps = 0;
    // The list calls this for each thumbnail it fills, so setUps counts the thumbnails set up.
    const auto setup = [&](const Ptr<ThumbnailViewModel>& thumbnail, const Ptr<UserMountMonsterModel>& monster) {
        ++setUps;
        thumbnail->Setup(monster, "Lv");
    };
    list->Setup(entries, setup);
    ASSERT_EQ(list->Thumbnails().Count(), 2);
    EXPECT_EQ(setUps, 2);
    const Ptr<ThumbnailViewModel> second = list->Thumbnails().GetAt(1);
    EXPECT_EQ(second->Model, Ptr<Object>((*entries)[1]));

    list->ClickThumbnail(second);
    EXPECT_EQ(entries->Selected()->UserMountMonsterId, "b");
    EXPECT_TRUE(second->IsSelect());
    // A new thumbnail has no model, so the tap selects null in place of b.
    list->ClickThumbnail(Make<ThumbnailViewModel>());
    EXPECT_EQ(entries->Selected(), nullptr) << "a thumbnail without an entry clears the selection";

    // Setup appends to what is shown: two thumbnails plus two make four. Call Clear first to
    // replace them.
    list->Setup(entries, setup);
    EXPECT_EQ(list->Thumbnails().Count(), 4) << "a second set-up without clearing shows every entry twice";

    entries->Select((*entries)[0]);
    // The set-ups above have already raised the counter; the reset leaves just the calls made by
    // the refresh.
    setUps = 0;
    list->RefreshSelectItem(setup);
    EXPECT_EQ(setUps, 1) << "only the first thumbnail of the selected entry";
    EXPECT_EQ(list->Thumbnails().GetAt(0)->Model, Ptr<Object>((*entries)[0]));

    list->Clear();
    EXPECT_EQ(list->Thumbnails().Count(), 0);
    // This thumbnail stood for b before the clearing. The selection stays a, so the tap has no
    // effect any more.
    list->ClickThumbnail(second);
    EXPECT_EQ(entries->Selected()->UserMountMonsterId, "a") << "a cleared list selects nothing";
}

// A long press on a pair asks for the detail of its first piece, a weapon's or an accessory's; a pair never set up
// asks for nothing.
struct PairDetailTest : ScreenTest {};

TEST_F(PairDetailTest, ALongPressOnAPairAsksForItsFirstPiecesDetail) {
    AddSampleLayout("Equipment");
    // The screen has to be open before the long presses, as the detail requests are delivered to
    // it as scene events.
    const Handle<EquipmentDetailScreen> screen =
        PushScreen<EquipmentDetailScreen>(Value(SampleScreenParam{.name = "Equipment"}));
    ASSERT_TRUE(screen);
    const auto pair = Make<SelectableThumbnailSetViewModel>();
    pair->LongTap(nullptr);
    EXPECT_TRUE(screen->weapons.empty() && screen->accessories.empty()) << "never set up";

    Store<WeaponModel>(R"({"WeaponId": 1, "Rarity": 2})");
    const auto weapon = [](const char* id) {
        return Make<WeaponInfo>(
            Record<UserWeaponModel>(std::string(R"({"UserWeaponId": ")") + id + R"(", "WeaponId": 1})"));
    };
    const auto first = weapon("w1");
    pair->Setup(Make<SelectableItem<EquipmentPair<WeaponInfo>>>(Make<EquipmentPair<WeaponInfo>>(first, weapon("w2"))));
    pair->LongTap(nullptr);
    ASSERT_EQ(screen->weapons.size(), 1u);
    ASSERT_TRUE(screen->weapons[0]);
    EXPECT_EQ(screen->weapons[0]->Info(), Ptr<IHasWeaponDetail>(first));

    Store<AccessoryModel>(R"({"AccessoryId": 1, "Rarity": 2})");
    const auto accessory = [](const char* id) {
        return Make<AccessoryInfo>(
            Record<UserAccessoryModel>(std::string(R"({"UserAccessoryId": ")") + id + R"(", "AccessoryId": 1})"));
    };
    const auto ring = accessory("a1");
    const auto accessories = Make<SelectableThumbnailSetViewModel>();
    accessories->Setup(
        Make<SelectableItem<EquipmentPair<AccessoryInfo>>>(Make<EquipmentPair<AccessoryInfo>>(ring, accessory("a2"))));
    EXPECT_NE(accessories->ThumbnailLeft()->Model, accessories->ThumbnailRight()->Model);
    accessories->LongTap(nullptr);
    ASSERT_EQ(screen->accessories.size(), 1u);
    ASSERT_TRUE(screen->accessories[0]);
    EXPECT_EQ(screen->accessories[0]->Info(), Ptr<IHasAccessoryDetail>(ring));
    // Still the one from the weapon pair: the accessory pair raised the other event only.
    EXPECT_EQ(screen->weapons.size(), 1u);
}

} // namespace
} // namespace Velk
