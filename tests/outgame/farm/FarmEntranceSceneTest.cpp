/*
 * Covers the farm's entrance screen from its small view models up to the whole screen with its
 * ways on. FarmFixture stores a farm, a building, monsters and slots, and the same records reach
 * the screen in two ways: through the parameter it is opened with and through the registry.
 * Several tests make the two differ on purpose, to show which one the screen reads after an event.
 * The screen tests push the scene, let it settle, then tap or dispatch and look at the top screen,
 * its parameter or the entrance's view model. Each opened screen has to be completed and settled
 * before the entrance can be used again.
 */
#include "outgame/farm/counter/FarmEntranceScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/battle/BattleRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/breeding/details/MountMonsterAbilityListViewModel.h"
#include "outgame/farm/buddy/FarmBuddyAssign.h"
#include "outgame/farm/buddy/FarmBuddyAssignScene.h"
#include "outgame/farm/buildings/FarmBuildingManageScene.h"
#include "outgame/farm/counter/FarmInfoScene.h"
#include "outgame/farm/slots/FarmMountMonsterViewModels.h"
#include "outgame/farm/slots/FarmRecommendTrainingMonsterScene.h"
#include "outgame/farm/specialtraining/FarmSpecialTrainingScene.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/CombatPower.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

// Has to match the ParameterMaxLevel of 10 that StoreMonster writes out in its JSON, or "limited"
// would not be at its cap.
constexpr int MAX_LEVEL = 10;
using Slots = std::vector<Ptr<UserFarmMountMonsterModel>>;

/// A monster whose HP is at `hp` and whose other parameters are at level 1 but attack, at 4.
Ptr<UserMountMonsterModel> StoreMonster(const std::string& id, int hp) {
    // Each call writes the same master record 501, so the order in which monsters are stored
    // doesn't matter. Its elemental type is 1, which is why these monsters have an element.
    Store<MountMonsterModel>(
        R"({"MountMonsterId": 501, "IconId": 1, "MonsterId": 1, "MountType": 1, "ElementalType": 1})");
    // The id doubles as the name, so a test can look for "growing" on the screen or compare it
    // with a slot's name.
    return Store<UserMountMonsterModel>(R"({"UserMountMonsterId": ")" + id + R"(", "MountMonsterId": 501, "Name": ")" +
                                        id + R"(", "ParameterMaxLevel": 10, "HpLevel": )" + std::to_string(hp) +
                                        R"(, "SpLevel": 1, "AttackLevel": 4, "PhysicalDefenseLevel": 1,
                                            "MagicalDefenseLevel": 1, "ElementalPointLevel": 1})");
}

// The assign id comes from the number, so storing number 1 again writes "s1" anew. The tests use
// this to change what the registry holds for a slot.
Ptr<UserFarmMountMonsterModel> StoreSlot(int no, const std::string& monsterId) {
    return Store<UserFarmMountMonsterModel>(R"({"UserFarmAssignId": "s)" + std::to_string(no) + R"(", "No": )" +
                                            std::to_string(no) + R"(, "UserMountMonsterId": ")" + monsterId + R"("})");
}

/// A farm that trains HP only, with three slots: "growing" (HP 3), "limited" (HP at the maximum) and an empty one.
struct FarmFixture {
    // The building trains HP alone, and that decides who is limited: "growing" can go from 3
    // towards 10, while "limited" has nothing left to gain here although most of its levels are 1.
    FarmFixture() {
        Store<FarmBuildingUpgradeModel>(
            R"({"FarmBuildingUpgradeId": 1, "FarmBuildingId": 1, "Level": 1, "Effects": [{"Type": 2, "Value": 5}]})");
        building = Store<UserFarmBuildingModel>(
            R"({"UserFarmBuildingId": "b1", "FarmBuildingId": 1, "Level": 1, "IsAssigned": true})");
        farm = Store<UserFarmModel>(R"({"UserFarmId": "farm1"})");
        StoreMonster("growing", 3);
        StoreMonster("limited", MAX_LEVEL);
        slots = {StoreSlot(1, "growing"), StoreSlot(2, "limited"), StoreSlot(3, "")};
        // The boot data's, which the buddy choice's battle power reads.
        UsePlainCombatPower();
    }

