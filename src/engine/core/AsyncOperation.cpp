#include "engine/core/AsyncOperation.h"

#include "engine/core/ProcessReset.h"

#include <mutex>

namespace Engine {

/// The operations not yet done, linked through themselves so that starting one allocates nothing more. Guarded,
/// as a job's operation may be freed by a worker thread's last reference.
struct PendingOperations {
    static void Link(AsyncOperation& operation) {
        const std::scoped_lock lock(mutex);
        operation.m_PendingNext = first;
        if (first)
            first->m_PendingPrevious = &operation;
        first = &operation;
    }

    static void Unlink(AsyncOperation& operation) {
        const std::scoped_lock lock(mutex);
        UnlinkLocked(operation);
    }

    /// Drops the callbacks of every pending operation, one at a time: dropping them may free others.
    static void DropCallbacks() {
        while (const Ptr<AsyncOperation> operation = TakeFirst()) {
            std::exchange(operation->m_OnDone, {});
        }
    }

private:
    static void UnlinkLocked(AsyncOperation& operation) {
        if (operation.m_PendingPrevious)
            operation.m_PendingPrevious->m_PendingNext = operation.m_PendingNext;
        else if (first == &operation)
            first = operation.m_PendingNext;
        if (operation.m_PendingNext)
            operation.m_PendingNext->m_PendingPrevious = operation.m_PendingPrevious;
        operation.m_PendingPrevious = operation.m_PendingNext = nullptr;
    }

    static Ptr<AsyncOperation> TakeFirst() {
        const std::scoped_lock lock(mutex);
        AsyncOperation* const operation = first;
        if (!operation)
            return nullptr;
        UnlinkLocked(*operation);
        return operation;
    }

    static inline std::mutex mutex;
    static inline AsyncOperation* first = nullptr;
};

namespace {

// Once the pool's work is dropped, and again after the world is gone, for what its destruction started.
const ProcessReset dropCallbacks(&PendingOperations::DropCallbacks, ResetPhase::Threads);
const ProcessReset dropLateCallbacks(&PendingOperations::DropCallbacks, ResetPhase::Services);

} // namespace

AsyncOperation::AsyncOperation() {
    PendingOperations::Link(*this);
}

AsyncOperation::~AsyncOperation() {
    PendingOperations::Unlink(*this);
}

void AsyncOperation::WhenDone(const Action<>& callback) {
    if (m_IsDone) {
        callback();
    } else {
        m_OnDone.Add(callback);
    }
}

void AsyncOperation::Finish(Error error) {
    if (std::exchange(m_IsDone, true)) {
        return;
    }
    PendingOperations::Unlink(*this);
    m_Error = std::move(error);
    m_Progress = 1;
    const Ptr<AsyncOperation> self = this;
    std::exchange(m_OnDone, {})();
}

} // namespace Engine
