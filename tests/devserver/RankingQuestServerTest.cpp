#include "support/game/ServiceTest.h"

using namespace DevServer;

namespace {

/// 12:00 UTC on 15 June 2026: the sample's second schedule runs, the first has ended, the third is to come.
constexpr std::int64_t JUNE_15_2026 = 1'781'524'800;
constexpr int RIVALS = 47;
constexpr std::size_t PAGE_ROWS = 20;

/// The running schedule's ranking quest (Hard), its target time and what beating it wins.
constexpr int SCHEDULE = 2;
constexpr int RANKING_QUEST = 100200902;
constexpr int TARGET_TIME = 30000;
/// The schedule's Easy quest, which has no reward for its target.
constexpr int EASY_QUEST = 100200001;
/// The first schedule, over; the third, to come.
constexpr int PAST_SCHEDULE = 1;
constexpr int NEXT_SCHEDULE = 3;
/// The third schedule's first second.
constexpr std::int64_t NEXT_SCHEDULE_START = 1'783'036'800;
/// The running schedule's last second.
constexpr std::int64_t SCHEDULE_END = 1'782'864'000;

/// The user flag that opens ranking quests.
constexpr int RANKING_QUEST_RELEASE = 54;

struct RankingQuestServerTest : Testing::ServiceTest {
    RankingQuestServerTest() {
        Start([this] { return now; });
        userId = Register().at("userId");
        GiveFlag(userId, RANKING_QUEST_RELEASE);
    }

    static bool IsNotice(const Answer& answer) {
        return answer.status != 200 &&
               Json::from_msgpack(answer.body).value("type", -1) == static_cast<int>(ErrorType::Notification);
    }

    Answer Enter(int questId, int schedule) {
        return Send("POST", "/api/quest/enter",
                    {{"questId", questId}, {"questEnterOption", {{"rankingQuestScheduleId", schedule}}}});
    }

    /// Enters the quest for the schedule and clears it in `clearTime`; the clear's answer.
    Json Run(int questId, int schedule, int clearTime) {
        const Answer entered = Enter(questId, schedule);
        EXPECT_EQ(entered.status, 200);
        // A run is cleared on its quest's last floor.
        const int floors = Json::from_msgpack(entered.body).at("questStage").value("floorCount", 1);
        for (int floor = 1; floor < floors; ++floor)
            Call("POST", "/api/quest/next-floor");
        Play(clearTime);
        return Call("POST", "/api/quest/clear", {{"questClearOption", {{"clearTime", clearTime}}}});
    }

    /// The server's clock moves on by a run's time, in hundredths of a second.
    void Play(int clearTime) {
        if (clearTime > 0)
            now += (clearTime + 99) / 100;
    }

    Json HardQuest() {
        const Json top = Call("POST", "/api/ranking-quest/current-original-schedule");
        for (const Json& quest : top.at("rankingQuests"))
            if (quest.value("questId", 0) == RANKING_QUEST)
                return quest;
        return nullptr;
    }

    std::int64_t now = JUNE_15_2026;
    std::string userId;

