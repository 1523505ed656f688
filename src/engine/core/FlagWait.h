#pragma once

#include "engine/core/Routine.h"

namespace Engine {

/// Set once, by a routine or a callback, for the routines that wait for it. A routine waiting for it costs the frames
/// nothing until it is set, and then resumes in the frame and the place among the others where a condition reading it
/// would end: in the same frame if it is set by a routine whose turn comes before the waiter's, or before the frame's
/// routines run; in the next one if it is set after the waiter's turn, or in the frame that the waiter began to wait,
/// after that frame's routines were fixed.
class Flag {
public:
    Flag() = default;
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;
    /// Routines still waiting for it go on waiting until they are stopped.
    ~Flag();

    bool IsSet() const { return m_Set; }
    /// Harmless once set.
    void Set();

private:
    friend class Detail::Fiber;

    bool m_Set = false;
    Detail::Fiber* m_FirstWaiter = nullptr;
};

/// Until `flag` is set. Like every `Wait` it suspends at once, so a routine that may find the flag set already asks
/// first:
///
///     if (!ended->IsSet())
///         co_await WaitUntilSet(*ended);
///
/// The flag outlives the wait, as one that the routine keeps does.
Wait WaitUntilSet(Flag& flag);

} // namespace Engine
