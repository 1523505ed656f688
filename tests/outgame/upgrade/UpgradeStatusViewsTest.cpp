/*
 * Checks how the changes of an upgrade step are gathered and then shown. UpgradeDetailInfo sums
 * equipment details or carries a companion's skill changes, and the view models turn it into
 * before and after values, names and visibility flags. Several tests set up the same view model
 * twice, because a Setup replaces some of what was shown and keeps the rest. The small helpers
 * build records from JSON text, so no stored data is needed for them.
 */
#include "outgame/upgrade/UpgradeStatusViews.h"
#include "data/equipment/UpgradeRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/limitbreak/LimitBreakDialogScenes.h"
#include "outgame/limitbreak/UpgradeOptionMonsterRowViewModels.h"
#include "outgame/limitbreak/UpgradeOptionMonsterViewModels.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// The category goes into the JSON as its number and the value as the sole element of Values.
Ptr<EquipmentUpgradeDetailModel> Detail(EquipmentUpgradeCategory category, int32_t value) {
    return Record<EquipmentUpgradeDetailModel>(R"({"LimitBreakStep": 1, "Category": )" +
                                               std::to_string(static_cast<int>(category)) + R"(, "Values": [)" +
                                               std::to_string(value) + "]}");
}

// The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes. A current
// level of 0 marks a skill that is not learned yet.
Ptr<UpgradePassiveSkillItem> Skill(const char* name, int32_t current, int32_t next) {
    const auto item = Make<UpgradePassiveSkillItem>(
        Record<PassiveSkillModel>(std::string(R"({"PassiveSkillId": 1, "Name": ")") + name + "\"}"), 2);
    item->CurrentLevel = current;
    item->NextLevel = next;
    return item;
}

TEST(UpgradeDetailInfo, AnEquipmentsDetailsSumByCategory) {
    using enum EquipmentUpgradeCategory;
    // Details of one category add up, here 5 + 7 = 12 for attack. The two passive skill details
    // add to no status, and their values 900 and 901 must not show up in any sum.
    const UpgradeDetailInfo sum({Detail(AttackUp, 5), Detail(AttackUp, 7), Detail(PhysicalDefenseUp, 2),
                                 Detail(MagicalDefenseUp, 3), Detail(ElementUp, 4), Detail(HpUp, 30), Detail(SpUp, 6),
                                 Detail(PassiveSkillLevelUp, 900), Detail(PassiveSkillLevelDown, 901)},
                                {});
    EXPECT_EQ(sum.PhyAtk, 12);
    EXPECT_EQ(sum.PhyDef, 2);
    EXPECT_EQ(sum.MagDef, 3);
    EXPECT_EQ(sum.ElementUp, 4);
    EXPECT_EQ(sum.Hp, 30);
    EXPECT_EQ(sum.Sp, 6);
    EXPECT_EQ(sum.MagAtk, 0) << "no category feeds it";
    EXPECT_TRUE(sum.VisibleStatus());
    // Skills count by the second argument alone: that list is empty, so the passive skill details
    // do not make this true.
    EXPECT_FALSE(sum.HasSkill());

    // The record made from empty JSON stands for a detail without usable data, which must add
    // nothing and leave the status hidden.
    const UpgradeDetailInfo skillsOnly({Detail(PassiveSkillLevelUp, 1), Record<EquipmentUpgradeDetailModel>("{}")},
                                       {Skill("Guard", 1, 2)});
    EXPECT_FALSE(skillsOnly.VisibleStatus());
    EXPECT_TRUE(skillsOnly.HasSkill());

    const UpgradePassiveSkillItem empty(3);
    EXPECT_TRUE(empty.IsNone);
    EXPECT_EQ(empty.SkillName, "");
    EXPECT_EQ(empty.LimitBreakStep, 3);
    EXPECT_TRUE(Skill("Guard", 0, 1)->IsNewSkill());
    EXPECT_FALSE(Skill("Guard", 1, 2)->IsNewSkill());
}

