/*
 * Checks which parts of the result panel a clear brings up, using the view model alone without a
 * screen or server. Setup takes the clear result and the clear time, and the getters then tell
 * whether the record, the target or the old best time is shown. The second test also calls the
 * animation's events by hand, in the order play, cue, completion.
 */
#include "outgame/quests/ranking/RankingQuestResultViewModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

TEST(RankingQuestResultViewModelTest, ThePanelShowsTheTargetOrTheBestTimeThatTheClearDidNotBeat) {
    Testing::LoadTexts();
    struct Case {
        int32_t clear, pastBest, target;
        bool reward, updated, targetShown, bestShown;
        const char* bestText;
    };
    // Times are in hundredths of a second: 8500 is 85 seconds, shown as 01:25.00. A past best of 0
    // means no record yet, so a first clear does not count as an update, and a target of -1 means
    // none is set.
    const Case cases[] = {
        {8000, 0, 9000, true, false, true, false, ""},             // a first clear: the target and its reward
        {8000, 8500, 9000, false, true, false, false, ""},         // the target beaten before, the record now
        {8800, 8500, 9000, false, false, false, true, "01:25.00"}, // the record stands
        {8800, 0, -1, false, false, false, false, ""},             // no target and no record before
        {8000, 9500, 9000, true, true, true, false, ""},           // the target not reached before
    };
    for (const Case& row : cases) {
        RankingQuestClearResultModel result;
        result.PastBestTime = row.pastBest;
        result.TargetTime = row.target;
        // Without a reward the pointer stays null, and Setup has to cope with that.
        if (row.reward) {
            result.TargetTimeClearReward = Make<GeneralItemModel>();
            result.TargetTimeClearReward->Type = GeneralItemType::Material;
            result.TargetTimeClearReward->Id = 1;
            result.TargetTimeClearReward->Count = 3;
        }
        RankingQuestResultViewModel panel;
        panel.Setup(result, row.clear);
        const std::string name =
            std::to_string(row.clear) + "/" + std::to_string(row.pastBest) + "/" + std::to_string(row.target);
        EXPECT_EQ(panel.IsUpdateBestTime(), row.updated) << name;
        EXPECT_EQ(panel.IsTargetTime(), row.targetShown) << name;
        EXPECT_EQ(panel.IsBestTime(), row.bestShown) << name;
        EXPECT_EQ(panel.BestTimeText(), row.bestText) << name;
        EXPECT_EQ(static_cast<bool>(panel.FirstRewardThumbnail()), row.reward && row.targetShown) << name;
    }
}

TEST(RankingQuestResultViewModelTest, TheEffectComesOnlyForANewRecordAtTheAnimationsCue) {
    RankingQuestClearResultModel result;
    result.PastBestTime = 8500;
    result.TargetTime = 9000;
    // Both times are under the target of 9000, but only 8000 beats the best of 8500, so the effect
    // depends on the record and not on the target.
    for (const auto& [clear, effect] : {std::pair{8000, true}, std::pair{8800, false}}) {
        RankingQuestResultViewModel panel;
        panel.Setup(result, clear);
        int completed = 0;
        panel.onCompletePerformance.Add(&panel, [&] { ++completed; });
        panel.PlayPerformance();
        EXPECT_EQ(panel.ShowAnimation(), "show");
        EXPECT_FALSE(panel.BestTimeEffect()) << "not before its cue";
        // Stands in for the animation reaching its cue; the effect must still be off just before
        // it.
        panel.PlayBestTimeEffectEvent();
        EXPECT_EQ(panel.BestTimeEffect(), effect) << clear;
        // Completion is reported once in both rounds, with or without a new record.
        panel.OnCompleteAnimation();
        EXPECT_EQ(completed, 1);
    }
}

} // namespace
} // namespace Velk
