/*
 * Checks the login bonus card's view model with no layout present, so the tests themselves play
 * the part of the animation clips. Card builds a server response, Setup loads it, and Shown turns
 * the resulting days into a short string that can be compared before and after the performance.
 * Perform runs the performance routine and reports its stamp and card turn as finished whenever
 * they start. The last test calls StartPerformance instead, where the card finds a host for the
 * routine by itself.
 */
#include "outgame/home/loginbonus/LoginBonusViewModel.h"

#include "data/account/MenuRecords.h"
#include "data/items/GeneralItemModel.h"
#include "engine/scene/SceneObject.h"
#include "net/endpoints/UserApis.h"
#include "support/engine/Frames.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A card of `count` days, each received up to `today` (1 to 5, 0 for none marked today).
Ptr<UserLoginBonusResponse> Card(int count, int today) {
    const auto response = Make<UserLoginBonusResponse>();
    for (int day = 1; day <= count; ++day) {
        const auto reward = Make<LoginBonusRewardModel>();
        reward->Day = day;
        // Today already counts as received in the response, yet the card must show it unstamped
        // until the performance: Card(5, 1) has day 1 received and still reads "....." after
        // Setup.
        reward->IsReceived = day <= today;
        reward->IsToday = day == today;
        reward->GeneralItem = GeneralItemModel::Create(GeneralItemType::Gold, 0, 10 * day);
        response->BonusRewards.push_back(reward);
    }
    return response;
}

/// What the card shows: R for a stamped day, N for the next, . for neither.
std::string Shown(const LoginBonusViewModel& card) {
    std::string shown;
    for (int index = 0; index < card.DayRewardCount(); ++index) {
        const auto day = card.DayReward(index);
        // Received is tested first, so R wins over N if a day were both.
        shown += day->IsReceived() ? 'R' : day->IsNextReward() ? 'N' : '.';
    }
    return shown;
}

struct LoginBonusViewModelTest : testing::Test {
    LoginBonusViewModelTest() { LoadTexts(); }

    /// Runs the performance as the layout's clips would: each stamp and turn ends as soon as it starts.
    void Perform(const Ptr<LoginBonusViewModel>& card, bool withSetting = true) {
        // The runner hosts the routine in both modes; withSetting only decides whether the routine
        // is also handed the setting or an empty handle.
        const Handle<LoginBonusPerformanceSetting> runner = host->AddComponent<LoginBonusPerformanceSetting>();
        const RoutineHandle performance =
            runner->StartRoutine(card->DoPerformance(withSetting ? runner : Handle<LoginBonusPerformanceSetting>()));
        // The predicate does work as well as checking: on each poll it ends whatever has started,
        // then reports whether the routine is over. A failed assertion leaves only this helper, so
        // callers still check the card's state themselves.
        ASSERT_TRUE(RunUntil([&] {
            for (int index = 0; index < card->DayRewardCount(); ++index)
                if (card->DayReward(index)->GetAnimation() == LoginBonusDayRewardViewModel::GET_ANIMATION)
                    card->DayReward(index)->OnCompleteGetAnimation();
            if (card->NextAnimation() == LoginBonusViewModel::NextAnimationName) {
                // The turn takes two reports in this order: OnNextReward brings in the new card's
                // days, then OnCompleteNextAnimation ends the turn.
                card->OnNextReward();
                card->OnCompleteNextAnimation();
            }
            return !performance.IsRunning();
        }));
    }

    Handle<SceneObject> host = SceneObject::Create("Host");
};

