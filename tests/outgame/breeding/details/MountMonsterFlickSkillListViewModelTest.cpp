/*
 * Fills the flick skill list from a monster's player skills and taps its frames, checking order,
 * levels and the skill each tap reports.
 */
#include "outgame/breeding/details/MountMonsterFlickSkillListViewModel.h"

#include "data/monsters/MonsterRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/units/skills/SkillFrameViewModel.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(MountMonsterFlickSkillListViewModel, EachSkillIsAFrameInTheMonstersOrderAndATapReportsItsSkill) {
    const auto monster = Record<UserMountMonsterModel>(R"({"UserMountMonsterId": "m1",
        "PlayerSkills": [{"PlayerSkillId": 11, "Level": 2}, {"PlayerSkillId": 12, "Level": 5}]})");
    const auto list = Make<MountMonsterFlickSkillListViewModel>();
    std::vector<int32_t> heard;
    // The two levels differ, so the level alone tells which skill was reported.
    list->OnClickSkill.Add(list, [&](const Ptr<MonsterPlayerSkillModel>& skill) { heard.push_back(skill->Level); });
    list->Setup(monster);
    ASSERT_EQ(list->Skills().Count(), 2);
    EXPECT_EQ(list->Skills()[0]->Level(), 2);
    EXPECT_EQ(list->Skills()[1]->Level(), 5);
    EXPECT_FALSE(list->Skills()[1]->IsNew()) << "a monster's own skills carry no breeding marks";
    // Tapped in reverse order, so the expected 5, 2 comes from the frames tapped and not from the
    // order of the list.
    list->Skills()[1]->OnClick();
    list->Skills()[0]->OnClick();
    EXPECT_EQ(heard, (std::vector<int32_t>{5, 2}));

    // The list still holds two frames here, so Setup without a monster has to clear them.
    list->Setup(Ptr<UserMountMonsterModel>());
    EXPECT_EQ(list->Skills().Count(), 0) << "no monster, no frames";
}

} // namespace
} // namespace Velk
