#pragma once

namespace Engine {

/// Resets run phase by phase, and within a phase in the reverse order of their registration.
enum class ResetPhase {
    Threads,  ///< Stop work on other threads.
    World,    ///< Destroy scene objects, while the managers that they call are still there.
    State,    ///< Everything else.
    Services, ///< What the others may still use while they reset: clocks, logs, directories.
};

/// Registers how to put a piece of process-wide state back to nothing. Define one next to the state:
///
///     const ProcessReset reset([] { cache.clear(); });
class ProcessReset {
public:
    explicit ProcessReset(void (*reset)(), ResetPhase phase = ResetPhase::State);
};

/// Runs every registered reset: between tests, and before the process ends.
void ResetProcess();

} // namespace Engine