    // Built anew on each call from the fixture's own records, with the one building given
    // directly, so changes in the registry's list of buildings don't alter which building it
    // contains.
    FarmDetail Detail() const { return FarmDetail(farm, {building}, slots); }

    Ptr<UserFarmBuildingModel> building;
    Ptr<UserFarmModel> farm;
    Slots slots;
};

// A level is set to its old value first and then changed, as when a monster has been trained.
TEST(LevelViewModel, MarksTheMaximumAndARiseAgainstTheLevelBefore) {
    struct Case {
        int max, current, before;
        LevelValueState state;
    };
    // A rise that reaches the cap counts as Max, not Up: 7 to 10 of 10 is Max, 7 to 10 of 12 is
    // Up. Without a rise the state is None, even for 5 of 5.
    for (const Case& c : {Case{10, 5, 5, LevelValueState::None}, Case{5, 5, 5, LevelValueState::None},
                          Case{10, 10, 7, LevelValueState::Max}, Case{12, 10, 7, LevelValueState::Up}}) {
        LevelViewModel level;
        level.Set(c.before, c.max);
        level.ChangeCurrentValue(c.current, c.before);
        EXPECT_EQ(level.State(), c.state) << c.current << " after " << c.before << " of " << c.max;
        EXPECT_EQ(level.Current(), c.current);
        EXPECT_EQ(level.Max(), c.max) << "the maximum stays";
    }
    // Set has no earlier level to compare with, so the cap alone decides: 10 of 10 is Max, unlike
    // the unchanged 5 of 5 above. Setting 9 afterwards must clear the mark.
    LevelViewModel level;
    level.Set(10, 10);
    EXPECT_EQ(level.State(), LevelValueState::Max);
    level.Set(9, 10);
    EXPECT_EQ(level.State(), LevelValueState::None);
}

TEST(MountMonsterAbilityListViewModel, SortedListsLearnedSlotsByRarityThenEmptyOnesInSlotOrder) {
    // A skill id of 0 makes a slot in which nothing has been learned.
    const auto slot = [](int rarity, int skill) {
        return Store<PassiveSkillStatusModel>(R"({"Rarity": )" + std::to_string(rarity) + R"(, "PassiveSkillId": )" +
                                              std::to_string(skill) + "}");
    };
    const std::vector<Ptr<PassiveSkillStatusModel>> slots = {slot(1, 0), slot(3, 31), slot(1, 0), slot(4, 41),
                                                             slot(1, 0)};
    MountMonsterAbilityListViewModel list;
    // The first flag asks for sorting. The counts don't depend on it: two slots have a skill, and
    // all five are listed.
    list.Setup(slots, true, false);
    EXPECT_EQ(list.TrainedAbilityCount(), 2);
    EXPECT_EQ(list.AbilityCount(), 5);
    // Rarity 4 comes before rarity 3, then the three empty slots in their own order, 0, 2 and 4.
    // Models are compared by identity, which tells the empty slots apart although their contents
    // are equal.
    const std::vector<Ptr<Object>> sorted = {slots[3], slots[1], slots[0], slots[2], slots[4]};
    ASSERT_EQ(list.Abilities().Count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list.Abilities()[i].As<AbilitySummaryViewModel>()->GetModel(), sorted[i]) << i;

    // Setting up again must replace the five icons; appending would make ten.
    list.Setup(slots, false, false);
    ASSERT_EQ(list.Abilities().Count(), 5) << "the old icons go";
    EXPECT_EQ(list.Abilities()[0].As<AbilitySummaryViewModel>()->GetModel(), slots[0]) << "unsorted, in slot order";

    Ptr<PassiveSkillStatusModel> tapped;
    // The handler receives the slot's record and not the icon that was tapped, so the caller needs
    // no index.
    list.OnClickAbility = [&](Ptr<PassiveSkillStatusModel> model) { tapped = model; };
    list.ClickAbility(list.Abilities()[1].As<AbilityIconViewModel>());
    EXPECT_EQ(tapped, slots[1]);
}

