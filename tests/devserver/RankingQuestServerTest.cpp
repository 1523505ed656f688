#include "support/game/ServiceTest.h"

using namespace DevServer;

namespace {

/// 12:00 UTC on 15 June 2026: the sample's second schedule runs, the first has ended, the third is to come.
constexpr std::int64_t JUNE_15_2026 = 1'781'524'800;
constexpr int RIVALS = 47;
constexpr std::size_t PAGE_ROWS = 20;

struct RankingQuestServerTest : Testing::ServiceTest {
    RankingQuestServerTest() {
        Start([] { return JUNE_15_2026; });
        Register();
    }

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

} // namespace
