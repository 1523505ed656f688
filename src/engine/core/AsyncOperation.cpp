#include "engine/core/AsyncOperation.h"

namespace Engine {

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
    m_Error = std::move(error);
    m_Progress = 1;
    const Ptr<AsyncOperation> self = this;
    std::exchange(m_OnDone, {})();
}

} // namespace Engine
