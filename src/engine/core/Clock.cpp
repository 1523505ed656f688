/*
 * Keeps the clocks that a frame loop advances: MeasureFrame gives a length, BeginFrame adds it,
 * and NextFixedStep, called until it returns false, lets fixed time catch up with scaled time.
 * What changes the current delta publishes it again for the inline DeltaTime. The unscaled time
 * and the virtual mark are atomic because RealTime may be called from any thread.
 */
#include "engine/core/Clock.h"

#include "engine/core/Error.h"
#include "engine/core/ProcessReset.h"

#include <chrono>

float Engine::Detail::clockDeltaTime = 0;

namespace Engine::Clock {
namespace {

/// A longer frame slows the game down, so that a stall is not followed by a burst of fixed steps.
constexpr double LONGEST_SCALED_FRAME = 1.0 / 3;
/// Absorbs the rounding of sums of frame lengths.
constexpr double TOLERANCE = 1e-6;

struct State {
    double Time = 0;
    double FixedTime = 0;
    double VirtualFrame = 0;
    // Empty until a frame is measured, so the first one counts for 0 seconds.
    std::optional<double> LastFrameStart;
    float DeltaTime = 0;
    float UnscaledDeltaTime = 0;
    float TimeScale = 1;
    float FixedDeltaTime = 0.02f;
    std::int32_t FrameCount = 0;
    int TargetFrameRate = 60;
    bool IsInFixedStep = false;
};

constinit State state;

void PublishDeltaTime() {
    Detail::clockDeltaTime = state.IsInFixedStep ? state.FixedDeltaTime : state.DeltaTime;
}
constinit std::atomic<double> unscaledTime = 0;
constinit std::atomic<bool> isVirtual = false;

const ProcessReset reset(
    [] {
        state = {};
        PublishDeltaTime();
        unscaledTime = 0;
        isVirtual = false;
    },
    ResetPhase::Services);

double SteadySeconds() {
    // Starts at the first call, and a process reset does not restart it.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

double Time() {
    return state.IsInFixedStep ? state.FixedTime : state.Time;
}

double UnscaledTime() {
    return unscaledTime;
}

float UnscaledDeltaTime() {
    return state.UnscaledDeltaTime;
}

double RealTime() {
    return isVirtual ? UnscaledTime() : SteadySeconds();
}

std::int32_t FrameCount() {
    return state.FrameCount;
}

float TimeScale() {
    return state.TimeScale;
}

void SetTimeScale(float scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale >= 0) || std::isinf(scale)) {
        throw OutOfRangeException("The time scale is a finite number, 0 or more");
    }
    state.TimeScale = scale;
}

float FixedDeltaTime() {
    return state.FixedDeltaTime;
}

void SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0)) {
        throw OutOfRangeException("The fixed step is longer than 0");
    }
    state.FixedDeltaTime = seconds;
    // A change made inside a fixed step shows in DeltaTime at once.
    PublishDeltaTime();
}

int TargetFrameRate() {
    return state.TargetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    state.TargetFrameRate = framesPerSecond;
}

void UseVirtualTime(double secondsPerFrame) {
    state.VirtualFrame = secondsPerFrame;
    isVirtual = true;
}

bool IsVirtual() {
    return isVirtual;
}

double MeasureFrame() {
    if (isVirtual) {
        return state.VirtualFrame;
    }
    const double now = SteadySeconds();
    return now - std::exchange(state.LastFrameStart, now).value_or(now);
}

void BeginFrame(double unscaledSeconds) {
    // At scale 1, a stall of 2 seconds moves scaled time by 1/3 second, while the unscaled clocks
    // take all 2. Virtual frames are not capped.
    const double scaled =
        std::min(unscaledSeconds, isVirtual ? unscaledSeconds : LONGEST_SCALED_FRAME) * state.TimeScale;
    ++state.FrameCount;
    state.Time += scaled;
    state.DeltaTime = static_cast<float>(scaled);
    state.UnscaledDeltaTime = static_cast<float>(unscaledSeconds);
    unscaledTime = unscaledTime + unscaledSeconds;
    PublishDeltaTime();
}

bool NextFixedStep() {
    // With steps of 0.02 and frames of 1/60, the first frame has no step due (0.02 > 0.0167), the
    // second has one (0.02 <= 0.0333).
    state.IsInFixedStep = state.FixedTime + state.FixedDeltaTime <= state.Time + TOLERANCE;
    if (state.IsInFixedStep) {
        state.FixedTime += state.FixedDeltaTime;
    }
    PublishDeltaTime();
    return state.IsInFixedStep;
}

} // namespace Engine::Clock
