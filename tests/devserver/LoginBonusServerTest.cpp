#include "support/game/ServiceTest.h"

#include <atomic>

using namespace DevServer;

namespace {

constexpr std::int64_t DAY = 24 * 60 * 60;
/// 12:00 UTC on 15 June 2026.
constexpr std::int64_t NOON = 1'781'524'800;

/// A new player on a clock that the test moves on by days.
struct LoginBonusServerTest : Testing::ServiceTest {
    LoginBonusServerTest() {
        Start([this] { return now.load(); });
        Register();
    }

    /// The card as the answer shows it: R for a stamped day, T for today's, . for neither; and the orbs held.
    std::pair<std::string, std::int64_t> Card() {
        const Json answer = Call("POST", "/api/user/login-bonus");
        std::string shown;
        for (const Json& day : answer.at("bonusRewards"))
            shown += day.at("isToday") ? 'T' : day.at("isReceived") ? 'R' : '.';
        return {shown, answer.at("userGeneralItemDataSet").at("currentGold").value("freeGold", std::int64_t{0})};
    }

    std::atomic<std::int64_t> now = NOON;
};

TEST_F(LoginBonusServerTest, EachDayStampsTheNextOfFiveAndGrantsItsOrbsAndTheSixthStartsANewCard) {
    const auto [first, startOrbs] = Card();
    EXPECT_EQ(first, "T....") << "the first request stamps day 1";
    const struct {
        const char* card;
        std::int64_t gained;
    } days[] = {{"RT...", 10}, {"RRT..", 20}, {"RRRT.", 20}, {"RRRRT", 50}, {"T....", 10}};
    std::int64_t orbs = startOrbs;
    for (const auto& day : days) {
        now += DAY;
        const auto [card, held] = Card();
        EXPECT_EQ(card, day.card);
        EXPECT_EQ(held - orbs, day.gained) << day.card;
        orbs = held;
        const auto [again, heldAgain] = Card();
        EXPECT_EQ(again, day.card) << "a second request that day stamps nothing";
        EXPECT_EQ(heldAgain, held) << "and grants nothing";
    }
}

} // namespace