TEST(UpgradeStatusViews, APairShowsBeforeAndAfterAndAnAbilityItsLevels) {
    UpgradeStatusViewModel step;
    step.Setup(2, 3);
    EXPECT_EQ(step.BeforeValue(), 2);
    EXPECT_EQ(step.AfterValue(), 3);
    EXPECT_TRUE(step.IsValueChanged());

    struct Case {
        int32_t current, next;
        int32_t before, after;
        bool changed, isNew;
    };
    // A new ability shows the level it is learned at on both sides, without a change.
    for (const Case test : {Case{0, 1, 1, 1, false, true}, Case{2, 3, 2, 3, true, false}}) {
        UpgradeStatusViewModel ability;
        // For levels 0 and 1 the before value is raised to 1, so both sides match and no change is
        // reported; the new flag tells the two cases apart. Levels 2 and 3 are shown as they are.
        ability.Setup(*Skill("Guard", test.current, test.next));
        EXPECT_EQ(ability.AbilityName(), "Guard");
        EXPECT_FALSE(ability.IsNone());
        EXPECT_EQ(ability.BeforeValue(), test.before) << test.current;
        EXPECT_EQ(ability.AfterValue(), test.after) << test.current;
        EXPECT_EQ(ability.IsValueChanged(), test.changed) << test.current;
        EXPECT_EQ(ability.IsNewAbility(), test.isNew) << test.current;
    }

    UpgradeStatusViewModel slot;
    // The pair is set first so that there is something to keep: the empty item sets the flag,
    // while the 5 from this call remains.
    slot.Setup(4, 5);
    slot.Setup(UpgradePassiveSkillItem(2));
    EXPECT_TRUE(slot.IsNone());
    EXPECT_EQ(slot.AbilityName(), "");
    EXPECT_FALSE(slot.IsNewAbility());
    EXPECT_EQ(slot.AfterValue(), 5) << "an empty slot changes nothing else";

    UpgradeStatusViewModel element;
    // Equal amounts of 10 on both sides count as no change, though the element itself is still
    // taken over.
    element.Setup(ElementalValueSet{ElementalType::Fire, 10, 10});
    EXPECT_EQ(element.GetElementalType(), ElementalType::Fire);
    EXPECT_FALSE(element.IsValueChanged());
}

TEST(UpgradeStatusViews, AStepsDetailShowsOnlyWhatChanges) {
    UpgradeStatusDetailViewModel view;
    // Only the sixth number is set, and it has to arrive as magic defence; a mix-up in the
    // argument order would switch on another entry below.
    view.Setup(UpgradeDetailInfo(0, 0, 0, 0, 0, 5, 0, {Skill("Guard", 0, 1), Skill("Rush", 2, 3)}));
    EXPECT_TRUE(view.StatusActive());
    EXPECT_EQ(view.MagicDefence().Amount, 5);
    EXPECT_TRUE(view.MagicDefence().Active);
    for (const auto& other :
         {view.Hp(), view.Sp(), view.PhysicalAttack(), view.PhysicalDefence(), view.MagicAttack(), view.Elemental()})
        EXPECT_FALSE(other.Active);
    ASSERT_TRUE(view.SkillActive());
    ASSERT_EQ(view.SkillText().Count(), 2);
    EXPECT_TRUE(view.SkillText().GetAt(0)->IsNewSkill());
    // The first skill goes from 0 to 1, yet its row reports 0 as the next level, so a reader of
    // the row has to ask IsNewSkill before using the levels. The second, from 2 to 3, fills both.
    EXPECT_EQ(view.SkillText().GetAt(0)->NextLevel(), 0) << "a new ability keeps the levels shown before";
    EXPECT_EQ(view.SkillText().GetAt(1)->SkillName(), "Rush");
    EXPECT_EQ(view.SkillText().GetAt(1)->CurrentLevel(), 2);
    EXPECT_EQ(view.SkillText().GetAt(1)->NextLevel(), 3);

    // A step without status keeps the values shown, and one without companion skills keeps their list.
    view.Setup(UpgradeDetailInfo(0, 0, 0, 0, 0, 0, 0, {}));
    EXPECT_FALSE(view.StatusActive());
    // The section is hidden but its entries are not reset, so an entry's Active flag says nothing
    // about visibility unless StatusActive is checked too.
    EXPECT_TRUE(view.MagicDefence().Active);
    EXPECT_FALSE(view.SkillActive());
    // The passive skill list, in contrast, is replaced by the empty one.
    EXPECT_EQ(view.SkillText().Count(), 0);

    // SetupEmpty does reset the entries, which the Setup above left as they were.
    view.SetupEmpty();
    EXPECT_FALSE(view.MagicDefence().Active);
    EXPECT_FALSE(view.StatusActive()) << "the section flags keep theirs";
}

TEST(UpgradeStatusViews, ACompanionsStepListsItsSkillChanges) {
    LoadTexts();
    SignIn("me");
    const auto monster = Record<UserOptionMonsterModel>(R"({"UserId": "me", "OptionMonsterId": 1})");
    // The last two arguments are the current value and the signed change, not the next value: 10
    // and -2 lead to 8.
    const OptionMonsterSkillItems lines{
        Make<UpgradeOptionMonsterDetail>(*monster, OptionMonsterSkillUpgradeCategory::CoolTime, 10, -2),
        Make<UpgradeOptionMonsterDetail>(*monster, OptionMonsterSkillUpgradeCategory::AttackPower, 0, 5)};
    UpgradeStatusDetailViewModel view;
    view.Setup(UpgradeDetailInfo(lines));
    EXPECT_FALSE(view.StatusActive());
    ASSERT_TRUE(view.OptionMonsterSkillActive());
    ASSERT_EQ(view.OptionMonsterSkillDetail().Count(), 2);
    const auto coolTime = view.OptionMonsterSkillDetail().GetAt(0);
    EXPECT_TRUE(coolTime->HasValueUpdate());
    EXPECT_EQ(coolTime->CurrentValue(), 10);
    EXPECT_EQ(coolTime->NextValue(), 8);
    // This line starts from 0, so adding 5 is not reported as an update of an existing value.
    EXPECT_FALSE(view.OptionMonsterSkillDetail().GetAt(1)->HasValueUpdate());

    // An info without companion lines switches the section off and leaves its two rows in place.
    view.Setup(UpgradeDetailInfo(0, 0, 0, 0, 0, 0, 0, {}));
    EXPECT_FALSE(view.OptionMonsterSkillActive());
    EXPECT_EQ(view.OptionMonsterSkillDetail().Count(), 2) << "kept as it was";
}