TEST(FarmMountMonsterAssignViewModel, OpensTheSlotsThatHaveARecordAndMarksTheMonstersAtTheFarmsLimit) {
    const FarmFixture fixture;
    // Farm and slots are handed over as models that can be updated. Further down, Update alone has
    // to refresh the slots, with no second Setup.
    const auto farm = Make<SimpleModel<std::optional<FarmDetail>>>(fixture.Detail());
    const auto slots = Make<SimpleModel<Slots>>(fixture.slots);
    FarmMountMonsterAssignViewModel model;
    model.Setup(farm, slots);

    // There is a view model for each possible slot, however short the array is; those without a
    // record are locked.
    ASSERT_EQ(model.MountMonsters().Count(), FarmMountMonsterAssignViewModel::MonsterMax);
    // Slot counts from 0 and a record's No from 1, so Slot(0) shows the record with No 1.
    const auto growing = model.Slot(0);
    EXPECT_TRUE(growing->IsActive());
    EXPECT_EQ(growing->Name(), "growing");
    EXPECT_EQ(growing->LevelHp()->Current(), 3);
    EXPECT_EQ(growing->LevelPhysicalAttack()->Current(), 4);
    EXPECT_EQ(growing->LevelMagicalAttack()->Current(), 4) << "the one attack level on both attack rows";
    EXPECT_FALSE(growing->IsGrowLimit());
    EXPECT_EQ(growing->Model(), fixture.slots[0]);
    EXPECT_TRUE(growing->Thumbnail());

    const auto limited = model.Slot(1);
    EXPECT_TRUE(limited->IsGrowLimit()) << "the farm trains only HP, which is at its maximum";
    EXPECT_EQ(limited->LevelHp()->State(), LevelValueState::Max);
    EXPECT_FALSE(limited->IsParameterMax()) << "other parameters are below it";

    // A slot is active, empty or locked. This one has a record without a monster, which makes it
    // empty and not locked, and Model gives null even though the record exists.
    EXPECT_TRUE(model.Slot(2)->IsEmpty());
    EXPECT_FALSE(model.Slot(2)->IsLocked());
    EXPECT_FALSE(model.Slot(2)->Model());
    for (int index = 3; index < FarmMountMonsterAssignViewModel::MonsterMax; ++index) {
        EXPECT_TRUE(model.Slot(index)->IsLocked()) << index;
        EXPECT_FALSE(model.Slot(index)->IsEmpty() || model.Slot(index)->IsActive()) << index;
    }

    // A slot emptied, and one whose monster the registry lacks: both free; a record out of range is ignored.
    // So is one whose monster is of no known kind.
    Store<UserMountMonsterModel>(
        R"({"UserMountMonsterId": "kindless", "MountMonsterId": 999, "ParameterMaxLevel": 10})");
    // The three records test three things at once: number 1 loses its monster, number 2 names one
    // that isn't stored, and number 7 has no slot to go to. Number 3 isn't mentioned, so Slot(2)
    // must stay as it was.
    slots->Update({StoreSlot(1, ""), StoreSlot(2, "unknown"), StoreSlot(7, "growing")});
    EXPECT_TRUE(model.Slot(0)->IsEmpty());
    EXPECT_FALSE(model.Slot(0)->IsActive());
    EXPECT_TRUE(model.Slot(1)->IsEmpty());
    EXPECT_TRUE(model.Slot(1)->IsGrowLimit()) << "an emptied slot keeps its marks";
    EXPECT_TRUE(model.Slot(2)->IsEmpty()) << "a slot left out of the array keeps its state";
    // The monster "kindless" is stored but points to master record 999, which isn't, so the lookup
    // fails one step later than for "unknown".
    slots->Update({StoreSlot(3, "kindless")});
    EXPECT_TRUE(model.Slot(2)->IsEmpty());
    EXPECT_FALSE(model.Slot(2)->Model());

    // A farm that trains nothing holds every monster at its limit.
    slots->Update({StoreSlot(1, "growing")});
    // Checked before the farm changes, so that the mark below can come from the farm's update and
    // not from the slots.
    EXPECT_FALSE(model.Slot(0)->IsGrowLimit());
    farm->Update(FarmDetail(fixture.farm, {}, fixture.slots));
    EXPECT_TRUE(model.Slot(0)->IsGrowLimit());
}

