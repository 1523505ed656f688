/*
 * Keeps the latest milliseconds per name in one map, which Record writes and Has and Milliseconds
 * read. Frame hooks time the whole frame and store it through Record.
 */
#include "engine/gui/Profiler.h"

#include "engine/core/FrameHook.h"
#include "engine/core/ProcessReset.h"

#include <chrono>

namespace Engine::Profiler {

namespace {

using SteadyClock = std::chrono::steady_clock;

std::map<std::string, float, std::less<>> s_Milliseconds;
SteadyClock::time_point s_FrameStart;

void BeginFrame() {
    s_FrameStart = SteadyClock::now();
}

void EndFrame() {
    Record(CpuFrame, std::chrono::duration<float, std::milli>(SteadyClock::now() - s_FrameStart).count());
}

// The extreme order values put the two clock readings around the other hooks of the frame.
const FrameHook beginHook(FramePhase::Begin, &BeginFrame, std::numeric_limits<int>::min());
const FrameHook endHook(FramePhase::End, &EndFrame, std::numeric_limits<int>::max());
const ProcessReset reset([] { s_Milliseconds.clear(); });

} // namespace

void Record(std::string_view name, float milliseconds) {
    if (const auto found = s_Milliseconds.find(name); found != s_Milliseconds.end())
        found->second = milliseconds;
    else
        s_Milliseconds.emplace(name, milliseconds);
}

bool Has(std::string_view name) {
    // CpuFrame counts as measured even before the first frame has ended, while Milliseconds still
    // gives 0 for it.
    return name == CpuFrame || s_Milliseconds.contains(name);
}

float Milliseconds(std::string_view name) {
    const auto found = s_Milliseconds.find(name);
    return found != s_Milliseconds.end() ? found->second : 0;
}

} // namespace Engine::Profiler
