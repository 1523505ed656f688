#include "support/engine/Frames.h"

#include "engine/core/Clock.h"
#include "engine/core/WorkerPool.h"
#include "engine/http/HttpTransfer.h"
#include "engine/scene/World.h"

#include <chrono>
#include <thread>

using namespace Engine;

namespace Testing {

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        World::RunFrame();
    }
}

void RunSeconds(double seconds) {
    constexpr double tolerance = 1e-6;
    const double end = Clock::UnscaledTime() + seconds - tolerance;
    while (Clock::UnscaledTime() < end) {
        World::RunFrame();
    }
}

void RunSecondsWithLoads(double seconds) {
    constexpr double tolerance = 1e-6;
    const double end = Clock::UnscaledTime() + seconds - tolerance;
    while (Clock::UnscaledTime() < end) {
        WorkerPool::WaitUntilIdle();
        World::RunFrame();
    }
}

bool RunUntil(const std::function<bool()>& condition, double virtualSeconds) {
    const double end = Clock::UnscaledTime() + virtualSeconds;
    while (!condition()) {
        if (Clock::UnscaledTime() >= end) {
            return false;
        }
        WorkerPool::WaitUntilIdle();
        World::RunFrame();
    }
    return true;
}

bool RunUntilInRealTime(const std::function<bool()>& condition, double realSeconds) {
    constexpr std::chrono::duration<double> frame(0.002);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(frame);
        World::RunFrame(frame.count());
    }
    return true;
}

bool RunUntilWithNetwork(const std::function<bool()>& condition, double virtualSeconds,
                         const std::function<bool()>& step) {
    constexpr std::chrono::duration<double> frame(1.0 / 60);
    const double end = Clock::UnscaledTime() + virtualSeconds;
    while (!condition()) {
        if (Clock::UnscaledTime() >= end) {
            return false;
        }
        WorkerPool::WaitUntilIdle();
        if (HttpTransfer::ActiveCount() > 0) {
            std::this_thread::sleep_for(frame);
        }
        if (!step) {
            World::RunFrame();
        } else if (!step()) {
            return false;
        }
    }
    return true;
}

} // namespace Testing
