/*
 * Checks the dialogs and view models around a single limit-break step: a companion's skill changes
 * by tab, the list of companions to break, the ability rows of an equipment, the step row and the
 * question about money. Some tests drive a view model directly with no screen, others push the
 * scene and tap through its layout. Steps are numbered from 1 while tabs and rows are indexed from
 * 0, so step 2 sits at index 1. EquipmentSteps supplies the same five steps to the row test and to
 * the dialog test.
 */
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/limitbreak/LimitBreakDialogScenes.h"
#include "outgame/limitbreak/LimitBreakStepDialogScenes.h"
#include "outgame/limitbreak/UpgradeOptionMonsterViewModels.h"
#include "outgame/units/skills/SkillFrameViewModel.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// Each tab shows its own step's changes; a step without changes shows an empty panel.
TEST(LimitBreakStepDialog, EachTabShowsItsStepsSkillChanges) {
    LoadTexts();
    const auto monster = Record<UserOptionMonsterModel>(R"({"OptionMonsterId": 1, "LimitBreakStep": 1})");
    using Category = OptionMonsterSkillUpgradeCategory;
    // Details hold the value before and a change, so 10 with -2 reads as 10 before and 8 after.
    const OptionMonsterSkillItems second{Make<UpgradeOptionMonsterDetail>(*monster, Category::CoolTime, 10, -2)};
    const OptionMonsterSkillItems third{Make<UpgradeOptionMonsterDetail>(*monster, Category::Charge, 2, 1),
                                        Make<UpgradeOptionMonsterDetail>(*monster, Category::AttackPower, 0, 5)};
    UpgradeLimitBreakDetailDialogViewModel dialog;
    // The first argument is the step already reached. As the list starts with step 1, that number
    // is also the index of the next step's entry: 1 picks the second entry, the one with the cool
    // time.
    dialog.Setup(1, {std::nullopt, second, third});
    EXPECT_EQ(dialog.TabIndex(), 1) << "the tab of step 2, which the next limit break reaches";
    ASSERT_TRUE(dialog.Status());
    EXPECT_TRUE(dialog.Status()->IsUpgradeCoolTime());
    EXPECT_EQ(dialog.Status()->CoolTimeBefore(), 10);
    EXPECT_EQ(dialog.Status()->CoolTimeAfter(), 8);
    EXPECT_FALSE(dialog.Status()->IsUpgradeSkillCount());

    // Index 2 is step 3, whose lines hold uses (2 plus 1 gives 3) and an effect but no cool time,
    // so a flag left over from step 2 would show here.
    dialog.OnClickItem(2);
    EXPECT_EQ(dialog.TabIndex(), 2);
    EXPECT_TRUE(dialog.Status()->IsUpgradeSkillCount());
    EXPECT_EQ(dialog.Status()->SkillCountAfter(), 3);
    EXPECT_TRUE(dialog.Status()->IsUpgradeSkillAction());
    EXPECT_FALSE(dialog.Status()->IsUpgradeCoolTime()) << "a new panel for each step";

    dialog.OnClickItem(0);
    EXPECT_FALSE(dialog.Status()->HasAnyUpdate());

    // The warning is announced before the click that raises it. Three entries end at index 2, so
    // index 3 asks for step 4.
    ExpectWarning("no step 4");
    dialog.OnClickItem(3);
    EXPECT_FALSE(dialog.Status()->HasAnyUpdate()) << "a tab past the list shows nothing";
}

// The cool time and the uses show the first line of their kind; a panel without such a line keeps the last line's
// values behind its false flag, as the layouts expect.
TEST(LimitBreakStepDialog, TheSkillPanelKeepsTheLastLinesValuesWhereNoLineIsOfItsKind) {
    LoadTexts();
    const auto monster = Record<UserOptionMonsterModel>(R"({"OptionMonsterId": 1, "LimitBreakStep": 1})");
    using Category = OptionMonsterSkillUpgradeCategory;
    // Two lines of the uses tell the first from the last of a kind: 2 before and 3 after is right,
    // 7 and 8 would be the second line. The closing line is of another kind so that its values, 4
    // and 4 plus 5, can be recognised in the cool time.
    const OptionMonsterSkillItems lines{Make<UpgradeOptionMonsterDetail>(*monster, Category::Charge, 2, 1),
                                        Make<UpgradeOptionMonsterDetail>(*monster, Category::Charge, 7, 1),
                                        Make<UpgradeOptionMonsterDetail>(*monster, Category::AttackPower, 4, 5)};
    UpgradeOptionMonsterStatusViewModel panel;
    panel.Setup(&lines);
    EXPECT_TRUE(panel.IsUpgradeSkillCount());
    EXPECT_EQ(panel.SkillCountBefore(), 2) << "the first line of the uses";
    EXPECT_EQ(panel.SkillCountAfter(), 3);
    EXPECT_FALSE(panel.IsUpgradeCoolTime());
    EXPECT_EQ(panel.CoolTimeBefore(), 4) << "the last line's, under a false flag";
    EXPECT_EQ(panel.CoolTimeAfter(), 9);
    EXPECT_TRUE(panel.IsUpgradeSkillAction());
    EXPECT_TRUE(panel.HasAnyUpdate());

    UpgradeOptionMonsterStatusViewModel empty;
    empty.Setup(nullptr);
    EXPECT_FALSE(empty.HasAnyUpdate());
}

