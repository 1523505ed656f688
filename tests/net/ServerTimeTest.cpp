/*
 * Checks the server's clock: that it advances with real time once set, and how it words the time
 * left until a moment or sorts the time since a login. Each table gives a span, which is added to
 * or taken from the clock's current time.
 */
#include "net/session/ServerTime.h"

#include "engine/core/Clock.h"
#include "engine/core/time/WallClock.h"
#include "support/engine/Frames.h"
#include "support/services/Texts.h"

using namespace Velk;

TEST(ServerTime, RunsOnRealTimeWhateverThePauseAndTheDeviceClock) {
    WallClock::Set(DateTime(2030, 1, 1));
    const auto clock = Make<ServerTime>();
    EXPECT_EQ(clock->Get(), DateTime::Now());

    clock->Set(DateTime(2024, 5, 6));
    Clock::SetTimeScale(0);
    WallClock::Set(DateTime(1999, 1, 1));
    Testing::RunFrames(120);

    // The 120 frames amount to two seconds, which are counted although the time scale is zero and
    // the device's clock was moved back.
    EXPECT_EQ(clock->Get(), DateTime(2024, 5, 6, 0, 0, 2));
    EXPECT_EQ(clock->GetRemainingTime(DateTime(2024, 5, 6)), TimeSpan::Zero());
}

TEST(ServerTime, WritesTheRemainingTime) {
    // Under an hour, minutes are rounded up, so 5:30 gives six; above that the smaller part is
    // dropped, so 2:05:59 gives two hours and five minutes. Zero and negative spans still read one
    // minute, and only they call the callback.
    const std::pair<TimeSpan, const char*> cases[] = {
        {{366, 0, 0, 0}, "1年以上"}, {{365, 23, 0, 0}, "365日"}, {{1, 23, 0, 0}, "1日"}, {{2, 5, 59}, "2時間5分"},
        {{0, 5, 30}, "6分"},         {{0, 0, 59}, "1分"},        {{0, 0, 0}, "1分"},     {{-3, -7, 0}, "1分"}};
    const auto clock = Make<ServerTime>();
    for (const auto& [span, text] : cases) {
        bool isOver = false;
        EXPECT_EQ(clock->GetRemainingTimeString(clock->Get() + span, [&] { isOver = true; }), text);
        EXPECT_EQ(isOver, span <= TimeSpan::Zero());
    }
}

TEST(ServerTime, SortsTheTimeSinceALogin) {
    Testing::LoadTexts();
    using enum ServerTime::LoginType;
    // The first limit lies at exactly six minutes. The last one counts whole days: seven days and
    // a second is still Normal, eight days is OverWeek.
    const std::pair<TimeSpan, ServerTime::LoginType> cases[] = {{{0, 5, 59}, Online},
                                                                {{0, 6, 0}, Normal},
                                                                {{1, 0, 0}, Normal},
                                                                {{7, 0, 0, 1}, Normal},
                                                                {{8, 0, 0, 0}, OverWeek}};
    const auto clock = Make<ServerTime>();
    for (const auto& [span, loginType] : cases) {
        EXPECT_EQ(clock->GetElapsedLoginTimeString(clock->Get() - span).loginType, loginType) << span.ToString();
    }
}
