/*
 * Checks the view model of one ability frame and the text line of an ability's detail. The fixture
 * stores a single ability, 5, and records each tap. The tests then set up the same kind of frame
 * in three ways, from a slot, from an ability record or from a selectable entry, and read back
 * what it shows. The kind of the latest Setup decides what a tap reports and whether the frame
 * follows a selection.
 */
#include "outgame/lists/abilities/AbilityFrameViewModel.h"

#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/lists/abilities/PassiveSkillDetailTextViewModel.h"
#include "outgame/lists/selection/SelectableCollection.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

struct AbilityFrameTest : testing::Test {
    AbilityFrameTest() {
        LoadTexts(Multilingual::Language::English);
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 5, "Name": "Swift Step", "Rarity": 3})");
        // A tap is kept even when it carries null, so the tests can tell a tap without a slot from
        // no tap at all.
        frame->OnClick.Add(frame, [this](const Ptr<PassiveSkillStatusModel>& slot) { taps.push_back(slot); });
    }
    Ptr<AbilityFrameViewModel> frame = Make<AbilityFrameViewModel>();
    std::vector<Ptr<PassiveSkillStatusModel>> taps;
};

TEST_F(AbilityFrameTest, ASlotShowsItsAbilityOrTheNotMasteredTextAndItsTapReportsTheSlot) {
    struct Case {
        const char* slot;
        bool hasSkill;
        const char* name;
    };
    for (const Case& test : {Case{R"({"Rarity": 4, "PassiveSkillId": 5})", true, "Swift Step"},
                             Case{R"({"Rarity": 2, "PassiveSkillId": 0})", false, "Not mastered"},
                             // A slot whose ability the master data lacks is an empty slot.
                             Case{R"({"Rarity": 2, "PassiveSkillId": 99})", false, "Not mastered"}}) {
        // One frame serves all the cases in turn, so the second case also shows that Swift Step
        // does not linger after a filled slot.
        const auto slot = Record<PassiveSkillStatusModel>(test.slot);
        frame->Setup(slot);
        EXPECT_TRUE(frame->IsActive());
        EXPECT_EQ(frame->HasSkill(), test.hasSkill) << test.slot;
        EXPECT_EQ(frame->Name(), test.name) << test.slot;
        EXPECT_EQ(frame->Rarity(), slot->Rarity) << "the slot's rarity, not the ability's";
        frame->Click();
        ASSERT_FALSE(taps.empty());
        EXPECT_EQ(taps.back(), slot);
    }
}

TEST_F(AbilityFrameTest, AnAbilityShowsItsRestrictionAsAskedAndItsTapReportsNoSlot) {
    // The frame first holds a slot, so the null reported below proves that the Setup with an
    // ability lets go of it.
    frame->Setup(Record<PassiveSkillStatusModel>(R"({"Rarity": 4, "PassiveSkillId": 5})"));
    const auto skill = Database::I().PassiveSkills().FindByKey(5);
    frame->Setup(skill, MountType::Wide, true);
    EXPECT_TRUE(frame->HasSkill());
    // The 3 comes from the ability's record; the slot set up before had 4.
    EXPECT_EQ(frame->Rarity(), Rarity::Star3);
    EXPECT_TRUE(frame->IsShowMountType());
    EXPECT_EQ(frame->MountType(), MountType::Wide);
    frame->Click();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], nullptr);

    frame->Setup(skill, MountType::None);
    EXPECT_FALSE(frame->IsShowMountType());
    frame->SetupEmptyActive(Rarity::Star5);
    EXPECT_TRUE(frame->HasSkill());
    EXPECT_EQ(frame->Name(), "");
    frame->PlayBadgeEffect();
    EXPECT_EQ(frame->BadgeEffect(), 5);
    frame->StopBadgeEffect();
    EXPECT_EQ(frame->BadgeEffect(), 0);
}

TEST_F(AbilityFrameTest, AFrameOfAnEntryFollowsItsSelectionUntilItIsDisposed) {
    const auto entries = Make<SelectableCollection<PassiveSkillModel>>();
    entries->Add(Database::I().PassiveSkills().FindByKey(5));
    // The same ability stands in both entries, so the highlight has to follow the entry and not
    // the record it wraps.
    entries->Add(Database::I().PassiveSkills().FindByKey(5));
    frame->Setup((*entries)[0]);
    EXPECT_FALSE(frame->IsShowMountType());
    EXPECT_FALSE(frame->Highlight());
    entries->Select((*entries)[0]);
    EXPECT_TRUE(frame->Highlight());
    entries->Select((*entries)[1]);
    EXPECT_FALSE(frame->Highlight());
    frame->Dispose();
    entries->Select((*entries)[0]);
    EXPECT_FALSE(frame->Highlight()) << "no longer bound";
}

TEST(PassiveSkillDetailTextTest, ALineShowsTheDetailsDescriptionAndItsValue) {
    const auto line = Make<PassiveSkillDetailTextViewModel>();
    line->Setup(Record<PassiveSkillDetailModel>(R"({"Description": "Attack up", "ValueWithUnit": "+10%"})"));
    EXPECT_EQ(line->TypeText(), "Attack up");
    EXPECT_EQ(line->ValueText(), "+10%");
    line->Setup(nullptr);
    EXPECT_EQ(line->TypeText(), "");
}

} // namespace
} // namespace Velk