// The list of companions to break: a re-sort keeps the one chosen, a filter that hides it chooses the first shown, and
// nothing shown chooses nothing. Money counts as enough when it equals the cost, and a set-up that keeps the shown
// thumbnails still counts what it was given.
TEST(LimitBreakStepDialog, TheCompanionListKeepsItsChoiceThroughASortAndCountsMoneyAtItsCost) {
    LoadTexts();
    std::vector<Ptr<UserOptionMonsterModel>> records;
    for (const char* id : {"a", "b", "c"})
        records.push_back(Record<UserOptionMonsterModel>(std::string(R"({"UserOptionMonsterId": ")") + id +
                                                         R"(", "OptionMonsterId": 1})"));
    const auto list = Make<UpgradeOptionMonsterLimitBreakSelectViewModel>();
    // A fresh list chooses its first entry by itself, without a call to SelectItem.
    list->Setup(records, true);
    EXPECT_TRUE(list->HasAnyItems());
    EXPECT_EQ(list->ItemCount(), 3);
    // The sorted and filtered lists below are built from these same entries, so the choice can be
    // compared by identity.
    const std::vector<Ptr<OptionMonsterSelectable>> base = list->BaseCollection();
    ASSERT_EQ(base.size(), 3u);
    EXPECT_EQ(list->CurrentSelection(), base[0]);

    list->UpdatePossessionMoney(500);
    list->UpdateRequireMoney(500);
    EXPECT_TRUE(list->CanLimitBreak()) << "equal amounts are enough";
    list->UpdateRequireMoney(501);
    EXPECT_FALSE(list->CanLimitBreak());
    // Back to equal amounts, which the later calls of Setup leave in place. The last CanLimitBreak
    // is therefore false for want of a companion and not for want of money.
    list->UpdateRequireMoney(500);

    list->SelectItem(base[1]);
    list->UpdateCollection({base[2], base[1], base[0]}, nullptr);
    EXPECT_EQ(list->CurrentSelection(), base[1]) << "a re-sort keeps the one chosen";
    EXPECT_TRUE(base[1]->Selected());
    // The chosen entry b is missing here, so the choice moves to c, the first of what is shown and
    // not the first of the base list.
    list->UpdateCollection({base[2], base[0]}, nullptr);
    EXPECT_EQ(list->CurrentSelection(), base[2]) << "hidden by a filter, the first shown is chosen";
    list->UpdateCollection({}, nullptr);
    EXPECT_FALSE(list->CurrentSelection());

    list->Setup({records[0]}, false);
    EXPECT_EQ(list->ItemCount(), 1);
    EXPECT_TRUE(list->CanLimitBreak());
    list->Setup({}, false);
    EXPECT_FALSE(list->HasAnyItems());
    EXPECT_FALSE(list->CanLimitBreak()) << "nothing to break";
}

