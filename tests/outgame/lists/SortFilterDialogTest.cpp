/*
 * Tests the sort and filter dialog from its presets up to taps in the opened scene. A preset lists
 * the sorts and filter groups that a kind of list offers; the view model turns them into columns
 * and switches, preselected from a director, and submitting writes the choice back. Until then the
 * choice stays in the view model, so a cancelled or refused one leaves the director's sorts and
 * filters as they were. A switch that is on shows its option, while a filter name in the director
 * hides it, so the two read as opposites.
 */
#include "outgame/lists/sortfilter/SortFilterDialogScene.h"

#include "app/dialogs/CommonDialogScene.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/lists/sortfilter/FilterStrategies.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/game/ShowWidget.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;
using S = SortStrategyBase;
using F = FilterStrategyBase;

// Button count of each column, blank cells included, in the order of the columns.
std::vector<std::size_t> ColumnSizes(const SortFilterDialogViewModel& dialog) {
    std::vector<std::size_t> sizes;
    for (const auto& column : dialog.Columns())
        sizes.push_back(static_cast<std::size_t>(column->Buttons().Count()));
    return sizes;
}

// Declares two presets with Weapon listed first, yet the lookup returns Character: the order in
// which CreateConfig tries the presets decides, not the order written here.
struct DeclaresWeaponAndCharacter final : Object,
                                          IHasCommonSortFilterConfig<SortFilterConfig::Weapon>,
                                          IHasCommonSortFilterConfig<SortFilterConfig::Character> {};
struct DeclaresAccessory final : Object, IHasCommonSortFilterConfig<SortFilterConfig::Accessory> {};

TEST(SortFilterConfig, APresetIsTheFirstDeclaredOfItsOrderAndItsWarningNamesItsKind) {
    LoadTexts();
    const auto character = SortFilterConfig::CreateConfig(DeclaresWeaponAndCharacter());
    ASSERT_TRUE(character.As<SortFilterConfig::Character>());
    EXPECT_EQ(character->ActiveSorts().size(), 13u);
    EXPECT_EQ(character->EmptyWarningMessage(), "No Character matches the filter.");
    // An object that declares no preset gets null, so a caller has to check before use.
    EXPECT_EQ(SortFilterConfig::CreateConfig(Object()), nullptr);
    const auto accessory = SortFilterConfig::CreateConfig(DeclaresAccessory());
    EXPECT_EQ(accessory->ActiveFilterStrategies(),
              (std::vector<TypeRef>{TypeOf<FilterStrategyRarity>(), TypeOf<FilterStrategyFavorite>()}));
    EXPECT_EQ(SortFilterConfig::Weapon().EmptyWarningMessage(), "No Weapon matches the filter.");
    struct Case {
        Ptr<IHasSortFilterDialogConfig> preset;
        std::size_t sorts;
        std::size_t filters;
    };
    for (const Case& each :
         {Case{Make<SortFilterConfig::Weapon>(), 8, 4}, Case{Make<SortFilterConfig::Accessory>(), 8, 2},
          Case{Make<SortFilterConfig::MountMonster>(), 16, 5}, Case{Make<SortFilterConfig::OptionMonster>(), 3, 3},
          Case{Make<SortFilterConfig::ItemRecipe>(), 13, 3}}) {
        EXPECT_EQ(each.preset->ActiveSorts().size(), each.sorts);
        EXPECT_EQ(each.preset->ActiveFilterStrategies().size(), each.filters);
    }
}

