#include "outgame/units/skills/SkillFrameViewModel.h"

#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/format/Format.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

Ptr<PlayerSkillModel> Skill(ComboCommandType command) {
    return Record<PlayerSkillModel>(Format(R"({{"PlayerSkillId": 7, "Name": "Gale", "CommandType": {0}, "Style": 3,
                    "Statuses": [{{"PlayerSkillId": 7, "ConsumedSp": 25}}]}})",
                                           static_cast<int>(command)));
}

TEST(SkillFrameTest, TheMonsterDictionaryShowsTheSkillWithoutItsLevel) {
    const struct {
        ComboCommandType command;
        int32_t sp;
        bool spShown;
    } cases[] = {{ComboCommandType::FlickLeft, 25, true}, {ComboCommandType::LongTap, 0, false}};
    for (const auto& c : cases) {
        const auto skill = Skill(c.command);
        const auto frame = Make<SkillFrameViewModel>();
        frame->SetupForMonsterDictionary(skill);
        EXPECT_EQ(frame->Name(), "Gale");
        EXPECT_EQ(frame->Model, skill);
        EXPECT_FALSE(frame->LevelActivate());
        EXPECT_TRUE(frame->GetProperty("ActiveSkill")->GetValue().As<bool>());
        EXPECT_TRUE(frame->GetProperty("Interactable")->GetValue().As<bool>());
        EXPECT_EQ(frame->GetProperty("SkillStyle")->GetValue().As<SkillStyle>(), SkillStyle::PointRanged);
        EXPECT_EQ(frame->GetProperty("ConsumedSp")->GetValue().As<int32_t>(), c.sp);
        EXPECT_EQ(frame->GetProperty("ConsumedSpActivate")->GetValue().As<bool>(), c.spShown);
        EXPECT_FALSE(frame->IsRare());
    }
}

TEST(SkillFrameTest, TheRareMarkFollowsTheLastCallAndAMissingSkillShowsTheEmptyFrame) {
    const auto frame = Make<SkillFrameViewModel>();
    frame->SetupForMonsterDictionary(Skill(ComboCommandType::FlickBack));
    frame->SetRare(true);
    EXPECT_TRUE(frame->GetProperty("IsRare")->GetValue().As<bool>());
    frame->SetRare(false);
    EXPECT_FALSE(frame->IsRare());

    frame->SetupForMonsterDictionary(nullptr);
    EXPECT_EQ(frame->Name(), "");
    EXPECT_FALSE(frame->GetProperty("ActiveSkill")->GetValue().As<bool>());
}

} // namespace
} // namespace Velk
