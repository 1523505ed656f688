/*
 * Keeps callbacks in m_OnDone until the first Finish runs them; after that, WhenDone calls at
 * once.
 */
#include "engine/core/AsyncOperation.h"

namespace Engine {

AsyncOperation::~AsyncOperation() {
    ReleaseCallbacks();
}

void AsyncOperation::WhenDone(const Action<>& callback) {
    if (m_IsDone) {
        callback();
    } else {
        m_OnDone.Add(callback);
        HoldCallbacks();
    }
}

void AsyncOperation::Finish(Error error) {
    if (std::exchange(m_IsDone, true)) {
        return;
    }
    ReleaseCallbacks();
    m_Error = std::move(error);
    m_Progress = 1;
    // Keeps the operation alive if a callback lets go of the last other reference.
    const Ptr<AsyncOperation> self = this;
    std::exchange(m_OnDone, {})();
}

void AsyncOperation::DropCallbacks() {
    const Action<> dropped = std::exchange(m_OnDone, {});
}

} // namespace Engine
