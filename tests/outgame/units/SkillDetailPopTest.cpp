/*
 * Checks the view model behind the skill detail popup, the preview it drives, the layouts bound to
 * it and the popup's headings. The fixture stores the level range of each rank, and Info builds a
 * skill with a chosen command and level. Setup turns that into the shown name, cost, level and
 * rank, while the preview hands the same skill to a renderer through the model's SkillParam. Two
 * tests put the layouts on screen and run a frame before they read the widgets.
 */
#include "outgame/units/SkillDetailPopScene.h"

#include "actors/character/Character.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/format/Format.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/units/SkillDetailPopViewModel.h"
#include "presentation/uimodel/UIModelRendererBinding.h"
#include "support/game/ShowWidget.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

struct SkillDetailPopTest : testing::Test {
    void SetUp() override {
        LoadTexts();
        // Levels 1-4 are rank 1, 5-9 rank 2, 10 and above rank 3.
        Store<PlayerSkillCommonDataModel>(R"({"SkillRank": 1, "MinSkillLevel": 1, "MaxSkillLevel": 4})");
        Store<PlayerSkillCommonDataModel>(R"({"SkillRank": 2, "MinSkillLevel": 5, "MaxSkillLevel": 9})");
        Store<PlayerSkillCommonDataModel>(R"({"SkillRank": 3, "MinSkillLevel": 10, "MaxSkillLevel": 99})");
    }

    static Ptr<PlayerSkillInfo> Info(ComboCommandType command, int32_t level) {
        // Format puts the command's number at {0}, so the JSON's own braces are doubled. The cost
        // of 25 is what the first test expects of a flick skill.
        const auto skill = Record<PlayerSkillModel>(
            Format(R"({{"PlayerSkillId": 7, "Name": "Gale", "Description": "A gust.", "CommandType": {0},
                        "Statuses": [{{"PlayerSkillId": 7, "ConsumedSp": 25}}]}})",
                   static_cast<int>(command)));
        return Make<PlayerSkillInfo>(skill, nullptr, level, false);
    }
};

TEST_F(SkillDetailPopTest, OnlyAFlickSkillShowsSpAndLevelAndLevelZeroCountsAsOne) {
    // Level 6 lies in 5-9 and gives rank 2, and 12 gives rank 3 even for a hold, whose level is
    // not shown. Level 0 lies in no range: it is ranked as level 1, so rank 1, while the level
    // itself stays hidden although the SP is shown.
    const struct {
        ComboCommandType command;
        int32_t level;
        bool sp, levelShown;
        SkillTotalLevelRank rank;
    } cases[] = {
        {ComboCommandType::FlickLeft, 6, true, true, SkillTotalLevelRank::Rank2},
        {ComboCommandType::FlickBack, 0, true, false, SkillTotalLevelRank::Rank1},
        {ComboCommandType::LongTap, 12, false, false, SkillTotalLevelRank::Rank3},
        {ComboCommandType::Tap, 6, false, false, SkillTotalLevelRank::Rank2},
    };
    for (const auto& c : cases) {
        const auto viewModel = Make<SkillDetailPopViewModel>();
        viewModel->Setup("Title", Info(c.command, c.level));
        EXPECT_EQ(viewModel->SkillName(), "Gale");
        EXPECT_EQ(viewModel->ConsumedSpActive(), c.sp) << static_cast<int>(c.command);
        EXPECT_EQ(viewModel->LevelActive(), c.levelShown) << static_cast<int>(c.command);
        EXPECT_EQ(viewModel->SkillRank(), c.rank) << static_cast<int>(c.command);
        // Read by property name. A skill whose cost is not shown has to give 0 here, although its
        // record says 25.
        EXPECT_EQ(viewModel->GetProperty("ConsumedSp")->GetValue().As<int32_t>(), c.sp ? 25 : 0);
    }
}

TEST_F(SkillDetailPopTest, ThePreviewPlaysTheSkillAtLevelOneOrMoreOnTheCharacterRidingTheMonster) {
    const auto viewModel = Make<SkillDetailPopViewModel>();
    // Level 0 goes in here and has to be raised to 1 by the time the skill is played.
    const auto info = Info(ComboCommandType::FlickForward, 0);
    viewModel->Setup(info);
    viewModel->SetupPreviewModel(Record<PlayableCharacterModel>(R"({"PlayableCharacterId": 3})"),
                                 Record<MountMonsterModel>(R"({"MountMonsterId": 8})"), {info});
    const auto unit = viewModel->Model()->Target().As<UIModelRendererSkillPlayerParam>();
    ASSERT_TRUE(unit);
    ASSERT_EQ(unit->Skills.size(), 1u);
    EXPECT_EQ(unit->Skills[0], info->Skill);
    const auto played =
        viewModel->Model()->GetProperty("SkillParam")->GetValue().As<Ptr<UIModelRendererPlayerSkillBindParam>>();
    ASSERT_TRUE(played);
    EXPECT_EQ(played->Skill, info->Skill);
    EXPECT_EQ(played->Level, 1);
    viewModel->StopPreview();
    // Stopping clears the Skill but has to leave a parameter object in place, as this reads
    // through it without a null test.
    EXPECT_FALSE(viewModel->Model()
                     ->GetProperty("SkillParam")
                     ->GetValue()
                     .As<Ptr<UIModelRendererPlayerSkillBindParam>>()
                     ->Skill);
}