TEST(SortFilterDialogViewModel, ItsTabsColumnsAndSwitchesFollowTheDirectorAndTheContents) {
    LoadTexts();
    const auto director = Make<SortFilterDirector>();
    // Of the two stored sorts, Name comes first and is the one shown as selected. The stored tab
    // 1, set next, is the filter tab.
    director->SetStrategies({S::NAME, S::ID}, {F::ELEMENTAL_FIRE});
    director->SetTabIndex(1);
    int checks = 0;
    bool empty = false;
    const auto dialog = Make<SortFilterDialogViewModel>();
    // The last argument is asked whether the current choice would leave the list empty. It
    // captures both variables by reference, so the test can change the answer later.
    dialog->Setup(director, SortFilterConfig::Character().ActiveSorts(),
                  {TypeOf<FilterStrategyElemental>(), TypeOf<FilterStrategyRarity>()}, [&] {
                      ++checks;
                      return empty;
                  });
    EXPECT_EQ(dialog->DialogType(), SortFilterDialogType::Both);
    EXPECT_TRUE(dialog->ActiveFilterView()) << "the stored tab";
    // Character's 13 sorts fill columns of four from the front: 4 + 4 + 4 + 1.
    EXPECT_EQ(ColumnSizes(*dialog), (std::vector<std::size_t>{4, 4, 4, 1}));
    EXPECT_FALSE(dialog->Columns()[0]->HasHeadLine());
    EXPECT_TRUE(dialog->Columns()[3]->HasHeadLine());
    EXPECT_EQ(dialog->Columns()[0]->Buttons()[1]->Text(), "Name");
    EXPECT_TRUE(dialog->Columns()[0]->Buttons()[1]->IsSelect());
    EXPECT_EQ(dialog->Columns()[0]->Buttons()[3]->Text(), "") << "a blank cell";
    EXPECT_TRUE(dialog->IsColumnActive("FilterStrategyElemental"));
    EXPECT_FALSE(dialog->IsColumnActive("FilterStrategyGender"));
    EXPECT_EQ(dialog->FilterColumnBottom(), "FilterStrategyRarity");
    // Fire is filtered out, so its switch is off; water has no filter, so its switch is on.
    EXPECT_FALSE(dialog->Option(F::ELEMENTAL_FIRE)->Get());
    EXPECT_TRUE(dialog->Option(F::ELEMENTAL_WATER)->Get());
    EXPECT_EQ(checks, 0);

    empty = true;
    // Switching water off adds its filter next to the stored fire one and asks the callback, which
    // now answers that the list is empty.
    dialog->Option(F::ELEMENTAL_WATER)->Set(false);
    EXPECT_TRUE(dialog->IsCollectionEmpty());
    EXPECT_EQ(dialog->GetCurrentFilters(), (std::vector<std::string>{F::ELEMENTAL_FIRE, F::ELEMENTAL_WATER}));

    // The third cell of the first column is Rarity. Selecting it releases Name, as one sort is
    // chosen at a time.
    dialog->ClickSort(dialog->Columns()[0]->Buttons()[2]);
    EXPECT_EQ(dialog->GetCurrentSelectSort(), S::RARITY);
    EXPECT_FALSE(dialog->Columns()[0]->Buttons()[1]->IsSelect());
    EXPECT_TRUE(dialog->Columns()[0]->Buttons()[2]->IsSelect());
}

TEST(SortFilterDialogViewModel, WithOnlyFiltersItOpensOnTheFilterTabAndWithOnlySortsOnTheSortTab) {
    LoadTexts();
    const auto director = Make<SortFilterDirector>();
    // Tab 0 is stored, but there are no sorts to show on it, so the dialog opens on tab 1.
    director->SetTabIndex(0);
    const auto filters = Make<SortFilterDialogViewModel>();
    filters->Setup(director, {}, {TypeOf<FilterStrategyFavorite>()}, nullptr);
    EXPECT_EQ(filters->DialogType(), SortFilterDialogType::FilterOnly);
    EXPECT_TRUE(filters->ActiveFilterView());
    EXPECT_EQ(filters->CurrentTabIndex(), 1);

    // The mirrored case: the stored filter tab has nothing to show, so the sort tab opens.
    director->SetTabIndex(1);
    const auto sorts = Make<SortFilterDialogViewModel>();
    sorts->Setup(director, {S::OBTAINING, S::NAME, S::RARITY, S::LEVEL, S::ID}, {}, nullptr);
    EXPECT_EQ(sorts->DialogType(), SortFilterDialogType::SortOnly);
    EXPECT_TRUE(sorts->ActiveSortView());
    EXPECT_EQ(ColumnSizes(*sorts), (std::vector<std::size_t>{4, 1}));
    EXPECT_TRUE(sorts->Columns()[1]->HasHeadLine());
    EXPECT_EQ(sorts->GetCurrentSelectSort(), "") << "nothing is preselected without a sort";
}

TEST(SortPriorityMarker, WritesItsNumberAndKnowsItsRectangle) {
    const auto widget =
        ShowWidget(R"("RectTransform": {"size": 40}, "SortPriorityMarker": {"priorityNumberText": "#./N"},
                                     "/N": {"Text": {}})");
    const auto marker = widget->GetComponent<SortPriorityMarker>();
    marker->UpdatePriorityNumber(12);
    EXPECT_EQ(widget->Find("N")->GetComponent<Engine::Text>()->GetText(), "12");
    EXPECT_EQ(marker->GetRectTransform(), RectTransform::Of(*widget));
}

