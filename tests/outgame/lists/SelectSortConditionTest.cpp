/*
 * Drives the sort dialog, the list screens that open it and the scroll view with the sort
 * controls, by taps and dispatched events. A list screen holds a SortConditionParameter and stores
 * it in SaveData under a key. ShowSortCondition opens the dialog on that condition, and Ok hands a
 * new one back to the screen, which stores it; SubmitAscenedOrder flips the direction without the
 * dialog. After a tap or event that changes screens, SettleScreens runs before TopScreen is asked.
 */
#include "outgame/lists/sortcondition/SelectSortConditionScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/widgets/buttons/UISelectableButton.h"
#include "app/widgets/scrolling/BindingItems.h"
#include "app/widgets/toggles/UIToggles.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/graphics/Text.h"
#include "net/store/SaveData.h"
#include "outgame/lists/sortcondition/SortableUIScene.h"
#include "outgame/lists/sortcondition/UISortScrollView.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/SampleScreens.h"
#include "support/game/ScreenTest.h"
#include "support/game/ShowWidget.h"
#include "support/services/Texts.h"

namespace Velk {

/// A list screen that counts what it is told.
class SortedListScreen final : public SortableUIScene<> {
public:
    // What is returned here ends up in ignoreSortTypes of the current condition, even when that
    // condition was read from storage without it.
    std::vector<GenericSortType> IgnoreSortTypes() const override { return {GenericSortType::TalentValue}; }
    // Supplies the first condition when nothing is stored under the screen's key; a stored
    // condition is taken instead of this one.
    SortConditionParameter CreateSortCondition() const override {
        SortConditionParameter condition;
        condition.priority = GenericSortType::Level;
        return condition;
    }
    // Separate counters let a test tell a submitted dialog from a flipped order, and notice a call
    // made twice.
    void OnSubmitSortCondition() override { ++submitted; }
    void OnSubmitSortOrder() override { ++toggled; }

    int submitted = 0;
    int toggled = 0;
};

/// Three lists, by their names.
class SortedListsScreen final : public SortableMultipleUIScene<> {
public:
    // The names are the storage keys as well. Their order matters: IgnoreFilterTypes returns one
    // entry per name in the same order, so Accessories, second here, gets Rare.
    std::vector<std::string> EntrySortConditionName() const override { return {"Weapons", "Accessories", "Monsters"}; }
    // Names the list that CurrentSortCondition and the order event act on.
    std::string CurrentSortableUIName() const override { return "Accessories"; }
    std::vector<std::vector<GenericFilterType>> IgnoreFilterTypes() const override {
        return {{GenericFilterType::Job}, {GenericFilterType::Rare}, {GenericFilterType::MinionRole}};
    }
    SortConditionParameter CreateSortCondition(const std::string& /*entryName*/) const override {
        SortConditionParameter condition;
        condition.priority = GenericSortType::BattlePower;
        return condition;
    }
    void OnSubmitSortCondition() override {}
    void OnSubmitSortOrder() override {}
};

VELK_REGISTER(SortedListScreen) {}
VELK_REGISTER(SortedListsScreen) {}

namespace {

using namespace Testing;

// Reads from SaveData anew, so a check through it shows what was stored and not just what the
// screen holds in memory.
SortConditionParameter StoredCondition(std::string_view key) {
    return SaveData::GetData<SortConditionParameter>(SaveData::Key::SortConditions, key);
}

struct SelectSortConditionTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        LoadTexts();
    }
    Handle<SelectSortConditionScene> Open(const SortConditionParameter& condition) {
        return PushScreen<SelectSortConditionScene>(Value(condition));
    }
    // The path must lead to a node with a UISelectableButton, as both steps are followed
    // unchecked. Groups that may be hidden are therefore looked for with FindUI alone.
    static bool Selected(std::string_view path) {
        return FindUI(path)->GetComponent<UISelectableButton>()->IsSelected();
    }
};