// The tap is answered in two ways: a slot with a monster passes on its record, an empty one has no
// monster to change and passes on its number.
TEST(FarmMountMonsterAssignViewModel, ATappedSlotAsksToChangeItsRecordOrToFillItsNumber) {
    const FarmFixture fixture;
    FarmMountMonsterAssignViewModel model;
    model.Setup(Make<SimpleModel<std::optional<FarmDetail>>>(fixture.Detail()),
                Make<SimpleModel<Slots>>(fixture.slots));
    Ptr<UserFarmMountMonsterModel> changed;
    std::vector<int32_t> filled;
    int others = 0;
    // The handlers note what they receive in separate variables, so a call to the wrong one would
    // show.
    model.OnClickChangeMountMonster = [&](Ptr<UserFarmMountMonsterModel> slot) { changed = slot; };
    model.OnClickSetMountMonster = [&](int32_t number) { filled.push_back(number); };
    model.OnClickInfo = [&] { ++others; };
    model.OnClickRecommend = [&] { ++others; };

    model.ClickChangeMountMonster(model.Slot(1));
    EXPECT_EQ(changed, fixture.slots[1]);
    model.ClickChangeMountMonster(model.Slot(2));
    EXPECT_EQ(filled, std::vector<int32_t>{3}) << "an empty slot by its number, counting from 1";
    // Cleared so that the thumbnail has to set it again. The tap goes to the slot's view model,
    // which must forward it to the parent's handler.
    changed = nullptr;
    model.Slot(0)->ClickThumbnail(model.Slot(0)->Thumbnail());
    EXPECT_EQ(changed, fixture.slots[0]) << "a thumbnail tap changes its slot";

    model.Info();
    model.ClickRecommend();
    EXPECT_EQ(others, 2);
    model.ClickSpecialTraining(); // no handler: nothing happens
    EXPECT_FALSE(model.IsShowAbility());
    model.ClickSwitchStatus();
    EXPECT_TRUE(model.IsShowAbility());
}

/// The screens, signed in with the master data that the buddy choice's model reads: its monster and its rider.
struct SignedInScreens {
    // The master data is loaded here, before FarmFixture stores its own monsters, because the test
    // class declares this member ahead of the fixture.
    SignedInScreens() {
        StartScreens();
        SignInNewPlayer();
        using enum FixedDataType;
        LoadMasterData({MountMonster, Monster, PlayableCharacter, Character});
        assets = StartAssets();
    }

    Handle<ResourceManager> assets;
};

struct FarmEntranceSceneTest : testing::Test {

    // Opens the entrance with the fixture's farm and slots and waits until it has settled, since
    // the tests tap its buttons straight away. The handle becomes false once the scene is closed,
    // which the back button's test relies on.
    Handle<FarmEntranceScene> Open() {
        const auto param = Make<FarmEntranceScene::Parameter>();
        param->FarmDetail = fixture.Detail();
        param->MountMonsters = fixture.slots;
        const auto entrance = PushScreen<FarmEntranceScene>(Value(param));
        SettleScreens();
        return entrance;
    }