struct SortFilterDialogTest : ScreenTest {
    Ptr<SortFilterDialogScene::Parameter> Parameter() {
        const auto parameter = Make<SortFilterDialogScene::Parameter>();
        const SortFilterConfig::Weapon weapon;
        parameter->ActiveSortStrategy = weapon.ActiveSorts();
        parameter->ActiveFilterColumn = weapon.ActiveFilterStrategies();
        parameter->EmptyWarningMessage = weapon.EmptyWarningMessage();
        parameter->Director = director;
        parameter->OptionSortKeys = {S::OBTAINING, S::ID};
        // The list counts as empty only when both one-star and two-star entries are filtered out.
        // It asks the director it is handed, so a choice can be tried without touching the stored
        // one.
        parameter->CheckEmpty = [](const Ptr<SortFilterDirector>& check) {
            return check->IsEnableFilter(F::RARITY_1) && check->IsEnableFilter(F::RARITY_2);
        };
        return parameter;
    }
    // Null when the scene could not be pushed, so tests assert the result before using it.
    Ptr<SortFilterDialogViewModel> Open() {
        const auto dialog = PushScreen<SortFilterDialogScene>(Parameter());
        return dialog ? dialog->ViewModel() : nullptr;
    }

    Ptr<SortFilterDirector> director = Make<SortFilterDirector>();
};

TEST_F(SortFilterDialogTest, SubmittingSetsTheChosenSortAndOptionKeysAndKeepsTheDirection) {
    // Three sorts in force: the main one, then the two option keys. Submitting Name replaces the
    // main one and puts the option keys Obtaining and Id behind it.
    director->SetSortStrategies({S::COMBAT_POWER, S::OBTAINING, S::ID});
    director->SetOrderByDescending(true);
    const auto dialog = Open();
    ASSERT_TRUE(dialog);
    // The tap goes to the object that holds the label, not to the label itself.
    Tap(FindUIText("Name")->GetSceneObject()->Parent());
    Tap(FindUI("Tabs/Filter"));
    // The tab switch has to settle before an option of the new tab is tapped.
    SettleScreens();
    Tap(FindUI("Element/Options/Fire"));
    Tap(FindUI("Buttons/Ok"));
    SettleScreens();
    EXPECT_FALSE(TopScreen().Is<SortFilterDialogScene>());
    EXPECT_EQ(director->GetSortStrategyName(), (std::vector<std::string>{S::NAME, S::OBTAINING, S::ID}));
    EXPECT_TRUE(director->IsEnableFilter(F::ELEMENTAL_FIRE));
    EXPECT_TRUE(director->CurrentSortOrderByDescending());
    EXPECT_EQ(director->GetCurrentTabIndex(), 1);
}

TEST_F(SortFilterDialogTest, ABlankCellKeepsItsPlaceInTheColumnButShowsNoButton) {
    director->SetSortStrategies({S::NAME});
    ASSERT_TRUE(Open());
    // The weapon preset's eight cells end with two blanks: only six buttons show, and the blanks keep their rows.
    EXPECT_EQ(FindAllUI("Buttons/Button(Clone)").size(), 8u);
    const auto faces = FindAllUI("Button(Clone)/Face");
    EXPECT_EQ(faces.size(), 6u);
    for (const auto& face : faces)
        EXPECT_FALSE(face->Find("Label")->GetComponent<Engine::Text>()->GetText().empty()) << face->Path();
}

TEST_F(SortFilterDialogTest, AChoiceThatEmptiesTheListIsRefusedWithItsWarningAndTheDialogStays) {
    director->SetSortStrategies({S::NAME});
    const auto dialog = Open();
    ASSERT_TRUE(dialog);
    dialog->ClickTab(1);
    SettleScreens();
    // Both taps are needed: with just one of the two filters the check still answers that
    // something is left.
    Tap(FindUI("Rarity/Options/R1"));
    Tap(FindUI("Rarity/Options/R2"));
    EXPECT_TRUE(dialog->IsCollectionEmpty());
    Tap(FindUI("Buttons/Ok"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<CommonDialogScene>());
    EXPECT_TRUE(FindUIText("No Weapon matches the filter."));
    // Closes the warning, which lies over the dialog; the dialog beneath must still be open.
    Tap(FindUI("Buttons/Submit"));
    SettleScreens();
    EXPECT_TRUE(TopScreen().Is<SortFilterDialogScene>());
    EXPECT_FALSE(director->ExistsAnyFilter()) << "nothing changed";
}

TEST_F(SortFilterDialogTest, CancellingKeepsTheChoiceAndRemembersOnlyTheTab) {
    director->SetSortStrategies({S::NAME});
    const auto dialog = Open();
    ASSERT_TRUE(dialog);
    Tap(FindUI("Tabs/Filter"));
    SettleScreens();
    // Without a choice made here the cancel would have nothing to discard, and the filter check
    // below would prove nothing.
    Tap(FindUI("Element/Options/Fire"));
    Tap(FindUI("Buttons/Cancel"));
    SettleScreens();
    EXPECT_FALSE(TopScreen().Is<SortFilterDialogScene>());
    EXPECT_FALSE(director->ExistsAnyFilter());
    EXPECT_EQ(director->GetCurrentTabIndex(), 1);
}

} // namespace
} // namespace Velk