    Json Page(const char* endpoint, int schedule, int page) {
        return Call("GET", std::string("/api/ranking-quest/") + endpoint + "?rankingQuestScheduleId=" +
                               std::to_string(schedule) + "&scrollIndex=" + std::to_string(page));
    }
};

TEST_F(RankingQuestServerTest, ARankingComesInPagesOfTwentyByBestTimeUpToItsLastPage) {
    std::vector<int> ranks;
    int lastTime = -1;
    for (int page = 0; page <= 3; ++page) {
        const Json answer = Page("active-ranking", 2, page);
        EXPECT_EQ(answer.at("maxScrollIndex"), (RIVALS - 1) / PAGE_ROWS);
        const std::size_t expected = page < 2    ? PAGE_ROWS
                                     : page == 2 ? RIVALS % PAGE_ROWS
                                                 : 0; // a page beyond the last is empty
        ASSERT_EQ(answer.at("topUsers").size(), expected) << page;
        for (const Json& row : answer.at("topUsers")) {
            ranks.push_back(row.at("rank"));
            EXPECT_GT(row.at("bestTime").get<int>(), lastTime) << "slowest last";
            lastTime = row.at("bestTime");
        }
        EXPECT_EQ(answer.at("myUser").at("bestTime"), -1) << "the player has no time there";
        EXPECT_EQ(answer.at("myUser").at("rank"), 0);
    }
    ASSERT_EQ(ranks.size(), static_cast<std::size_t>(RIVALS));
    EXPECT_EQ(ranks.front(), 1);
    EXPECT_EQ(ranks.back(), RIVALS);
}

TEST_F(RankingQuestServerTest, TheRunningRankingAndAFinishedOneAreAnsweredOnlyInTheirOwnTerm) {
    const Json previous = Page("ranking-result", 1, 0);
    EXPECT_EQ(previous.at("rankingQuestGroup").at("rankingQuestScheduleId"), 1);
    EXPECT_FALSE(previous.at("rankingQuestGroup").contains("quests"));
    for (const auto& [endpoint, schedule] : {std::pair{"active-ranking", 1}, std::pair{"active-ranking", 3},
                                             std::pair{"ranking-result", 2}, std::pair{"ranking-result", 99}}) {
        const Answer refused = Send("GET", std::string("/api/ranking-quest/") + endpoint + "?rankingQuestScheduleId=" +
                                               std::to_string(schedule) + "&scrollIndex=0");
        EXPECT_EQ(refused.status, 422) << endpoint << " " << schedule;
    }
    service->Set("rankingStop", true);
    EXPECT_EQ(Send("GET", "/api/ranking-quest/active-ranking?rankingQuestScheduleId=2&scrollIndex=0").status, 422);
}

TEST_F(RankingQuestServerTest, ARankingRunIsTimedKeepsOnlyAFasterBestTimeAndWinsTheTargetsRewardOnce) {
    const Answer entered = Enter(RANKING_QUEST, SCHEDULE);
    ASSERT_EQ(entered.status, 200);
    const Json enter = Json::from_msgpack(entered.body);
    EXPECT_EQ(enter.at("questStage").at("questType"), 4) << "a ranking run";
    const Json& info = enter.at("questOtherData").at("rankingQuestInGameInfo");
    EXPECT_EQ(info.at("rankingQuestScheduleId"), SCHEDULE);
    EXPECT_EQ(info.at("rankingQuestScheduleType"), 1) << "in its term";
    EXPECT_EQ(info.at("pastBestTime"), 0);
    EXPECT_EQ(info.at("targetTime"), TARGET_TIME);
    EXPECT_EQ(info.at("scheduleEndAt"), SCHEDULE_END);

    struct Clear {
        int time;
        int pastBest;
        bool wins;
        bool wonBefore;
        int bestAfter;
    };
    // Within the target first, then slower (kept: the best), then faster (the new best): the reward comes once.
    for (const Clear& clear : {Clear{29000, 0, true, false, 29000}, Clear{31000, 29000, false, true, 29000},
                               Clear{11000, 29000, false, true, 11000}}) {
        if (clear.time == 29000)
            Play(clear.time);
        const Json answer = clear.time == 29000
                                ? Call("POST", "/api/quest/clear", {{"questClearOption", {{"clearTime", clear.time}}}})
                                : Run(RANKING_QUEST, SCHEDULE, clear.time);
        const Json& result = answer.at("questResult").at("rankingQuestClearResult");
        EXPECT_EQ(result.at("pastBestTime"), clear.pastBest) << clear.time;
        EXPECT_EQ(result.at("targetTime"), TARGET_TIME);
        EXPECT_EQ(result.at("retryableRankingQuestScheduleId"), SCHEDULE);
        EXPECT_FALSE(result.at("isRankingEntryDisable"));
        EXPECT_EQ(result.at("isAlreadyTargetTimeClearRewardReceived"), clear.wonBefore) << clear.time;
        EXPECT_EQ(result.at("targetTimeClearReward").at("count"), 3);
        EXPECT_EQ(answer.at("questReward").contains("rankingQuestTargetTimeClearReward"), clear.wins) << clear.time;
        const Json quest = HardQuest();
        EXPECT_EQ(quest.at("bestTime"), clear.bestAfter) << clear.time;
        EXPECT_TRUE(quest.at("isTargetTimeClearRewardReceived"));
    }
    const Json top = Call("POST", "/api/ranking-quest/current-original-schedule");
    EXPECT_EQ(top.at("myRank"), 1) << "11000 beats every rival";
    const Json page = Page("active-ranking", SCHEDULE, 0);
    EXPECT_EQ(page.at("myUser").at("bestTime"), 11000);
    ASSERT_FALSE(page.at("myUser").at("userPartyUnits").empty()) << "the party that set the record";
    EXPECT_EQ(page.at("myUser").at("userPartyUnits").at(0).at("no"), 1);
    EXPECT_EQ(page.at("topUsers").at(0).at("bestTime"), 11000);
}

// Once a term has ended, the top of the next tells the player's place in it once, and credits what that place earned:
// first place's title and ten of the first material, stored and answered; the history's list, asked after it, tells
// and credits nothing more.
TEST_F(RankingQuestServerTest, AFinishedRankingsPlaceIsToldOnceAndWhatItEarnedIsCredited) {
    constexpr int FIRST_PLACE_TITLE = 1003;
    constexpr int FIRST_PLACE_MATERIALS = 10;
    const auto materials = [this] {
        const Json account = StoredAccount(userId);
        for (const Json& stack : account.at("data").at("userDataSet").at("userGeneralItemDataSet").at("userMaterials"))
            if (stack.value("materialId", 0) == 1)
                return stack.value("count", 0);
        return 0;
    };
    Run(RANKING_QUEST, SCHEDULE, 11000);
    const int before = materials();
    EXPECT_TRUE(Call("POST", "/api/ranking-quest/current-original-schedule").at("previousRankingQuestResult").is_null())
        << "the first term's place: the player ran none there";
    now = NEXT_SCHEDULE_START;

    const Json top = Call("POST", "/api/ranking-quest/current-original-schedule");
    const Json& result = top.at("previousRankingQuestResult");
    ASSERT_TRUE(result.is_object());
    EXPECT_EQ(result.at("rank"), 1);
    EXPECT_EQ(result.at("emblemId"), FIRST_PLACE_TITLE);
    EXPECT_EQ(materials(), before + FIRST_PLACE_MATERIALS);
    const Json answered = top.at("userGeneralItemDataSet").at("userMaterials");
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered.at(0).at("count"), before + FIRST_PLACE_MATERIALS);
    const Json emblems = StoredAccount(userId).at("emblems");
    ASSERT_EQ(emblems.size(), 1u);
    EXPECT_EQ(emblems.at(0), (Json{{"emblemId", FIRST_PLACE_TITLE}, {"isOpen", true}, {"isNew", true}}));