    // Taps a button and returns the parameter of the screen that opens, or null if the top screen
    // isn't a T, so the caller's ASSERT reports a wrong screen. P must be the type that screen was
    // opened with; the default suits those that are handed the entrance's own kind of parameter.
    template <class T, class P = FarmEntranceScene::Parameter>
    Ptr<P> OpenedWith(std::string_view button) {
        Tap(FindUI(button));
        SettleScreens();
        if (!TopScreen().As<T>())
            return nullptr;
        // Read through the GameScene base, so that one expression serves whichever scene type T
        // is.
        return static_cast<const SceneManagement::GameScene&>(*TopScreen()).Param().As<Ptr<P>>();
    }

    // Members are built in this order and destroyed in reverse. The server has to be there before
    // the screens sign in, and the fixture's records come after the master data.
    TestServer server;
    SignedInScreens screens;
    FarmFixture fixture;
    OffScreen screen;
};

// Goes through the ways on one after the other. Each block ends with Complete and SettleScreens,
// which bring the entrance back to the top; without them the next button would be looked for under
// another screen.
TEST_F(FarmEntranceSceneTest, ShowsTheSlotsAndOpensEachWayOnWithTheFarm) {
    const auto entrance = Open();
    ASSERT_TRUE(entrance);
    EXPECT_TRUE(FindUIText("growing"));
    EXPECT_TRUE(FindUIText("Farm"));
    screen.Screenshot("farm-entrance");

    const auto recommend = OpenedWith<FarmRecommendTrainingMonsterScene>("Buttons/Recommend");
    ASSERT_TRUE(recommend);
    EXPECT_EQ(recommend->Farm(), fixture.farm);
    EXPECT_EQ(recommend->MountMonsters, fixture.slots);
    TopScreen()->Complete();
    SettleScreens();

    // The building screen takes a parameter type of its own, so it is named here. Its farm is
    // optional and has to be present before it is read.
    const auto buildings = OpenedWith<FarmBuildingManageScene, FarmBuildingManageScene::Parameter>("Buttons/Buildings");
    ASSERT_TRUE(buildings && buildings->FarmDetail);
    EXPECT_EQ(buildings->FarmDetail->UserFarm(), fixture.farm);
    TopScreen()->Complete();
    SettleScreens();

    ASSERT_TRUE(OpenedWith<FarmSpecialTrainingScene>("Buttons/SpecialTraining"));
    TopScreen()->Complete();
    SettleScreens();

    // The slot is chosen through the view model, so this part doesn't depend on where the slots
    // lie on the screen. Slot(2) is empty: the buddy choice gets number 3 and no assigned record.
    entrance->ViewModel()->ClickChangeMountMonster(entrance->ViewModel()->Slot(2));
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<FarmBuddyAssignScene>());
    const auto empty = static_cast<const SceneManagement::GameScene&>(*TopScreen()).Param().As<Ptr<FarmBuddyAssign>>();
    EXPECT_EQ(empty->SlotNo(), 3);
    EXPECT_FALSE(empty->AssignedFarmMountMonster());
    TopScreen()->Complete();
    SettleScreens();
    // The occupied slot next: besides its number, the buddy choice now gets the id of the monster
    // already there and the farm.
    entrance->ViewModel()->ClickChangeMountMonster(entrance->ViewModel()->Slot(1));
    SettleScreens();
    const auto occupied =
        static_cast<const SceneManagement::GameScene&>(*TopScreen()).Param().As<Ptr<FarmBuddyAssign>>();
    EXPECT_EQ(occupied->SlotNo(), 2);
    EXPECT_EQ(occupied->AssignedMountMonsterId(), "limited");
    EXPECT_EQ(occupied->UserFarm(), fixture.farm);
    TopScreen()->Complete();
    SettleScreens();

    Tap(FindUI("Top/Back"));
    SettleScreens();
    EXPECT_FALSE(entrance) << "its back button closes it";
}