TEST_F(SelectSortConditionTest, ItShowsTheConditionTogglesFiltersAndSubmitsANewConditionLeavingTheGivenOne) {
    SortConditionParameter given;
    given.priority = GenericSortType::Level;
    // The condition lists what is left out, while a selected button means kept: with Water in the
    // list, Water shows unselected and Fire selected.
    given.ignoreElementals = {ElementalType::Water};
    given.IsAscendOrder = false;
    const auto dialog = Open(given);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(Selected("Element/Options/Fire"));
    EXPECT_FALSE(Selected("Element/Options/Water")) << "left out";
    EXPECT_TRUE(Selected("Sort/Options/Level"));

    Tap(FindUI("Element/Options/Fire"));
    EXPECT_FALSE(Selected("Element/Options/Fire"));
    Tap(FindUI("Element/Options/Fire"));
    EXPECT_TRUE(Selected("Element/Options/Fire")) << "twice is as before";
    // Tapping the unselected Water takes it out of the left-out list, which ends up empty. Sort
    // keys exclude one another instead: choosing BattlePower deselects Level.
    Tap(FindUI("Element/Options/Water"));
    Tap(FindUI("Sort/Options/BattlePower"));
    EXPECT_FALSE(Selected("Sort/Options/Level"));
    EXPECT_TRUE(Selected("Sort/Options/BattlePower"));
    EXPECT_EQ(dialog->Priority(), GenericSortType::BattlePower);
    EXPECT_TRUE(dialog->SelectedIgnoreElementalTypes().empty());

    Tap(FindUI("Buttons/Ok"));
    SettleScreens();
    EXPECT_FALSE(TopScreen().Is<SelectSortConditionScene>());
}

// In Japanese every option's name, the longer sort keys too, stays on one line within its button.
TEST_F(SelectSortConditionTest, EveryOptionsNameFitsOnOneLineInJapanese) {
    // Loaded over the texts from SetUp and before the dialog opens, so its buttons are filled in
    // Japanese from the start.
    LoadTexts(Multilingual::Language::Japanese);
    ASSERT_TRUE(Open(SortConditionParameter{}));
    SettleScreens();
    const Handle<SceneObject> rows = FindUI("Frame/Body/Rows");
    ASSERT_TRUE(rows);
    int labels = 0;
    for (const Handle<Text>& label : rows->GetComponentsInChildren<Text>()) {
        if (label->GetSceneObject()->Name() != "Label" || !label->GetSceneObject()->IsActiveInHierarchy())
            continue;
        ++labels;
        EXPECT_EQ(label->CurrentLayout().Lines().size(), 1u) << label->GetText();
    }
    // Guards against a pass with nothing checked: if the label nodes were renamed, the loop would
    // skip them all and raise no failure.
    EXPECT_GT(labels, 10);
}

TEST_F(SelectSortConditionTest, LeftOutGroupsHideAndALeftOutSortCannotBeChosen) {
    SortConditionParameter given;
    // Level is both the current key and a left-out one. Its button is not selected and ignores the
    // tap, but the condition keeps Level until another key, here HP, is chosen.
    given.priority = GenericSortType::Level;
    given.ignoreFilterTypes = std::vector{GenericFilterType::Job, GenericFilterType::Rare};
    given.ignoreSortTypes = std::vector{GenericSortType::Level};
    const auto dialog = Open(given);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(FindUI("Rows/Element"));
    EXPECT_TRUE(FindUI("Rows/Role"));
    EXPECT_FALSE(FindUI("Rows/Job"));
    EXPECT_FALSE(FindUI("Rows/Rarity"));
    EXPECT_FALSE(Selected("Sort/Options/Level")) << "deactivated, not selected";
    Tap(FindUI("Sort/Options/Level"));
    EXPECT_EQ(dialog->Priority(), GenericSortType::Level) << "unchanged";
    Tap(FindUI("Sort/Options/HP"));
    EXPECT_EQ(dialog->Priority(), GenericSortType::HP);
}