/// An equipment's five steps: abilities learned at 1 and 3, levelled at 2 and 4, none at 5.
std::vector<Ptr<UpgradePassiveSkillItem>> EquipmentSteps() {
    std::vector<Ptr<UpgradePassiveSkillItem>> steps;
    // Builds one step's ability, with the step as the skill's id too. Levels 0 to 1 make a learned
    // ability and 1 to 2 a raised one; the triggers go into the JSON as they are, and an empty
    // array makes the ability passive.
    const auto skill = [&](const char* name, int32_t step, int32_t current, int32_t next, const char* triggers) {
        const auto item = Make<UpgradePassiveSkillItem>(
            Record<PassiveSkillModel>(std::string(R"({"PassiveSkillId": )") + std::to_string(step) + R"(, "Name": ")" +
                                      name + R"(", "Triggers": )" + triggers + "}"),
            step);
        item->CurrentLevel = current;
        item->NextLevel = next;
        steps.push_back(item);
    };
    skill("Guard", 1, 0, 1, "[]");
    skill("Guard", 2, 1, 2, "[]");
    skill("Counter", 3, 0, 1, R"([{"Type": 1}])");
    skill("Counter", 4, 1, 2, R"([{"Type": 1}])");
    steps.push_back(Make<UpgradePassiveSkillItem>(5));
    return steps;
}

// With current step 2 the third row is the next step's and comes chosen; the rows before and after are marked so.
TEST(LimitBreakStepDialog, TheAbilityRowsMarkTheNextStepAndChooseIt) {
    LimitBreakStepPassiveSkillListDialogViewModel dialog;
    // Setup takes the next step, 3, and not the one reached; the row for it is at index 2.
    dialog.Setup(EquipmentSteps(), 3);
    ASSERT_EQ(dialog.Items().Count(), 5);
    using Status = LimitBreakStepStatus;
    const Status statuses[] = {Status::BeforeStep, Status::BeforeStep, Status::CurrentStep, Status::AfterStep};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(dialog.Items().GetAt(index)->GetStatus(), statuses[index]) << index;
    const auto third = dialog.Items().GetAt(2);
    EXPECT_TRUE(third->IsSelected());
    EXPECT_TRUE(third->IsNewSkill()) << "learned at the next step";
    EXPECT_FALSE(third->IsLevelUpSkill());
    EXPECT_FALSE(dialog.Items().GetAt(3)->IsLevelUpSkill()) << "only the next step's row is marked";
    EXPECT_EQ(third->PassiveSkill()->Name(), "Counter");
    EXPECT_EQ(dialog.Name(), "Counter");
    EXPECT_FALSE(dialog.IsPassive()) << "it has triggers";
    EXPECT_TRUE(dialog.IsNewPassiveSkill());
    EXPECT_EQ(dialog.Step(), ThumbnailLimitBreakType::Three);

    // Row 1 is step 2, Guard from 1 to 2 with no triggers. Choosing it has to release the third
    // row, as one row at a time is selected.
    dialog.ClickItem(dialog.Items().GetAt(1));
    EXPECT_FALSE(third->IsSelected());
    EXPECT_TRUE(dialog.Items().GetAt(1)->IsSelected());
    EXPECT_TRUE(dialog.IsPassive());
    EXPECT_EQ(dialog.BeforeLevel(), 1);
    EXPECT_EQ(dialog.AfterLevel(), 2);

    const auto none = dialog.Items().GetAt(4);
    EXPECT_TRUE(none->IsNone());
    EXPECT_EQ(none->LimitBreakStep(), ThumbnailLimitBreakType::Five);
    // The levels still held are those of the row clicked before, so IsNone has to be asked before
    // the detail is read.
    dialog.ClickItem(none);
    EXPECT_TRUE(dialog.IsNone()) << "a step without an ability shows only its step";
    EXPECT_EQ(dialog.Step(), ThumbnailLimitBreakType::Five);
    EXPECT_EQ(dialog.AfterLevel(), 2) << "the detail is left as it was";
}

