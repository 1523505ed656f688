#include "devserver/Draws.h"
#include "support/game/ServiceTest.h"

#include <atomic>

using namespace DevServer;

namespace {

constexpr std::int64_t DAY = 24 * 60 * 60;
/// 23:59:00 UTC on 14 June 2026.
constexpr std::int64_t A_MINUTE_TO_MIDNIGHT = 1'781'481'540;

/// The game service on a clock that the test moves.
struct ServerClockTest : Testing::ServiceTest {
    ServerClockTest() { Start(); }

    void Start() {
        ServiceTest::Start([this] { return source.load(); });
    }

    bool HasLoginBonus() { return Call("POST", "/api/farm/top").at("hasLoginBonus"); }

    std::atomic<std::int64_t> source = A_MINUTE_TO_MIDNIGHT;
};

// Every answer reads the source plus the moves, which stay across a restart and never go back.
TEST_F(ServerClockTest, MovesOnForGoodAndNeverBack) {
    EXPECT_EQ(Call("GET", "/api/time/top").at("time"), A_MINUTE_TO_MIDNIGHT);
    service->MoveClock(DAY);
    EXPECT_EQ(Call("GET", "/api/time/top").at("time"), A_MINUTE_TO_MIDNIGHT + DAY);
    EXPECT_EQ(Call("GET", "/api/boot/top").at("serverTime"), A_MINUTE_TO_MIDNIGHT + DAY);
    Start();
    source = A_MINUTE_TO_MIDNIGHT + 10;
    EXPECT_EQ(Call("GET", "/api/time/top").at("time"), A_MINUTE_TO_MIDNIGHT + DAY + 10);
    EXPECT_EQ(service->Now(), A_MINUTE_TO_MIDNIGHT + DAY + 10);
    EXPECT_THROW(service->MoveClock(-1), std::runtime_error);
}

// A day runs from 00:00 UTC. The registration's day counts as stamped, so its first home has no login bonus; the
// first home of a later day has one, and the next home that day none.
TEST_F(ServerClockTest, TheFirstHomeOfEachLaterDayHasTheLoginBonus) {
    Register();
    EXPECT_FALSE(HasLoginBonus());
    source = A_MINUTE_TO_MIDNIGHT + 59;
    EXPECT_FALSE(HasLoginBonus()) << "23:59:59 is the same day";
    source = A_MINUTE_TO_MIDNIGHT + 60;
    EXPECT_TRUE(HasLoginBonus()) << "00:00 is the next";
    EXPECT_FALSE(HasLoginBonus());
    service->MoveClock(DAY);
    EXPECT_TRUE(HasLoginBonus());
}

// The draws of an account follow from the seed and its number in the order of registration alone: another server
// with the same seed draws the same for its first and second accounts, and a seed set later holds for later
// registrations only.
TEST_F(ServerClockTest, DrawsFollowTheSeedAndTheOrderOfRegistration) {
    const auto firstDraws = [](Json account) {
        Draws draws(account);
        std::vector<std::uint64_t> drawn;
        for (int draw = 0; draw < 4; ++draw)
            drawn.push_back(draws.Next());
        return drawn;
    };
    service->Set(SEED_SETTING, 7);
    const Json first = Register();
    const Json second = Register();
    EXPECT_EQ(first.at("number"), 1);
    EXPECT_NE(firstDraws(first), firstDraws(second));

    service.reset();
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    Start();
    const Json unseeded = Register();
    service->Set(SEED_SETTING, 7);
    EXPECT_EQ(firstDraws(Register()), firstDraws(second)) << "the second account under seed 7";
    EXPECT_NE(firstDraws(unseeded), firstDraws(first)) << "seed 0, not the seed set after it registered";
    EXPECT_EQ(unseeded.at("draws"), Draws::StartOf(0, 1));

    EXPECT_THROW(service->Set(SEED_SETTING, -1), std::runtime_error);
    EXPECT_THROW(service->Set("weather", "rain"), std::runtime_error);
}

// A draw below a count stays below it and reaches each value; an account of an older server draws from its number.
TEST(Draws, StayWithinTheirCountAndStartOlderAccountsFromTheirNumber) {
    Json account = {{"number", 3}};
    Draws draws(account);
    std::vector<int> seen(5);
    for (int draw = 0; draw < 200; ++draw)
        ++seen.at(draws.Below(5));
    EXPECT_TRUE(std::ranges::all_of(seen, [](int count) { return count > 0; }));
    EXPECT_THROW(draws.Below(0), std::invalid_argument);

    Json older = {{"number", 3}};
    Json fresh = {{"number", 3}, {"draws", Draws::StartOf(0, 3)}};
    EXPECT_EQ(Draws(older).Next(), Draws(fresh).Next());
}

} // namespace