TEST_F(SelectSortConditionTest, AListScreenStoresItsFirstConditionTakesTheDialogsAndTogglesItsOrder) {
    // The key is the namespace and the class name joined by a dot, so renaming the screen class
    // means changing this text too.
    const std::string key = "Velk.SortedListScreen";
    // Nothing may be stored beforehand, or the screen would take that condition instead of
    // creating its first one.
    EXPECT_FALSE(SaveData::ContainsDataKey(SaveData::Key::SortConditions, key));
    const auto screen = PushScreen<SortedListScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->GetSortConditionSaveKey(), key);
    EXPECT_EQ(StoredCondition(key).priority, GenericSortType::Level) << "stored before the list shows";
    EXPECT_EQ(screen->CurrentSortCondition().ignoreSortTypes, std::vector{GenericSortType::TalentValue});

    AppGameSceneManager::I()->Dispatch(Value(SortableUISceneEvent::ShowSortCondition));
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<SelectSortConditionScene>());
    EXPECT_TRUE(Selected("Sort/Options/Level")) << "the dialog opens on the screen's condition";
    // Fire starts selected, so one tap leaves it out; this is the ignoreElementals value found in
    // storage after Ok.
    Tap(FindUI("Element/Options/Fire"));
    Tap(FindUI("Sort/Options/HP"));
    Tap(FindUI("Buttons/Ok"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<SortedListScreen>());
    EXPECT_EQ(screen->submitted, 1);
    EXPECT_EQ(screen->CurrentSortCondition().priority, GenericSortType::HP);
    EXPECT_EQ(StoredCondition(key).ignoreElementals, std::vector{ElementalType::Fire});
    EXPECT_TRUE(StoredCondition(key).IsAscendOrder) << "the order stays as it was";

    // The direction starts upward, so the first event stores false and the second true again. The
    // stored value is read right after each event, with no settling in between.
    for (const bool expected : {false, true}) {
        AppGameSceneManager::I()->Dispatch(Value(SortableUISceneEvent::SubmitAscenedOrder));
        EXPECT_EQ(StoredCondition(key).IsAscendOrder, expected);
    }
    EXPECT_EQ(screen->toggled, 2);
}

// Only the key was changed: the new condition keeps what was left out and the order, and has no second key.
TEST_F(SelectSortConditionTest, SubmittingANewKeyAloneKeepsTheLeftOutValuesAndTheOrderAndDropsTheSecondKey) {
    // The values the dialog has to carry over are filled in, but ignoreSortTypes is not: the
    // TalentValue found at the end comes from the screen's IgnoreSortTypes.
    SortConditionParameter stored;
    stored.priority = GenericSortType::Level;
    stored.prioritySub = GenericSortType::HP;
    stored.ignoreRares = {2};
    stored.ignoreJobs = {MountType::Wide};
    stored.ignoreOptionMonsterRoles = {static_cast<OptionMonsterRole>(1)};
    stored.IsAscendOrder = false;
    SaveData::SetData(SaveData::Key::SortConditions, "Velk.SortedListScreen", stored);
    SaveData::Save();
    const auto screen = PushScreen<SortedListScreen>();
    ASSERT_TRUE(screen);
    AppGameSceneManager::I()->Dispatch(Value(SortableUISceneEvent::ShowSortCondition));
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<SelectSortConditionScene>());
    Tap(FindUI("Sort/Options/BattlePower"));
    Tap(FindUI("Buttons/Ok"));
    SettleScreens();
    ASSERT_EQ(screen->submitted, 1);
    const SortConditionParameter submitted = screen->CurrentSortCondition();
    EXPECT_EQ(submitted.priority, GenericSortType::BattlePower);
    EXPECT_EQ(submitted.prioritySub, GenericSortType::None);
    EXPECT_EQ(submitted.ignoreRares, std::vector<int32_t>{2});
    EXPECT_EQ(submitted.ignoreJobs, std::vector{MountType::Wide});
    EXPECT_EQ(submitted.ignoreOptionMonsterRoles, std::vector{static_cast<OptionMonsterRole>(1)});
    EXPECT_TRUE(submitted.ignoreElementals.empty());
    EXPECT_FALSE(submitted.IsAscendOrder);
    EXPECT_EQ(submitted.ignoreSortTypes, std::vector{GenericSortType::TalentValue});
}

TEST_F(SelectSortConditionTest, AScreenOfSeveralListsCreatesTheMissingConditionsAndSetsEveryListsIgnoredGroups) {
    SortConditionParameter stored;
    // Only Weapons has a stored condition. Its Rare must survive the opening of the screen, while
    // Monsters gets the BattlePower of CreateSortCondition.
    stored.priority = GenericSortType::Rare;
    SaveData::SetData(SaveData::Key::SortConditions, "Weapons", stored);
    SaveData::Save();
    const auto screen = PushScreen<SortedListsScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->GetSortCondition("Weapons")->priority, GenericSortType::Rare);
    EXPECT_EQ(StoredCondition("Monsters").priority, GenericSortType::BattlePower) << "created and stored";
    EXPECT_EQ(screen->GetSortCondition("Weapons")->ignoreFilterTypes, std::vector{GenericFilterType::Job});
    EXPECT_EQ(screen->CurrentSortCondition()->ignoreFilterTypes, std::vector{GenericFilterType::Rare});
    // Acts on Accessories, the list on show, whose order goes from upward to downward; Weapons
    // keeps the upward order it was stored with.
    AppGameSceneManager::I()->Dispatch(Value(SortableUISceneEvent::SubmitAscenedOrder));
    EXPECT_FALSE(StoredCondition("Accessories").IsAscendOrder);
    EXPECT_TRUE(StoredCondition("Weapons").IsAscendOrder) << "only the list on show";
}

