#include "ingame/questevents/QuestEventClock.h"
#include "support/Figure.h"

namespace Velk {
namespace {

constexpr int LISTENERS = 100;
/// Past the tick's interval, so that every call is a tick.
constexpr float FRAME = QuestEventClock::EVENT_TIMER_INTERVAL * 1.1f;
constexpr float FAR_AWAY = 1e6f;

/// A switched-on clock with that many timers, none due, and the interval listeners.
struct Clock {
    explicit Clock(int timers) {
        clock.SwitchOn();
        for (int index = 0; index < timers; ++index)
            clock.AddEventTimer(FAR_AWAY + static_cast<float>(index), [this] { ++fired; });
        for (int index = 0; index < LISTENERS; ++index)
            clock.onTimerInterval.Add([this] { ++calls; });
    }

    QuestEventClock clock;
    int fired = 0;
    int calls = 0;
};

VELK_BENCHMARK(QuestEventTick) {
    Clock many(1000);
    Clock few(10);
    const auto [manyTime, fewTime] =
        Bench::TimeAlternately([&] { many.clock.Tick(FRAME); }, [&] { few.clock.Tick(FRAME); });
    Bench::ReportRatio("a tick with 1,000 timers none due, against 10, with 100 listeners", manyTime, fewTime, 1.3);
    Bench::ReportNoAllocation("a steady tick of the quest event clock", [&] { many.clock.Tick(FRAME); });
    Bench::DoNotOptimize(many.fired + few.fired + many.calls);
}

} // namespace
} // namespace Velk
