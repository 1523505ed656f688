#include "engine/core/PendingCallbacks.h"

#include "engine/core/ProcessReset.h"

#include <mutex>

namespace Engine {

/// The holders with callbacks, linked through themselves so that holding allocates nothing. Guarded, as a job's
/// operation may be freed by a worker thread's last reference; recursive, as dropping one holder's callbacks releases
/// others on the same thread.
struct HeldCallbacks {
    static void Link(PendingCallbacks& holder) {
        const std::scoped_lock lock(mutex);
        if (std::exchange(holder.m_Held, true))
            return;
        holder.m_Next = first;
        if (first)
            first->m_Previous = &holder;
        first = &holder;
        ++count;
    }

    static void Unlink(PendingCallbacks& holder) {
        const std::scoped_lock lock(mutex);
        if (!std::exchange(holder.m_Held, false))
            return;
        if (holder.m_Previous)
            holder.m_Previous->m_Next = holder.m_Next;
        else
            first = holder.m_Next;
        if (holder.m_Next)
            holder.m_Next->m_Previous = holder.m_Previous;
        holder.m_Previous = holder.m_Next = nullptr;
        --count;
    }

    /// One holder at a time, from the first again after each: dropping callbacks may free or release others.
    static void DropAll() {
        const std::scoped_lock lock(mutex);
        while (PendingCallbacks* const holder = first) {
            Unlink(*holder);
            holder->DropCallbacks();
        }
    }

    static inline std::recursive_mutex mutex;
    static inline PendingCallbacks* first = nullptr;
    static inline std::size_t count = 0;
};

namespace {

// Once the pool's work is dropped, and again after the world is gone, for what its destruction started.
const ProcessReset dropCallbacks(&HeldCallbacks::DropAll, ResetPhase::Threads);
const ProcessReset dropLateCallbacks(&HeldCallbacks::DropAll, ResetPhase::Services);

} // namespace

std::size_t PendingCallbacks::Count() {
    const std::scoped_lock lock(HeldCallbacks::mutex);
    return HeldCallbacks::count;
}

void PendingCallbacks::HoldCallbacks() {
    HeldCallbacks::Link(*this);
}

void PendingCallbacks::ReleaseCallbacks() {
    HeldCallbacks::Unlink(*this);
}

} // namespace Engine