TEST(LimitBreakStepDialog, TheAbilityDialogOpensAtTheNextStepAndCloses) {
    StartScreens();
    OffScreen screen;
    const auto below = TopScreen();
    const auto param = Make<UpgradeLimitBreakStepAbilityListDialogScene::SceneParam>();
    param->Skills = EquipmentSteps();
    // The scene takes the step already reached, unlike Setup of the view model above, which takes
    // the next one. With 1 here the chosen row is step 2, at index 1.
    param->CurrentLimitBreakStep = 1;
    const auto dialog = PushScreen<UpgradeLimitBreakStepAbilityListDialogScene>(Value(param));
    SettleScreens();
    ASSERT_TRUE(dialog && dialog->ViewModel());
    EXPECT_TRUE(dialog->ViewModel()->Items().GetAt(1)->IsSelected()) << "step 2 comes chosen";
    EXPECT_EQ(FindAllUI("Row(Clone)/Marks/Passed").size(), 1u) << "the step already reached is shaded";
    EXPECT_EQ(FindAllUI("Row(Clone)/Marks/Now").size(), 1u) << "the next step is marked";
    EXPECT_EQ(FindAllUI("Row(Clone)/LevelUp").size(), 1u) << "the next step raises an ability it has";
    // Steps 1 and 3 learn an ability, but neither is the next step, so no row wears the mark for a
    // new one.
    EXPECT_TRUE(FindAllUI("Row(Clone)/New").empty());
    EXPECT_EQ(TextOfUI("Detail/Step"), "+2");
    EXPECT_TRUE(FindUI("Skill/Passive")) << "an ability without triggers is passive";
    screen.Screenshot("limit-break-abilities");
    Tap(FindAllUI("Content/Row(Clone)").at(3));
    SettleScreens();
    EXPECT_EQ(dialog->ViewModel()->Name(), "Counter");
    EXPECT_EQ(dialog->ViewModel()->AfterLevel(), 2);
    EXPECT_EQ(TextOfUI("Detail/Step"), "+" + std::to_string(static_cast<int>(dialog->ViewModel()->Step())));
    EXPECT_EQ(TextOfUI("Skill/Description"), "Counter");
    EXPECT_FALSE(FindUI("Skill/Passive")) << "it has triggers";
    Tap(FindUI("Buttons/Close"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), below);
}

// A step row tells whether its step changes a skill, and follows its entry's selection.
TEST(LimitBreakStepDialog, AStepRowFollowsItsEntry) {
    LoadTexts();
    const auto monster = Record<UserOptionMonsterModel>(R"({"OptionMonsterId": 1})");
    const auto changes = Make<SelectableOptionMonsterSkillItems>(Make<LimitBreakStepSkillLines>(OptionMonsterSkillItems{
        Make<UpgradeOptionMonsterDetail>(*monster, OptionMonsterSkillUpgradeCategory::CoolTime, 10, -2)}));
    LimitBreakStepUpgradeFrameViewModel row;
    row.Setup(2, changes, LimitBreakStepStatus::AfterStep);
    EXPECT_EQ(row.LimitBreakStep(), 2);
    EXPECT_EQ(row.GetStatus(), LimitBreakStepStatus::AfterStep);
    EXPECT_TRUE(row.IsSkillUpgrade());
    EXPECT_FALSE(row.IsSelected());
    // The selection is made on the entry and read from the row, which shows that the row follows
    // it without another Setup.
    changes->Select();
    EXPECT_TRUE(row.IsSelected());
    LimitBreakStepUpgradeFrameViewModel empty;
    // A list that exists but holds no lines counts as no upgrade.
    empty.Setup(3, Make<SelectableOptionMonsterSkillItems>(Make<LimitBreakStepSkillLines>(OptionMonsterSkillItems{})),
                LimitBreakStepStatus::BeforeStep);
    EXPECT_FALSE(empty.IsSkillUpgrade());
}

// The question before a limit break shows the money left after it, below zero when short, and takes either answer
// itself: OK runs the caller's action before it closes, and Cancel without an action only closes.
TEST_F(ScreenTest, TheConsumeMoneyQuestionShowsAShortfallAndClosesOnEitherAnswer) {
    LoadTexts();
    int oks = 0;
    // One param serves both rounds, so its action is there when Cancel is tapped too. The final
    // count of 1 thus rules out that Cancel runs it along with Submit.
    const auto param = Make<ConsumeMoneyItemDialogScene::SceneParam>();
    param->PossessionMoney = 1000;
    param->RequireMoney = 1500;
    param->OnOk = [&] {
        ++oks;
        EXPECT_TRUE(TopScreen().Is<LimitBreakConsumeMoneyItemDialogScene>()) << "the action starts before it closes";
    };
    for (const char* answer : {"Buttons/Cancel", "Buttons/Submit"}) {
        const auto question = PushScreen<LimitBreakConsumeMoneyItemDialogScene>(Value(param));
        SettleScreens();
        ASSERT_TRUE(question) << answer;
        EXPECT_EQ(TextOfUI("Owned/Value"), "1,000");
        EXPECT_EQ(TextOfUI("Required/Value"), "1,500");
        // 1000 minus 1500: the shortfall is shown with its sign and not cut off at zero.
        EXPECT_EQ(TextOfUI("After/Value"), "-500");
        Tap(FindUI(answer));
        SettleScreens();
        EXPECT_FALSE(question) << answer;
    }
    EXPECT_EQ(oks, 1);
}

} // namespace
} // namespace Velk