TEST_F(LoginBonusViewModelTest, TodaysStampPlaysThenTheNextDayIsMarkedOrAfterTheFifthTheCardTurns) {
    struct Case {
        int count, today;
        const char* before;
        const char* after;
        bool turns;
    };
    // With {5, 3}, days 1 and 2 start stamped, day 3 gets its stamp and day 4 becomes next. With
    // {5, 5}, the turn follows the fifth stamp, so the final string describes the new card, whose
    // day 1 is next.
    const Case cases[] = {
        {5, 1, ".....", "RN...", false},
        {5, 3, "RR...", "RRRN.", false},
        {5, 5, "RRRR.", "N....", true},
        // None marked today: day 1 is stamped.
        {5, 0, ".....", "RN...", false},
        // A short card shows what came, marks nothing past its last day and never turns.
        {3, 3, "RR.", "RRR", false},
    };
    for (const Case& each : cases) {
        const auto card = Make<LoginBonusViewModel>();
        card->Setup(Card(each.count, each.today));
        EXPECT_EQ(Shown(*card), each.before) << each.today << " of " << each.count;
        EXPECT_EQ(card->IsNextPage(), each.turns);
        int completed = 0;
        card->OnCompletePerformance.Add([&completed] { ++completed; });
        EXPECT_FALSE(card->IsOk());
        Perform(card);
        EXPECT_EQ(Shown(*card), each.after) << each.today << " of " << each.count;
        EXPECT_TRUE(card->IsOk()) << "OK only once the stamp has played";
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(LoginBonusViewModelTest, WithoutItsSettingTheCardStillOffersOkAndOkIsTakenOnce) {
    const auto card = Make<LoginBonusViewModel>();
    card->Setup(Card(5, 2));
    Perform(card, /*withSetting=*/false);
    EXPECT_TRUE(card->IsOk());
    int oks = 0;
    card->OnClickOk.Add([&oks] { ++oks; });
    card->OnClickOkEvent();
    EXPECT_FALSE(card->IsOk()) << "the button goes as it is pressed";
    EXPECT_EQ(oks, 1);
}

TEST_F(LoginBonusViewModelTest, AStartedPerformanceRunsOnItsOwnHostAndEndsWithTheCard) {
    const Handle<LoginBonusPerformanceSetting> setting = host->AddComponent<LoginBonusPerformanceSetting>();
    auto card = Make<LoginBonusViewModel>();
    card->Setup(Card(5, 2));
    int completed = 0;
    card->OnCompletePerformance.Add([&completed] { ++completed; });
    card->StartPerformance(setting);
    EXPECT_TRUE(card->IsPerforming());
    // No frame has run since StartPerformance, so the routine must reach the stamp within the call
    // itself. Today is day 2, hence index 1.
    EXPECT_EQ(card->DayReward(1)->GetAnimation(), LoginBonusDayRewardViewModel::GET_ANIMATION);
    // Restarting while the first run still waits on its stamp must drop that run; if both lived
    // on, completion would be counted twice.
    card->StartPerformance(setting);
    card->DayReward(1)->OnCompleteGetAnimation();
    ASSERT_TRUE(RunUntil([&] { return !card->IsPerforming(); }));
    EXPECT_EQ(Shown(*card), "RRN..");
    EXPECT_EQ(completed, 1) << "a second start replaced the first";
    EXPECT_TRUE(card->IsOk());

    // The layout that gave the setting may go: the performance runs on, and keeps its card.
    const Handle<SceneObject> layout = SceneObject::Create("Layout");
    card = Make<LoginBonusViewModel>();
    card->Setup(Card(5, 3));
    card->StartPerformance(layout->AddComponent<LoginBonusPerformanceSetting>());
    // These pointers keep days 3 and 4 reachable after the test lets go of the card.
    const Ptr<LoginBonusDayRewardViewModel> today = card->DayReward(2);
    const Ptr<LoginBonusDayRewardViewModel> next = card->DayReward(3);
    Destroy(layout);
    card = nullptr;
    // Ending the stamp after both the layout and the test's card pointer are gone shows that the
    // routine still lives: only its continuation can mark day 4 as next.
    today->OnCompleteGetAnimation();
    RunFrames(3);
    EXPECT_TRUE(next->IsNextReward());
}

} // namespace
} // namespace Velk