// The popup's preview and the unit detail's selected skill hand the skill to play to their renderer's preview.
TEST_F(SkillDetailPopTest, ThePreviewsOfTheLayoutsPlayTheSkillThatTheViewModelAsksFor) {
    for (const char* layout :
         {"UI/New/Party/New/DialogBase_SkillDetails", "UI/New/Party/New/UnitDetail/SelectedSkill"}) {
        SCOPED_TRACE(layout);
        const Handle<SceneObject> widget = ShowWidget(Format(R"("template": "{0}")", layout));
        const auto viewModel = Make<SkillDetailPopViewModel>();
        // No preview character or mount is set up here: the skill and its level have to reach the
        // renderer without them.
        viewModel->Setup(Info(ComboCommandType::FlickForward, 3));
        widget->GetComponentInParent<ContextBinder>()->SetContext(viewModel);
        const auto renderers = widget->GetComponentsInChildren<UIModelRendererPlayerSkillBinder>();
        ASSERT_EQ(renderers.size(), 1u);
        viewModel->PlayPreview();
        // The request has one frame to travel from the view model through the binding to the
        // renderer.
        RunFrames(1);
        const auto played = renderers[0]->GetValue();
        ASSERT_TRUE(played);
        EXPECT_EQ(played->Skill->PlayerSkillId, 7);
        EXPECT_EQ(played->Level, 3);
    }
}

// Beside the name, the popup and the unit detail's skill tab show how the skill is fired: a hand for a hold, an
// arrow pointing the flick's way.
TEST_F(SkillDetailPopTest, TheLayoutsShowTheSkillsCommandBesideItsName) {
    struct Case {
        ComboCommandType command;
        bool hand;
        bool arrow;
    };
    for (const auto& [layout, path] : {std::pair{"UI/New/Party/New/DialogBase_SkillDetails", "Frame/Body/Info/Command"},
                                       std::pair{"UI/New/Party/New/UnitDetail/SelectedSkill", "Command"}}) {
        const Handle<SceneObject> widget = ShowWidget(Format(R"("template": "{0}")", layout));
        const auto viewModel = Make<SkillDetailPopViewModel>();
        // The context is bound once, before any Setup, so each later Setup has to reach widgets
        // that are already bound. The second case also has to hide the arrow that the first one
        // switched on.
        widget->GetComponentInParent<ContextBinder>()->SetContext(viewModel);
        const Handle<Transform> command = widget->GetTransform()->Find(path);
        ASSERT_TRUE(command) << layout;
        for (const Case& each :
             {Case{ComboCommandType::FlickLeft, false, true}, Case{ComboCommandType::LongTap, true, false}}) {
            SCOPED_TRACE(Format("{0} {1}", layout, static_cast<int>(each.command)));
            viewModel->Setup(Info(each.command, 3));
            RunFrames(1);
            EXPECT_EQ(command->Find("Hand")->GetSceneObject()->IsActiveInHierarchy(), each.hand);
            // Activity is asked of the whole hierarchy, so the arrow also counts as hidden when
            // its parent Flick is switched off.
            EXPECT_EQ(command->Find("Flick/Arrow")->GetSceneObject()->IsActiveInHierarchy(), each.arrow);
        }
    }
}

TEST_F(SkillDetailPopTest, TheHeadingFollowsTheKindAndAPreviewNeedsBothUnitParts) {
    EXPECT_EQ(SkillDetailPopScene::TitleText(SkillDetailPopScene::TitleType::LongTapSkill), "Hold Skill");
    EXPECT_EQ(SkillDetailPopScene::TitleText(SkillDetailPopScene::TitleType::FlickSkill), "Flick Skill");
    SkillDetailPopSceneParam param;
    param.PreviewCharacter = Record<PlayableCharacterModel>(R"({"PlayableCharacterId": 3})");
    // A character alone is not enough; the mount set next completes the pair.
    EXPECT_FALSE(param.CanPreview());
    param.PreviewMonster = Record<MountMonsterModel>(R"({"MountMonsterId": 8})");
    EXPECT_TRUE(param.CanPreview());
}

} // namespace
} // namespace Velk
