#pragma once

#include <functional>
#include <string_view>

namespace Engine {
class ScrollRect;
}

/// Tests run on virtual time, sixty frames to the second.
namespace Testing {

void RunFrames(int count = 1);
void RunSeconds(double seconds);
/// The same, with the jobs of the worker pool finishing between frames as in RunUntil: what loads meanwhile has come
/// by the end, however busy the machine is.
void RunSecondsWithLoads(double seconds);

/// Runs frames until the condition holds, and says whether it did within that much virtual time. Jobs of the
/// worker pool finish between frames.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double virtualSeconds = 30);

/// The same for what takes real time, such as the network; virtual time runs no faster than real time.
[[nodiscard]] bool RunUntilInRealTime(const std::function<bool()>& condition, double realSeconds = 30);

/// Runs frames on virtual time as RunUntil does, except that while a request is on its way virtual time keeps to real
/// time, so that the client's time-outs mean what they say: for long runs through the client and a server. `step`, if
/// given, runs each frame in place of the world, and gives up when it returns false, as a client does once it quits.
[[nodiscard]] bool RunUntilWithNetwork(const std::function<bool()>& condition, double virtualSeconds = 30,
                                       const std::function<bool()>& step = {});

/// One frame of `list` gliding along its length by `step` of it, turning back at either end, the frame run by
/// `runFrame`: for the steady frames of a scrolling list. Throws, naming `what`, when the list is too short to scroll.
std::function<void()> GlidingListFrame(Engine::ScrollRect& list, float step, const std::function<void()>& runFrame,
                                       std::string_view what);

} // namespace Testing
