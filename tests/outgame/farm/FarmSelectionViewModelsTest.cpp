/*
 * Checks two small view models of the farm's selection screens: the label that names a trained
 * status, and the detail view of a skill that can be taught. Both are filled from plain values or
 * a record built from JSON and then read back, without a screen.
 */
#include "outgame/farm/buddy/FarmTeachingPlayerSkillDetailViewModel.h"
#include "outgame/farm/buddy/TrainedStatusTypeLabelViewModel.h"

#include "data/skills/PlayerSkillRecords.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// The type is kept even where there is no name to show: None, Random and the raw value 5 give an
// empty name but return their own type.
TEST(TrainedStatusTypeLabelViewModel, NamesEachTrainedStatusAndNothingForNoneOrRandom) {
    LoadTexts();
    const struct {
        MonsterTrainedStatusType type;
        bool named;
    } cases[] = {
        {MonsterTrainedStatusType::HP, true},
        {MonsterTrainedStatusType::SP, true},
        {MonsterTrainedStatusType::Attack, true},
        {MonsterTrainedStatusType::PhysicalDefense, true},
        {MonsterTrainedStatusType::MagicalDefense, true},
        {MonsterTrainedStatusType::Element, true},
        {MonsterTrainedStatusType::None, false},
        {MonsterTrainedStatusType::Random, false},
        {static_cast<MonsterTrainedStatusType>(5), false},
    };
    // A set drops duplicates, so two statuses that shared a name would leave fewer than six
    // entries.
    std::set<std::string> names;
    for (const auto& [type, named] : cases) {
        const auto label = TrainedStatusTypeLabelViewModel::Create(type);
        EXPECT_EQ(label->Type(), type);
        EXPECT_EQ(!label->Name().empty(), named) << static_cast<int>(type);
        if (named)
            names.insert(label->Name());
    }
    EXPECT_EQ(names.size(), 6u) << "each status its own name";
}

TEST(FarmTeachingPlayerSkillDetailViewModel, ShowsTheSkillAndKeepsTitleAndTimeUnlessGiven) {
    // The status of another skill comes first in the list, so a view that simply took the first
    // entry would show 99 instead of 30.
    const auto skill = Record<PlayerSkillModel>(R"({"PlayerSkillId": 7, "Name": "Rush", "Description": "Charges.",
        "CommandType": 2, "Statuses": [{"PlayerSkillId": 6, "ConsumedSp": 99}, {"PlayerSkillId": 7, "ConsumedSp": 30}]})");
    FarmTeachingPlayerSkillDetailViewModel view;
    // The long form runs first, so that the short one has a title and a time to preserve.
    view.Setup("Taught", skill, TimeSpan::FromSeconds(90));
    view.Setup(skill);
    EXPECT_EQ(view.SkillName(), "Rush");
    EXPECT_EQ(view.Description(), "Charges.");
    EXPECT_EQ(view.ConsumedSp(), 30) << "of its own status record";
    EXPECT_EQ(view.CommandType(), static_cast<ComboCommandType>(2));
    EXPECT_EQ(view.Title(), "Taught") << "the plain form leaves the title";
    EXPECT_TRUE(view.IsShowTeachingTime());
    EXPECT_EQ(view.TeachingTime(), TimeSpan::FromSeconds(90));

    // A view that was never given a time shows none, even with a title.
    FarmTeachingPlayerSkillDetailViewModel fresh;
    fresh.Setup("Skill", skill);
    EXPECT_EQ(fresh.Title(), "Skill");
    EXPECT_FALSE(fresh.IsShowTeachingTime());
    fresh.Setup(nullptr);
    EXPECT_EQ(fresh.SkillName(), "Rush") << "none changes nothing";
}

} // namespace
} // namespace Velk