// Each slot's monster shows beside its name its gender, its element, its status bonus grade and its level cap, under
// them whether it is at the farm's limit or grown in every parameter, and each level row its cap; the element's row
// only for a monster with an element. Its thumbnail opens the buddy choice as the slot does.
TEST_F(FarmEntranceSceneTest, ASlotShowsItsMonstersMarksAndCapsAndItsThumbnailOpensTheBuddyChoice) {
    // Master record 502 has no elemental type, which gives "growing" a monster without an element
    // to compare with "limited".
    Store<MountMonsterModel>(R"({"MountMonsterId": 502, "IconId": 1, "MonsterId": 1, "MountType": 1})");
    // The slots name their monsters by id, so storing both again before the screen opens is enough
    // to change what it shows. All six levels are now 10, so "limited" is grown in every parameter
    // and not just at this farm's limit.
    Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "limited", "MountMonsterId": 501, "Name": "limited",
        "Gender": 2, "StatusBonusRatioEvaluation": 3, "ParameterMaxLevel": 10, "HpLevel": 10, "SpLevel": 10,
        "AttackLevel": 10, "PhysicalDefenseLevel": 10, "MagicalDefenseLevel": 10, "ElementalPointLevel": 10})");
    Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "growing", "MountMonsterId": 502, "Name": "growing",
        "Gender": 1, "ParameterMaxLevel": 10, "HpLevel": 3, "SpLevel": 1, "AttackLevel": 4,
        "PhysicalDefenseLevel": 1, "MagicalDefenseLevel": 1, "ElementalPointLevel": 1})");
    Open();
    screen.Screenshot("farm-entrance-marks");
    // The clones are expected in slot order, "growing" first and "limited" second, as the fixture
    // assigned them.
    const std::vector<Handle<SceneObject>> slots = FindAllUI("Slots/Slot(Clone)");
    ASSERT_GE(slots.size(), 2u);
    // An object counts as shown if it exists, lies within the view and is active along with its
    // parents. A path that isn't found counts as not shown.
    const auto shown = [](const Handle<SceneObject>& slot, std::string_view path) {
        const Handle<SceneObject> found = slot->Find(path);
        return found && IsInView(*found) && found->IsActiveInHierarchy();
    };
    // A missing object or text gives an empty string, so a comparison fails with a readable
    // message and no null is followed.
    const auto text = [](const Handle<SceneObject>& slot, std::string_view path) {
        const Handle<SceneObject> found = slot->Find(path);
        const Handle<Text> label = found ? found->GetComponent<Text>() : nullptr;
        return label ? label->GetText() : std::string();
    };
    const Handle<SceneObject>& growing = slots[0];
    const Handle<SceneObject>& limited = slots[1];
    // Gender 1 shows the male mark and gender 2 the female one; each slot is checked for both, so
    // a screen that showed the two together would fail.
    EXPECT_TRUE(shown(growing, "Active/Marks/Male"));
    EXPECT_FALSE(shown(growing, "Active/Marks/Female"));
    EXPECT_FALSE(shown(growing, "Active/Marks/Element")) << "a monster without an element";
    EXPECT_FALSE(shown(growing, "Active/Levels/Element"));
    // This record has no bonus evaluation, so not even the first pip may appear.
    EXPECT_FALSE(shown(growing, "Active/Marks/Bonus1"));
    EXPECT_FALSE(shown(growing, "Active/Notes/GrowLimit"));
    EXPECT_FALSE(shown(growing, "Active/Notes/ParameterMax"));
    EXPECT_EQ(text(growing, "Active/Marks/MaxLevel"), "10");
    EXPECT_EQ(text(growing, "Active/Levels/HP/Value"), "Lv 3");
    EXPECT_EQ(text(growing, "Active/Levels/HP/Cap"), "/10");

    EXPECT_TRUE(shown(limited, "Active/Marks/Female"));
    EXPECT_FALSE(shown(limited, "Active/Marks/Male"));
    EXPECT_TRUE(shown(limited, "Active/Marks/Element"));
    EXPECT_TRUE(shown(limited, "Active/Levels/Element"));
    EXPECT_TRUE(shown(limited, "Active/Marks/Bonus3"));
    EXPECT_FALSE(shown(limited, "Active/Marks/Bonus4")) << "three pips for a Great bonus";
    EXPECT_TRUE(shown(limited, "Active/Notes/GrowLimit"));
    EXPECT_TRUE(shown(limited, "Active/Notes/ParameterMax"));

    // A real tap on the object inside the slot, which also shows that nothing lying above the
    // thumbnail takes the touch.
    Tap(limited->Find("Active/Thumbnail/Tap"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<FarmBuddyAssignScene>()) << "the thumbnail opens the buddy choice";
    const auto param = static_cast<const SceneManagement::GameScene&>(*TopScreen()).Param().As<Ptr<FarmBuddyAssign>>();
    EXPECT_EQ(param->AssignedMountMonsterId(), "limited");
}

