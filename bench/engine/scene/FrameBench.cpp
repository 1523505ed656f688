/*
 * Measures what a scene frame costs when the world holds many components or coroutines. Each
 * benchmark fills the world first, then times or checks World::RunFrame over it. The ratios set a
 * frame against bare virtual calls or bare coroutine resumes that do the same counting, and idle
 * objects against busy ones. Idle costs are timed before any busy object is added, so the order of
 * the steps matters.
 */
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/Figure.h"

namespace Engine {
namespace {

constexpr int COUNT = 10'000;
/// The most that idle things may add to a frame, as a share of what as many busy ones cost.
constexpr double NEXT_TO_NOTHING = 0.05;

/// The baseline calls the same objects through the same table, so that both touch the same memory.
struct ICounter : Component {
    virtual void Count() = 0;
};

// Both methods do the same increment, so what sets a frame apart from the baseline loop is how the
// call arrives.
struct Counter final : ICounter {
    int Total = 0;
    void UpdateStep() override { ++Total; }
    void Count() override { ++Total; }
};

struct Idler final : Component {};

// The type has no destructor, so whoever keeps the handle must destroy the coroutine. Its body
// does not start until the first resume.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<> Coroutine;
};

BareCoroutine CountBare() {
    for (int total = 0;; ++total) {
        Bench::DoNotOptimize(total);
        co_await std::suspend_always();
    }
}

Routine CountFrames() {
    for (int total = 0;; ++total) {
        Bench::DoNotOptimize(total);
        co_await NextFrame();
    }
}

Routine Sleep(float seconds) {
    for (;;) {
        co_await WaitSeconds(seconds);
    }
}

void RunFrame() {
    World::RunFrame(1e-3);
}

VELK_BENCHMARK(Components) {
    for (int index = 0; index < COUNT; ++index) {
        SceneObject::Create()->AddComponent<Idler>();
    }
    const double idle = Bench::Time(RunFrame);

    std::vector<ICounter*> plain;
    for (int index = 0; index < COUNT; ++index) {
        plain.push_back(SceneObject::Create()->AddComponent<Counter>().Get());
    }
    const double baseline = Bench::Time([&] {
        for (ICounter* counter : plain) {
            Bench::DoNotOptimize(counter);
            counter->Count();
        }
    });
    // Nothing has removed the idlers, so this frame carries 20,000 components, half of them
    // updating.
    const double busy = Bench::Time(RunFrame);
    Bench::ReportRatio("updating 10,000 components, to plain virtual calls", busy, baseline, 2);
    Bench::ReportRatio("a frame of 10,000 components with no update, to updating ones", idle, busy, NEXT_TO_NOTHING);
}

VELK_BENCHMARK(Routines) {
    RoutineHost host;
    for (int index = 0; index < COUNT; ++index) {
        // 1e9 seconds is over thirty years, so none of these waits ends while frames are timed.
        host.Start(Sleep(1e9f));
    }
    const double asleep = Bench::Time(RunFrame);

    std::vector<std::coroutine_handle<>> bare;
    for (int index = 0; index < COUNT; ++index) {
        bare.push_back(CountBare().Coroutine);
    }
    for (int index = 0; index < COUNT; ++index) {
        host.Start(CountFrames());
    }
    const auto [busy, baseline] =
        Bench::TimeAlternately(RunFrame, [&] { std::ranges::for_each(bare, &std::coroutine_handle<>::resume); });
    // The loop in CountBare has no end, so each coroutine is still suspended at its co_await,
    // where destroying it is allowed.
    std::ranges::for_each(bare, &std::coroutine_handle<>::destroy);
    Bench::ReportRatio("resuming 10,000 routines, to bare resumes", busy, baseline, 3);
    Bench::ReportRatio("a frame of 10,000 routines waiting on seconds, to resuming ones", asleep, busy,
                       NEXT_TO_NOTHING);
}

VELK_BENCHMARK(SteadyFrame) {
    for (int index = 0; index < 100; ++index) {
        const Handle<Counter> counter = SceneObject::Create()->AddComponent<Counter>();
        counter->StartRoutine(CountFrames());
        counter->StartRoutine(Sleep(0.01f));
    }
    // The step is twice the sleepers' 0.01 wait, so they come due during the measured frames
    // instead of staying parked.
    Bench::ReportNoAllocation("a steady frame", [] { World::RunFrame(0.02); });
}

} // namespace
} // namespace Engine
