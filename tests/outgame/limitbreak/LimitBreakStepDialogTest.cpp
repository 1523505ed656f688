#include "data/monsters/UserOptionMonsterModel.h"
#include "outgame/limitbreak/LimitBreakStepDialogScenes.h"
#include "outgame/limitbreak/UpgradeOptionMonsterViewModels.h"
#include "support/engine/ExpectedErrors.h"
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
    const OptionMonsterSkillItems second{Make<UpgradeOptionMonsterDetail>(*monster, Category::CoolTime, 10, -2)};
    const OptionMonsterSkillItems third{Make<UpgradeOptionMonsterDetail>(*monster, Category::Charge, 2, 1),
                                        Make<UpgradeOptionMonsterDetail>(*monster, Category::AttackPower, 0, 5)};
    UpgradeLimitBreakDetailDialogViewModel dialog;
    dialog.Setup(1, {std::nullopt, second, third});
    EXPECT_EQ(dialog.TabIndex(), 1) << "the tab of step 2, which the next limit break reaches";
    ASSERT_TRUE(dialog.Status());
    EXPECT_TRUE(dialog.Status()->IsUpgradeCoolTime());
    EXPECT_EQ(dialog.Status()->CoolTimeBefore(), 10);
    EXPECT_EQ(dialog.Status()->CoolTimeAfter(), 8);
    EXPECT_FALSE(dialog.Status()->IsUpgradeSkillCount());

    dialog.OnClickItem(2);
    EXPECT_EQ(dialog.TabIndex(), 2);
    EXPECT_TRUE(dialog.Status()->IsUpgradeSkillCount());
    EXPECT_EQ(dialog.Status()->SkillCountAfter(), 3);
    EXPECT_TRUE(dialog.Status()->IsUpgradeSkillAction());
    EXPECT_FALSE(dialog.Status()->IsUpgradeCoolTime()) << "a new panel for each step";

    dialog.OnClickItem(0);
    EXPECT_FALSE(dialog.Status()->HasAnyUpdate());

    ExpectWarning("no step 4");
    dialog.OnClickItem(3);
    EXPECT_FALSE(dialog.Status()->HasAnyUpdate()) << "a tab past the list shows nothing";
}

} // namespace
} // namespace Velk
