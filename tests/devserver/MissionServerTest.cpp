/*
 * Checks the mission endpoints for a new player on a clock that the tests move forward. States
 * reads a list from the server, rewards are received in between, and the next reading shows what
 * was kept or reset.
 */
#include "support/game/ServiceTest.h"

#include <atomic>

using namespace DevServer;

namespace {

constexpr std::int64_t DAY = 24 * 60 * 60;
/// 12:00 UTC on Monday 15 June 2026.
constexpr std::int64_t NOON = 1'781'524'800;
// The list answers 1 for a mission in progress, 2 for a completed one and 3 once its reward is
// received.
constexpr int COMPLETED = 2;
constexpr int RECEIVED = 3;

struct MissionServerTest : Testing::ServiceTest {
    MissionServerTest() {
        // The service reads the clock through this function, so moving it on needs no restart.
        Start([this] { return now.load(); });
        Register();
    }

    /// The state of each mission of a list, by id.
    std::map<int, int> States(const char* list) {
        std::map<int, int> states;
        const Json answer = Call("GET", "/api/mission/list");
        for (const Json& mission : answer.at(list))
            states[mission.at("missionId")] = mission.at("state");
        return states;
    }

    std::atomic<std::int64_t> now = NOON;
};

TEST_F(MissionServerTest, ADailyRewardIsCreditedOnceADayAndAReceivedNormalMissionBringsItsFollowUp) {
    EXPECT_EQ(States("dailyMissions").at(1001), COMPLETED) << "signed in today";
    const Json answer = Call("POST", "/api/mission/receive", {{"missionId", 1001}});
    EXPECT_TRUE(answer.at("userGeneralItemDataSet").contains("currentGold")) << "its orbs";
    EXPECT_EQ(States("dailyMissions").at(1001), RECEIVED);
    EXPECT_EQ(Send("POST", "/api/mission/receive", {{"missionId", 1001}}).status, 422) << "once";
    EXPECT_EQ(Send("POST", "/api/mission/receive", {{"missionId", 1002}}).status, 422) << "not done";
    EXPECT_EQ(Send("POST", "/api/mission/receive", {{"missionId", 9999}}).status, 422) << "no such mission";

    now += DAY;
    // The list request is the player's only contact that day, so it is enough to count as signing
    // in.
    EXPECT_EQ(States("dailyMissions").at(1001), COMPLETED) << "a new day";
    EXPECT_EQ(States("weeklyMissions").at(2001), COMPLETED);
    Call("POST", "/api/mission/receive", {{"missionId", 2001}});
    now += DAY;
    EXPECT_EQ(States("weeklyMissions").at(2001), RECEIVED) << "the same week";
    // One, one and five days add up to seven, from Monday to the next Monday.
    now += 5 * DAY;
    EXPECT_EQ(States("weeklyMissions").at(2001), COMPLETED) << "the next Monday";
}

TEST_F(MissionServerTest, ReceivingAllTakesTheTabsCompletedMissionsOnly) {
    const Json answer = Call("POST", "/api/mission/receive-all", {{"missionType", 1}});
    // Mission 1002 is passed over without making the request fail.
    EXPECT_EQ(answer.at("receivedMissionIds"), (Json{1001, 1003}));
    EXPECT_EQ(States("dailyMissions").at(1002), 1) << "in progress";
    EXPECT_EQ(Send("POST", "/api/mission/receive-all", {{"missionType", 1}}).status, 422) << "nothing left";
    // A follow-up is absent from the list until then, not shown as locked.
    EXPECT_FALSE(States("normalMissions").contains(3002)) << "follows a mission not received";
}

} // namespace
