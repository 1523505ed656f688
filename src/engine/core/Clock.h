#pragma once

#include <cstdint>

namespace Engine::Detail {
/// Clock::DeltaTime's answer, kept as the frame, the fixed step or its length changes, so that asking reads one value:
/// most steps of most components ask.
extern float clockDeltaTime;
} // namespace Engine::Detail

/// The frame's clocks, in seconds since the start. Only RealTime moves within a frame.
namespace Engine::Clock {

/// Scaled by TimeScale. Inside a fixed step these are the step's own.
double Time();
inline float DeltaTime() {
    return Detail::clockDeltaTime;
}

double UnscaledTime();
float UnscaledDeltaTime();

/// The machine's steady clock, or UnscaledTime once time is virtual. Callable from any thread.
double RealTime();

/// 0 before the first frame.
std::int32_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);

/// Frames a second that the application loop aims for; 0 or less leaves it unpaced.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// From now on every frame lasts exactly this long, however long it really takes. Tests start this way.
void UseVirtualTime(double secondsPerFrame = 1.0 / 60);
bool IsVirtual();

// For the frame loop.

/// How long the frame that is about to begin should count for.
double MeasureFrame();
void BeginFrame(double unscaledSeconds);
/// Enters the next fixed step that is due, or returns false and goes back to the frame's time.
bool NextFixedStep();

} // namespace Engine::Clock