TEST_F(FarmEntranceSceneTest, ShowsTheRegistrysSlotsAfterAnAssignmentAndTheGivenOnesAfterTraining) {
    const auto entrance = Open();
    // The buddy choice is opened first because the assignment comes back as its result.
    entrance->ViewModel()->ClickChangeMountMonster(entrance->ViewModel()->Slot(2));
    SettleScreens();
    // The assignment moved "growing" into slot 3; the screen's parameter still holds the old array.
    StoreSlot(1, "");
    StoreSlot(3, "growing");
    // The result makes the entrance take its slots from the registry. "growing" in the third slot
    // can't come from the parameter, whose third slot is empty.
    TopScreen()->Complete(Value(FarmBuddyAssignScene::SceneEvent::Assign), Value(Make<UserFarmAssignDataSetModel>()));
    SettleScreens();
    EXPECT_TRUE(entrance->ViewModel()->Slot(0)->IsEmpty());
    EXPECT_EQ(entrance->ViewModel()->Slot(2)->Name(), "growing");
    // Storing numbers 1 and 3 again replaced their records and added none, so there are still
    // three slots.
    EXPECT_EQ(entrance->MountMonsters().size(), 3u);

    // A nickname change shows the parameter's slots again, and the screens below hear of it too.
    EXPECT_FALSE(AppGameSceneManager::I()->Dispatch(Value(PartyDetailPopupSceneMountMonster::Event::UpdateNickName)));
    EXPECT_EQ(entrance->MountMonsters(), fixture.slots);

    // One slot, where both the registry and the parameter have three, so equality can come from
    // nothing but the array sent with the event.
    const Slots trained = {fixture.slots[0]};
    AppGameSceneManager::I()->Dispatch(Value(FarmSpecialTrainingScene::SceneEvent::Trained), Value(trained));
    EXPECT_EQ(entrance->MountMonsters(), trained);
}

TEST_F(FarmEntranceSceneTest, ABuildingChangeRebuildsTheFarmFromTheBuildingsStandingNow) {
    const auto entrance = Open();
    // The starting point: while the HP trainer stands, the monster at HP 3 can still grow.
    EXPECT_FALSE(entrance->ViewModel()->Slot(0)->IsGrowLimit());
    // The HP trainer is taken down: the farm trains nothing, so its monsters are at their limit.
    Store<UserFarmBuildingModel>(R"({"UserFarmBuildingId": "b1", "FarmBuildingId": 1, "Level": 1})");
    // The event carries no data, so the entrance has to gather the assigned buildings itself. The
    // building was stored again without IsAssigned and so drops out, while the farm record stays
    // the same.
    AppGameSceneManager::I()->Dispatch(Value(FarmBuildingManageScene::SceneEvent::ChangeBuilding));
    ASSERT_TRUE(entrance->FarmDetail());
    EXPECT_TRUE(entrance->FarmDetail()->UserFarmBuildings().empty());
    EXPECT_EQ(entrance->FarmDetail()->UserFarm(), fixture.farm);
    EXPECT_TRUE(entrance->ViewModel()->Slot(0)->IsGrowLimit());
}