TEST_F(SelectSortConditionTest, ASortScrollViewShowsItsCountsKeyAndOrderAndItsControlsAskItsScreen) {
    const auto screen = PushScreen<SortedListScreen>();
    ASSERT_TRUE(screen);
    // The view finds its parts through the paths given here, and Row is an inactive template for
    // the list's rows. At 50 high in a list 200 high, about four rows fit at once, so the 12
    // elements are shown only in part.
    const Handle<SceneObject> window = ShowWidget(R"(
        "RectTransform": {"size": [300, 400]},
        "UISortScrollView": {"scrollContent": "#./List", "sortPriorityText1": "#./Key", "sortPriorityArrow": "#./Arrow",
                             "sortPriorityText2": "#./Second", "sortOrderToggle": "#./Order",
                             "currentPosseseCountText": "#./Held"},
        "/Row": {"active": false, "RectTransform": {"size": [300, 50]}, "UIScrollViewContentBindingItem": {}},
        "/List": {"RectTransform": {"size": [300, 200]}, "/Content": {"RectTransform": {"anchor": "TopEdge"}},
                  "ScrollRect": {"content": "#Content"}, "UIScrollViewContent": {}},
        "/Key": {"Text": {}}, "/Arrow": {}, "/Second": {"Text": {}},
        "/Order": {"UIToggleObject": {"onObject": "#./On", "offObject": "#./Off"}, "/On": {}, "/Off": {}},
        "/Held": {"Text": {}})");
    const auto view = window->GetComponent<UISortScrollView>();
    EXPECT_FALSE(window->Find("Arrow")->IsActiveSelf()) << "one key shows no arrow";
    EXPECT_FALSE(window->Find("Second")->IsActiveSelf());

    // The first callback counts the rows created, the second notes the index each row is filled
    // for. Both variables are captured by reference, so they can be read after any call on the
    // view.
    std::vector<int> shown;
    int made = 0;
    view->Setup(
        window->Find("Row")->GetComponent<UIScrollViewContentBindingItem>(), 12, 300,
        [&](const Handle<UIScrollViewContentBindingItem>&) { ++made; },
        [&](int index, const Handle<UIScrollViewContentBindingItem>&) { shown.push_back(index); });
    EXPECT_EQ(window->Find("Held")->GetComponent<Text>()->GetText(), "12");
    EXPECT_GT(made, 0);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0) << "the list starts at its first element";
    // Copied before clearing, so that the refresh is recorded by itself and must ask for the same
    // indexes in the same order.
    const std::vector<int> firstView = shown;
    shown.clear();
    view->Refresh();
    EXPECT_EQ(shown, firstView) << "a refresh updates every element in view";

    view->UpdateSortConditionUI("Level", false);
    EXPECT_EQ(window->Find("Key")->GetComponent<Text>()->GetText(), "Level");
    EXPECT_FALSE(window->Find("Order")->GetComponent<UIToggleObject>()->IsOn());
    // Setting the toggle from code does not reach the screen: toggled is exactly 1 after the
    // single click that follows.
    view->UpdateOrderToggle(true);
    EXPECT_TRUE(window->Find("Order")->GetComponent<UIToggleObject>()->IsOn());

    view->OnClickChangeSortOrder();
    EXPECT_EQ(screen->toggled, 1);
    view->OnClickChangeSortCondition();
    SettleScreens();
    EXPECT_TRUE(TopScreen().Is<SelectSortConditionScene>());

    view->Clear();
    EXPECT_EQ(window->Find("List")->GetComponent<UIScrollViewContent>()->TotalElementCount(), 0);
}

} // namespace
} // namespace Velk
