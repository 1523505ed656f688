/*
 * Drives the world frame by frame until a time has passed or a condition holds. The loops differ
 * in what they wait for between frames: nothing, the worker pool, the real clock, or the pool and
 * active transfers. Deadlines are read from the unscaled clock, which the frames themselves move
 * forward, except in RunUntilInRealTime, which uses the steady clock.
 */
#include "support/engine/Frames.h"

#include "engine/core/Clock.h"
#include "engine/core/WorkerPool.h"
#include "engine/http/HttpTransfer.h"
#include "engine/scene/World.h"
#include "engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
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
    // Sixty steps of 1/60 may add up to slightly less than 1; without the tolerance, one second
    // could then take a 61st frame.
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
    // The condition is tested before the deadline, so one that already holds runs no frame, and
    // one met by the last frame still counts.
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
        // The world advances by 0.002 s after a sleep of at least that long, so virtual time
        // cannot overtake real time.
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
        // With no transfer active there is no sleep, and the frames run as fast as the machine
        // allows.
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

std::function<void()> GlidingListFrame(ScrollRect& list, float step, const std::function<void()>& runFrame,
                                       std::string_view what) {
    const auto contentAt = [&](float at) {
        list.SetVerticalNormalizedPosition(at);
        runFrame();
        return list.Content()->AnchoredPosition().y;
    };
    // Content with the same y at both ends has no room to move. This probe already calls runFrame
    // twice, before the returned function is first used.
    if (contentAt(1) == contentAt(0))
        throw std::runtime_error("the " + std::string(what) + " is too short to scroll");
    // The list glides from its top to its end and back, a frame at a time.
    return [list = &list, runFrame, position = 1.0f, step = -step]() mutable {
        position += step;
        // With a step of 0.4 the position goes 0.6, 0.2, -0.2, then back to 0.2. Only the value
        // handed to the list is clamped, so -0.2 is shown as 0.
        if (position <= 0 || position >= 1)
            step = -step;
        list->SetVerticalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
        runFrame();
    };
}

} // namespace Testing
