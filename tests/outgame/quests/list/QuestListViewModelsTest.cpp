/*
 * Checks the view models behind the quest list on their own, with no scene or server. A JSON
 * literal becomes a model through Record, goes into a view model through Setup, and is read back
 * through the getters. The stage test also changes its record and calls Setup again, to see the
 * same panel take the new values.
 */
#include "outgame/quests/list/QuestListViewModels.h"

#include "data/quests/QuestModel.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "outgame/quests/list/QuestStageViewModel.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Testing::Record;

// Component 1 in state 2 loses both its status and its detail, because the quest is locked.
// Component 2 in state 7 with 1 clear of 1 loses the status, as its clears are used up, but keeps
// the detail. The last row is open and still has no detail, because its clear action reads an
// episode.
TEST(QuestFrameViewModelTest, ABossOrEggShowsOnlyOnAPlayableQuestAndOnlyAnOpenBattleHasADetail) {
    struct Case {
        const char* quest;
        bool hasDungeonStatus;
        DungeonPredeterminedComponent status;
        bool hasDetail;
    };
    using enum DungeonPredeterminedComponent;
    // State Locked 2, New 5, Cleared 7; clear action ReadEpisode 2.
    const Case cases[] = {
        {R"({"PredeterminedComponent": 1, "State": 5})", true, MountMonsterBoss, true},
        {R"({"PredeterminedComponent": 2, "State": 7})", true, Egg, true},
        {R"({"PredeterminedComponent": 0, "State": 5})", false, None, true},
        {R"({"PredeterminedComponent": 1, "State": 2})", false, None, false},
        {R"({"PredeterminedComponent": 2, "State": 7, "ClearableCount": 1, "ClearCount": 1})", false, None, true},
        {R"({"PredeterminedComponent": 0, "State": 5, "ClearAction": 2})", false, None, false},
    };
    for (const Case& each : cases) {
        const auto frame = Make<QuestFrameViewModel>();
        frame->Setup(Make<SelectableQuestItem>(Record<QuestModel>(each.quest)));
        EXPECT_EQ(frame->HasDungeonStatus(), each.hasDungeonStatus) << each.quest;
        EXPECT_EQ(frame->DungeonStatus(), each.status) << each.quest;
        EXPECT_EQ(frame->HasDetail(), each.hasDetail) << each.quest;
    }

    const auto frame = Make<QuestFrameViewModel>();
    frame->Setup(Make<SelectableQuestItem>(Record<QuestModel>(R"({"State": 5})")));
    // The record stays New, which by itself gives a detail as in the third row. The state set on
    // the frame after Setup has to win over it.
    frame->SetQuestState(QuestState::Locked);
    EXPECT_FALSE(frame->HasDetail()) << "a frame locked for its release hides the button too";
}

TEST(QuestFrameViewModelTest, TheSpecialStatusLastsUntilItsExpiry) {
    const auto item = Make<SelectableQuestItem>(Record<QuestModel>(
        R"({"PredeterminedComponent": 1, "PredeterminedComponentExpireAt": "2030-01-01T01:00:00Z"})"));
    // The quest's EndAt serves here just to turn a text into a DateTime. Now is passed in rather
    // than read from a clock, so the difference is exactly one hour on any day.
    const DateTime now = Record<QuestModel>(R"({"EndAt": "2030-01-01T00:00:00Z"})")->EndAt;
    EXPECT_EQ(item->GetSpecialStatusRemainTime(now), TimeSpan::FromHours(1));
}

TEST(QuestStageViewModelTest, ShowsTheStageWithItsFirstClearRewardsFirstAndDoneOnceItIsCleared) {
    const auto stage = Record<QuestStageModel>(R"({"QuestName": "Walk", "ClearCondition": "Beat three",
        "MapName": "Greenway", "RecommendedElementalType": 4, "State": 7,
        "FirstClearRewards": [{"ClearReward": {"Type": 4, "Id": 0, "Count": 200}}, {"IsHidden": true}],
        "ClearRewards": [{"ClearReward": {"Type": 4, "Id": 0, "Count": 100}}, {}]})");
    const auto panel = Make<QuestStageViewModel>();
    panel->Setup(*stage);
    EXPECT_EQ(panel->Title(), "Walk");
    EXPECT_EQ(panel->ClearCondition(), "Beat three");
    EXPECT_EQ(panel->MapName(), "Greenway");
    EXPECT_TRUE(panel->HasRecommendedElementalType());
    EXPECT_EQ(panel->RecommendedElementalType(), ElementalType::Water);
    // Four rewards go in: two first-clear ones, then two clear ones. The empty clear reward is
    // dropped, while the hidden one also lacks an item but keeps its place, which leaves 3.
    ASSERT_EQ(panel->Rewards().Count(), 3) << "a reward without an item is left out";
    const auto* first = dynamic_cast<const RewardItem*>(panel->Rewards()[0]->Model.Get());
    ASSERT_TRUE(first) << "a first-clear reward is a reward item";
    EXPECT_TRUE(first->IsFirstClearReward());
    EXPECT_TRUE(first->Completed);
    EXPECT_TRUE(panel->Rewards()[0]->DisplayCompletedIcon());
    EXPECT_TRUE(panel->Rewards()[1]->IsUndefinedObject()) << "a hidden reward";
    EXPECT_FALSE(dynamic_cast<RewardItem*>(panel->Rewards()[2]->Model.Get())) << "a clear reward is a plain item";
    EXPECT_FALSE(panel->Rewards()[2]->DisplayCompletedIcon());

    stage->State = QuestState::New;
    stage->RecommendedElementalType = ElementalType::None;
    // The rewards are rebuilt from the record, so appending to the old ones would give 6 instead
    // of 3.
    panel->Setup(*stage);
    EXPECT_FALSE(panel->HasRecommendedElementalType());
    ASSERT_EQ(panel->Rewards().Count(), 3) << "a second set-up replaces the rewards";
    EXPECT_FALSE(panel->Rewards()[0]->DisplayCompletedIcon()) << "not cleared yet";
}

} // namespace
} // namespace Velk
