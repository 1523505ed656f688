/*
 * Exercises the view models behind a unit's detail tab: a skill's texts with its preview, and a
 * list of monsters. The preview is driven by a bind parameter that the view model publishes as a
 * property. Setup and PlayPreview put a skill into it, and StopPreview takes it out.
 */
#include "outgame/units/unitdetail/UnitDetailTabViewModels.h"

#include "actors/character/Character.h"
#include "data/monsters/MonsterRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "presentation/uimodel/UIModelRendererBinding.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// Goes through the model's property rather than a getter, so the tests check what is published for
// binding.
Ptr<UIModelRendererPlayerSkillBindParam> Param(const OmegaDriveViewModel& viewModel) {
    return viewModel.Model()->GetProperty("SkillParam")->GetValue().As<Ptr<UIModelRendererPlayerSkillBindParam>>();
}

TEST(UnitDetailTabTest, TheSpecialSkillShowsItsTextsAndPreviewAndNoneEmptiesOnlyTheTexts) {
    const auto skill = Record<PlayerSkillModel>(R"({"PlayerSkillId": 9, "Name": "Nova", "Description": "Burns all."})");
    const auto viewModel = Make<OmegaDriveViewModel>();
    viewModel->Setup(skill);
    EXPECT_EQ(viewModel->SkillName(), "Nova");
    EXPECT_EQ(viewModel->Description(), "Burns all.");
    ASSERT_TRUE(Param(*viewModel));
    EXPECT_EQ(Param(*viewModel)->Skill, skill);
    EXPECT_EQ(Param(*viewModel)->Level, 1);

    // The comparison below is by pointer: a null skill must leave the very same parameter in
    // place.
    const auto shown = Param(*viewModel);
    viewModel->Setup(Ptr<PlayerSkillModel>());
    EXPECT_EQ(viewModel->SkillName(), "");
    EXPECT_EQ(viewModel->Description(), "");
    EXPECT_EQ(Param(*viewModel), shown);

    viewModel->StopPreview();
    EXPECT_FALSE(Param(*viewModel)->Skill);
}

// StopPreview has emptied the parameter by then, so the view model must remember the skill itself.
TEST(UnitDetailTabTest, ThePreviewReplaysTheLastSkillShown) {
    const auto skill = Record<PlayerSkillModel>(R"({"PlayerSkillId": 9, "Name": "Nova"})");
    const auto viewModel = Make<OmegaDriveViewModel>();
    viewModel->Setup(skill);
    viewModel->StopPreview();
    viewModel->PlayPreview();
    EXPECT_EQ(Param(*viewModel)->Skill, skill);
}

TEST(UnitDetailTabTest, EasyBreakMonstersShowAThumbnailPerMonsterOrTheEmptyText) {
    const auto viewModel = Make<EasyBreakMonstersViewModel>();
    viewModel->Setup({});
    EXPECT_TRUE(viewModel->EmptyTextActivate());
    // Null entries are skipped: these three entries give a count of 2, and a list of one null
    // counts as empty.
    viewModel->Setup(
        {Record<MonsterModel>(R"({"MonsterId": 3})"), nullptr, Record<MonsterModel>(R"({"MonsterId": 1})")});
    EXPECT_FALSE(viewModel->EmptyTextActivate());
    EXPECT_EQ(viewModel->MonsterCount(), 2);
    viewModel->Setup({nullptr});
    EXPECT_TRUE(viewModel->EmptyTextActivate());
    EXPECT_EQ(viewModel->MonsterCount(), 0);
}

} // namespace
} // namespace Velk
