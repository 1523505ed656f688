/*
 * Runs a count-down on a clock that the test moves by hand, and checks when it reports and how the
 * remaining time is worded. CountDown owns the clock, the updater that reads it and the list of
 * reports; Tick moves the clock and then updates, so the tests need no real waiting. The wording
 * is checked separately, straight from time spans and in two languages.
 */
#include "outgame/quests/freewalk/CountDownTimeUpdater.h"
#include "outgame/quests/rank/UIBossDropBonusTicketRemainTime.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Frequency = CountDownTimeUpdater::FrequencyType;

/// A count-down on a clock that the test moves, with what it reported.
struct CountDown {
    // The end lies the given span after the clock's start. Both lambdas capture this, so a
    // CountDown has to stay where it was made; a copy's updater would still read the first one's
    // clock.
    CountDown(TimeSpan left, Frequency frequency)
        : updater(Make<CountDownTimeUpdater>(DateTime(2026, 6, 15, 12) + left, frequency,
                                             Func<DateTime()>([this] { return now; }))) {
        updater->onUpdate.Add([this](TimeSpan remain) { reports.push_back(remain); });
    }
    /// Moves the clock on by a second at a time, updating after each.
    void Tick(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            now = now + TimeSpan(0, 0, 1);
            updater->Update();
        }
    }

    // Declared before the updater so that it is initialized first, since the updater is given a
    // function that reads it.
    DateTime now{2026, 6, 15, 12};
    Ptr<CountDownTimeUpdater> updater;
    std::vector<TimeSpan> reports;
};

// From 2:05:10, ten seconds lead to 2:05:00, still minute 5, and the eleventh to 2:04:59, the
// first report. Another 59 reach 2:04:00 in silence, and one more gives 2:03:59, the second.
TEST(CountDownTimeUpdaterTest, AMinutesCountDownReportsWhenTheMinutesPartChanges) {
    CountDown count(TimeSpan(2, 5, 10), Frequency::Minutes);
    EXPECT_TRUE(count.reports.empty()) << "nothing is subscribed as it is made";
    count.Tick(10);
    EXPECT_TRUE(count.reports.empty()) << "2 h 5 min 0 s: the minutes part is still 5";
    count.Tick(1);
    ASSERT_EQ(count.reports.size(), 1u);
    EXPECT_EQ(count.reports[0], TimeSpan(2, 4, 59));
    count.Tick(59);
    EXPECT_EQ(count.reports.size(), 1u);
    count.Tick(1);
    EXPECT_EQ(count.reports.size(), 2u);
}

TEST(CountDownTimeUpdaterTest, WhenTheMinutesPartIsZeroEverySecondIsReported) {
    struct Case {
        TimeSpan left;
        const char* why;
    };
    for (const Case& each :
         {Case{TimeSpan(0, 0, 40), "under a minute"}, Case{TimeSpan(1, 0, 40), "an hour and 40 s"}}) {
        CountDown count(each.left, Frequency::Minutes);
        count.Tick(5);
        EXPECT_EQ(count.reports.size(), 5u) << each.why;
    }
}

// With no whole hour left, even the Hours frequency reports each second: 2, 1 and the end. The
// other seven ticks stay silent, but a forced update still reports.
TEST(CountDownTimeUpdaterTest, TheEndIsReportedOnceAndAForcedUpdateAlwaysReports) {
    CountDown count(TimeSpan(0, 0, 3), Frequency::Hours);
    count.Tick(10);
    ASSERT_EQ(count.reports.size(), 3u) << "2 s, 1 s and the end";
    EXPECT_LE(count.reports.back(), TimeSpan::Zero());
    count.updater->Update(true);
    EXPECT_EQ(count.reports.size(), 4u) << "forced";
    count.updater->UpdateExpiredAt(count.now + TimeSpan(0, 1, 0));
    EXPECT_EQ(count.reports.size(), 5u) << "a new end reports at once";
    EXPECT_EQ(count.reports.back(), TimeSpan(0, 1, 0));
}

// Less than a minute stays in seconds, so 59.2 s reads as 60 seconds, not as a minute. A day is
// dropped: 1 day and 2 hours reads as 2 hours.
TEST(BossDropBonusRemainTimeTest, TheTextRoundsTheMinutesUpAndCountsNoDays) {
    Testing::LoadTexts(Multilingual::Language::Japanese);
    struct Case {
        TimeSpan left;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan(0, 0, 0, 0, 400), "残り1秒"},     {TimeSpan(0, 0, 0, 59, 200), "残り60秒"},
        {TimeSpan(0, 1, 59, 30, 500), "残り2時間"}, {TimeSpan(1, 2, 0, 0), "残り2時間"},
        {TimeSpan(0, 1, 5, 30), "残り1時間5分"},    {TimeSpan(0, 0, 10, 1, 1), "残り11分"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(UIBossDropBonusTicketRemainTime::RemainTimeText(each.left), each.text) << each.text;
    Testing::LoadTexts(Multilingual::Language::English);
    EXPECT_EQ(UIBossDropBonusTicketRemainTime::RemainTimeText(TimeSpan(0, 1, 5, 30)), "1h5m left");
    EXPECT_EQ(UIBossDropBonusTicketRemainTime::RemainTimeText(TimeSpan(0, 0, 0, 12, 500)), "13s left");
}

} // namespace
} // namespace Velk