    const Json history = Call("POST", "/api/ranking-quest/history-list");
    EXPECT_TRUE(history.at("previousRankingQuestResult").is_null());
    EXPECT_EQ(history.at("userGeneralItemDataSet"), Json::object());
    EXPECT_TRUE(
        Call("POST", "/api/ranking-quest/current-original-schedule").at("previousRankingQuestResult").is_null());
    EXPECT_EQ(materials(), before + FIRST_PLACE_MATERIALS);
}

TEST_F(RankingQuestServerTest, AnEntryOutsideItsScheduleIsRefusedWithANoticeAndStartsNothing) {
    EXPECT_TRUE(IsNotice(Enter(RANKING_QUEST, 99))) << "no such schedule";
    EXPECT_TRUE(IsNotice(Enter(EASY_QUEST, NEXT_SCHEDULE))) << "not one of the schedule's quests";
    EXPECT_TRUE(IsNotice(Enter(100200002, NEXT_SCHEDULE))) << "a term to come";
    service->Set("rankingStop", true);
    EXPECT_TRUE(IsNotice(Enter(RANKING_QUEST, SCHEDULE))) << "stopped";
    EXPECT_NE(Send("POST", "/api/quest/clear").status, 200) << "no run was started";
}

TEST_F(RankingQuestServerTest, ARunPastItsTermOrFromTheHistoryEntersNoRanking) {
    // From the history: the schedule is played again, the time counts nowhere, and it may be played again.
    const Json history = Run(100200002, PAST_SCHEDULE, 9000);
    const Json& fromHistory = history.at("questResult").at("rankingQuestClearResult");
    EXPECT_FALSE(fromHistory.at("isRankingEntryDisable"));
    EXPECT_EQ(fromHistory.at("retryableRankingQuestScheduleId"), PAST_SCHEDULE);
    EXPECT_EQ(Page("ranking-result", PAST_SCHEDULE, 0).at("myUser").at("bestTime"), -1);

    // The term ends during the run: the clear is told so, keeps no time and offers no retry.
    ASSERT_EQ(Enter(RANKING_QUEST, SCHEDULE).status, 200);
    now = SCHEDULE_END;
    const Json late = Call("POST", "/api/quest/clear", {{"questClearOption", {{"clearTime", 25000}}}});
    const Json& result = late.at("questResult").at("rankingQuestClearResult");
    EXPECT_TRUE(result.at("isRankingEntryDisable"));
    EXPECT_EQ(result.at("retryableRankingQuestScheduleId"), 0);
    EXPECT_EQ(Page("ranking-result", SCHEDULE, 0).at("myUser").at("bestTime"), -1);
}