// The info screen is reached in two ways, by the button with the entrance's farm and by pushing it
// without a parameter.
TEST_F(FarmEntranceSceneTest, InfoShowsTheFarmsTrainingAndWithoutAFarmTheFirstOfTheRegistry) {
    Open();
    Tap(FindUI("Top/Info"));
    SettleScreens();
    const auto info = TopScreen().As<FarmInfoScene>();
    ASSERT_TRUE(info);
    // The 5 is the HP effect of the fixture's single building, and the text "+5" looked for below
    // is the same value on the screen.
    EXPECT_EQ(info->ViewModel()->Exp()->Hp(), 5);
    EXPECT_EQ(info->ViewModel()->InfoImageAssetPath().AssetName, "outgame_img_farm_info_01");
    EXPECT_TRUE(FindUIText("+5"));
    // With no element trained, the list of values is absent and a single "+0" takes its place in
    // the row.
    EXPECT_FALSE(FindUI("Elements/Values/Values")) << "this farm trains no element";
    const Handle<SceneObject> nought = FindUI("Elements/Value");
    ASSERT_TRUE(nought) << "the element row says so, as the others do";
    EXPECT_EQ(nought->GetComponent<Text>()->GetText(), "+0");
    screen.Screenshot("farm-info");
    info->Complete();
    SettleScreens();

    // Without a parameter the farm has to come from the registry. The fixture's records are stored
    // there as well, so the total is again 5.
    const auto alone = PushScreen<FarmInfoScene>();
    SettleScreens();
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->ViewModel()->Exp()->Hp(), 5) << "the first farm, with the buildings standing";
}

// Gear that trains elements shows each element's icon and value in the info's element row, in element order.
TEST_F(FarmEntranceSceneTest, InfoShowsEachElementTheFarmTrains) {
    // Water (4) is listed before Fire (1) on purpose: the screen shows Fire first, so the order
    // comes from the elements and not from the record.
    Store<FarmBuildingUpgradeModel>(R"({"FarmBuildingUpgradeId": 2, "FarmBuildingId": 2, "Level": 1, "Effects": [
        {"Type": 7, "TargetValue": 4, "Value": 2}, {"Type": 7, "TargetValue": 1, "Value": 3}]})");
    const auto pond = Store<UserFarmBuildingModel>(
        R"({"UserFarmBuildingId": "b2", "FarmBuildingId": 2, "Level": 1, "IsAssigned": true})");
    // Built here and not by Open, whose farm has the HP building alone. The second building is
    // given in the same array, so its effects join the farm's totals.
    const auto param = Make<FarmEntranceScene::Parameter>();
    param->FarmDetail = FarmDetail(fixture.farm, {fixture.building, pond}, fixture.slots);
    param->MountMonsters = fixture.slots;
    PushScreen<FarmEntranceScene>(Value(param));
    SettleScreens();
    Tap(FindUI("Top/Info"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<FarmInfoScene>());
    // One clone is made for each trained element, so two effects on different elements give
    // exactly two.
    const std::vector<Handle<SceneObject>> elements = FindAllUI("Values/FarmElementValue(Clone)");
    ASSERT_EQ(elements.size(), 2u);
    const auto value = [](const Handle<SceneObject>& element) {
        return element->Find("Value")->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(value(elements[0]), "+3") << "fire first";
    EXPECT_EQ(value(elements[1]), "+2");
    // The counterpart of the test above: the single "+0" and the list of values don't appear
    // together.
    EXPECT_FALSE(FindUI("Elements/Value")) << "no nought beside the values";
    EXPECT_TRUE(elements[0]->Find("Icon")->GetComponent<Image>()->GetSprite()) << "with the element's icon";
    screen.Screenshot("farm-info-elements");
}

} // namespace
} // namespace Velk