TEST(UpgradeOptionMonsterRows, ARowNamesANewYieldAloneAndAKeptOneByItsCounts) {
    Store<MaterialModel>(R"({"MaterialId": 5, "Name": "Moss"})");
    // Builds a yield of the material stored above, whose id 5 leads to the name shown in the rows.
    const auto moss = [](int32_t count) { return GeneralItemModel::Create(GeneralItemType::Material, 5, count); };
    UpgradeOptionMonsterProductionFrameViewModel kept;
    // Without texts of its own the row prints the item counts, 2 and 3. The last argument is the
    // row number, whose parity decides the frame colour.
    kept.Setup(moss(2), moss(3), 1);
    EXPECT_EQ(kept.ProductionName(), "Moss");
    EXPECT_TRUE(kept.IsValueChanged());
    EXPECT_FALSE(kept.IsNewProductionItem());
    EXPECT_EQ(kept.BeforePerformance(), "2");
    EXPECT_EQ(kept.AfterPerformance(), "3");
    EXPECT_TRUE(kept.IsFrameColorActive()) << "an odd row";

    UpgradeOptionMonsterProductionFrameViewModel texts;
    // Given texts take the place of the counts, and the even row number switches the frame colour
    // off.
    texts.Setup(moss(2), moss(3), 2, "2/h", "3/h");
    EXPECT_EQ(texts.BeforePerformance(), "2/h");
    EXPECT_EQ(texts.AfterPerformance(), "3/h");
    EXPECT_FALSE(texts.IsFrameColorActive());

    UpgradeOptionMonsterProductionFrameViewModel added;
    // No item before means a new yield, so the name has to come from the item after.
    added.Setup(nullptr, moss(1), 1);
    EXPECT_TRUE(added.IsNewProductionItem());
    EXPECT_EQ(added.ProductionName(), "Moss");
    EXPECT_EQ(added.AfterPerformance(), "") << "a new yield shows no counts";

    UpgradeOptionMonsterProductionFrameViewModel gone;
    // No item after leaves just the old one to name the row, and a lost yield is not reported as a
    // changed value.
    gone.Setup(moss(4), nullptr, 1);
    EXPECT_FALSE(gone.IsValueChanged());
    EXPECT_EQ(gone.ProductionName(), "Moss");
}

// A weapon's result shows its steps and the ability pair; a companion's its skill changes instead.
TEST(UpgradeStatusViews, ALimitBreaksResultShowsTheStepsAndWhatChanged) {
    LoadTexts();
    SignIn("me");
    Store<WeaponModel>(R"({"WeaponId": 7, "Name": "Oak Blade", "Rarity": 2})");
    const auto weapon =
        Record<UserWeaponModel>(R"({"UserId": "me", "UserWeaponId": "w", "WeaponId": 7, "LimitBreakStep": 3})");
    UpgradedStatusDialogViewModel result;
    // The record already holds the step reached, and the last argument is how many steps were
    // gained: 3 - 1 = 2 before, 3 after.
    result.Setup(weapon, *Skill("Guard", 1, 2), 1);
    EXPECT_EQ(result.StepBefore(), 2);
    EXPECT_EQ(result.StepAfter(), 3);
    EXPECT_TRUE(result.StatusActive());
    EXPECT_FALSE(result.OpmonStatusActive());
    ASSERT_TRUE(result.Status());
    EXPECT_EQ(result.Status()->AbilityName(), "Guard");
    EXPECT_EQ(result.Status()->AfterValue(), 2);

    const auto monster =
        Record<UserOptionMonsterModel>(R"({"UserId": "me", "OptionMonsterId": 1, "LimitBreakStep": 1})");
    // The lines are passed by pointer and declared before the view model, so they outlive it.
    const OptionMonsterSkillItems lines{
        Make<UpgradeOptionMonsterDetail>(*monster, OptionMonsterSkillUpgradeCategory::CoolTime, 10, -2)};
    UpgradedStatusDialogViewModel companion;
    companion.Setup(monster, &lines, 1);
    // The companion's step is counted back in the same way: 1 - 1 = 0.
    EXPECT_EQ(companion.StepBefore(), 0);
    EXPECT_TRUE(companion.OpmonStatusActive());
    EXPECT_FALSE(companion.StatusActive());
}

} // namespace
} // namespace Velk