TEST_F(RankingQuestServerTest, AClearWithoutATimeSetsNoRecordAndWinsNothing) {
    for (const int time : {0, -5}) {
        const Json answer = Run(RANKING_QUEST, SCHEDULE, time);
        EXPECT_FALSE(answer.at("questReward").contains("rankingQuestTargetTimeClearReward")) << time;
        EXPECT_EQ(HardQuest().at("bestTime"), -1) << time;
    }
}

// A time is the client's to measure, but no run ends sooner than it has lasted: a clear a minute after its entry that
// claims ten seconds less than the target sets no record and wins nothing, as a clear without a time; the same claim
// after the time has passed stands.
TEST_F(RankingQuestServerTest, AClearFasterThanTheRunHasLastedSetsNoRecordAndWinsNothing) {
    const int claimed = TARGET_TIME - 1000;
    ASSERT_EQ(Enter(RANKING_QUEST, SCHEDULE).status, 200);
    now += 60;
    const Json tooSoon = Call("POST", "/api/quest/clear", {{"questClearOption", {{"clearTime", claimed}}}});
    EXPECT_FALSE(tooSoon.at("questReward").contains("rankingQuestTargetTimeClearReward"));
    EXPECT_EQ(HardQuest().at("bestTime"), -1);

    const Json inTime = Run(RANKING_QUEST, SCHEDULE, claimed);
    EXPECT_TRUE(inTime.at("questReward").contains("rankingQuestTargetTimeClearReward"));
    EXPECT_EQ(HardQuest().at("bestTime"), claimed);
}

// The sample's three schedules span 62 days and pause 2 days at the shortest, then come round again every 64 days,
// each round numbered on from the one before: on 4 January 2027, in the fourth round (from 0, the third), the
// second schedule runs as number 11, from 19 December to 9 January.
TEST_F(RankingQuestServerTest, TheSampleSchedulesComeRoundAgainSoThatARankingRunsOnAnyDate) {
    constexpr std::int64_t JANUARY_4_2027 = 1'799'022'600;
    constexpr std::int64_t ROUND = 64 * 86'400;
    constexpr int RUNNING = 2 + 3 * 3;
    now = JANUARY_4_2027;
    const Json top = Call("POST", "/api/ranking-quest/current-original-schedule");
    const Json& group = top.at("rankingQuestGroup");
    EXPECT_EQ(group.at("rankingQuestScheduleId"), RUNNING);
    EXPECT_EQ(group.at("startAt"), 1'781'049'600 + 3 * ROUND);
    EXPECT_EQ(group.at("endAt"), SCHEDULE_END + 3 * ROUND);
    EXPECT_EQ(group.at("name"), "Meadow Sprint (SAMPLE)");
    EXPECT_EQ(top.at("previousRankingQuestScheduleId"), RUNNING - 1);
    EXPECT_TRUE(top.at("nextExists"));
    EXPECT_EQ(top.at("nextRankingQuestGroup").at("rankingQuestScheduleId"), RUNNING + 1);
    EXPECT_EQ(top.at("rankingQuests").size(), 3u);

    // The history holds what has ended of this round and the round before, the newest first, numbered on from the
    // first round.
    const Json history = Call("POST", "/api/ranking-quest/history-list");
    std::vector<int> ended;
    std::vector<int> numbers;
    for (const Json& past : history.at("rankingQuestHistories")) {
        ended.push_back(past.at("rankingQuestScheduleId"));
        numbers.push_back(past.at("no"));
    }
    EXPECT_EQ(ended, (std::vector<int>{10, 9, 8, 7}));
    EXPECT_EQ(numbers, (std::vector<int>{10, 9, 8, 7}));
    EXPECT_EQ(Page("ranking-result", 7, 0).at("rankingQuestGroup").at("endAt"), 1'780'704'000 + 2 * ROUND);

    // The running one is played for its ranking as the sample's own is.
    const Json clear = Run(RANKING_QUEST, RUNNING, 12000);
    EXPECT_EQ(clear.at("questResult").at("rankingQuestClearResult").at("retryableRankingQuestScheduleId"), RUNNING);
    EXPECT_EQ(Page("active-ranking", RUNNING, 0).at("myUser").at("bestTime"), 12000);
    EXPECT_EQ(Send("GET", "/api/ranking-quest/active-ranking?rankingQuestScheduleId=2&scrollIndex=0").status, 422)
        << "the sample's own has ended";

    // Between two schedules of a round there is still no running one.
    now = SCHEDULE_END + 3 * ROUND + 86'400;
    EXPECT_EQ(Send("POST", "/api/ranking-quest/current-original-schedule").status, 422);
}

} // namespace
