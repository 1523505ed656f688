#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"

#include "data/skills/PassiveSkillRecords.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

Ptr<PassiveSkillModel> Skill(const std::string& name, const std::string& details, const std::string& triggers = "") {
    return Record<PassiveSkillModel>(R"({"Name": ")" + name + R"(", "Rarity": 3, "Details": [)" + details +
                                     R"(], "Triggers": [)" + triggers + "]}");
}

TEST(PassiveSkillDetailDialogViewModel, PagesInARingAndShowsTheLimitsApartFromTheEffects) {
    const std::vector skills{Skill("Guard",
                                   R"({"Type": 1, "Description": "Attack up", "ValueWithUnit": "15%"},
                 {"Type": 1001, "Values": [30]}, {"Type": 1002, "Values": [3]}, {"Type": 5, "Description": "Defense up"})",
                                   R"({"Description": "Fire character"}, {"Description": "Power mount"})"),
                             Skill("Brief", R"({"Type": 1001, "Values": [20]})"), Skill("Plain", "")};
    const auto dialog = Make<PassiveSkillDetailDialogViewModel>();
    dialog->Setup(skills, 2);
    EXPECT_TRUE(dialog->IsActiveCursor());
    EXPECT_EQ(dialog->PageLength(), 3);
    EXPECT_FALSE(dialog->IsActiveEffect());
    EXPECT_FALSE(dialog->IsActiveTrigger());

    dialog->ClickNext();
    EXPECT_EQ(dialog->PageIndex(), 0);
    EXPECT_EQ(dialog->AbilitySummary()->Name(), "Guard");
    EXPECT_EQ(dialog->TriggerDescription(), "Fire character\nPower mount");
    EXPECT_EQ(dialog->EffectDescription(), "Attack up 15%\nDefense up") << "no space without a value";
    EXPECT_TRUE(dialog->IsActiveEffectDuration());
    EXPECT_EQ(dialog->EffectDuration(), 30);
    EXPECT_TRUE(dialog->IsActiveEffectLimitCount());
    EXPECT_EQ(dialog->EffectLimitCount(), 3);
    EXPECT_TRUE(dialog->AbilitySummary()->HasTrigger());

    dialog->ClickPrev();
    EXPECT_EQ(dialog->PageIndex(), 2);
    dialog->ClickPrev();
    EXPECT_EQ(dialog->PageIndex(), 1);
    EXPECT_TRUE(dialog->IsActiveEffect()) << "a duration alone leaves the effect section on, empty";
    EXPECT_EQ(dialog->EffectDescription(), "");
    EXPECT_TRUE(dialog->IsActiveEffectDuration());
    EXPECT_FALSE(dialog->IsActiveEffectLimitCount());
    EXPECT_FALSE(dialog->AbilitySummary()->HasTrigger());

    const auto missing = Make<PassiveSkillDetailDialogViewModel>();
    missing->Setup({nullptr}, 0);
    EXPECT_FALSE(missing->IsActiveEffect()) << "an ability without its master record shows its frame alone";
    EXPECT_FALSE(missing->AbilitySummary()->HasSkill());

    const auto one = Make<PassiveSkillDetailDialogViewModel>();
    one->Setup({skills[2]}, 0);
    EXPECT_FALSE(one->IsActiveCursor());
    EXPECT_EQ(one->PageLength(), 1);
    one->ClickNext();
    EXPECT_EQ(one->PageIndex(), 0);
}

} // namespace
} // namespace Velk
