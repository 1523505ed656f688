#pragma once

#include "engine/core/Action.h"
#include "engine/core/Routine.h"

namespace Engine {

/// Work of the engine that ends on a later frame. Await it, poll it or give it a callback.
///
/// A callback often keeps its own operation until it is done, and so whatever that holds. When the process resets
/// with the operation still pending, its work is dropped and it would never finish: the reset then drops the callbacks
/// of every pending operation, which frees such a cycle.
class AsyncOperation : public Object, public IWaitable {
public:
    AsyncOperation();
    ~AsyncOperation() override;

    bool IsDone() const { return m_IsDone; }
    bool KeepWaiting() const override { return !m_IsDone; }
    /// From 0 to 1.
    float Progress() const { return m_Progress; }
    /// Empty unless it failed.
    const Error& GetError() const { return m_Error; }

    /// Calls back when it is done, or at once if it is already.
    void WhenDone(const Action<>& callback);

    // For whoever does the work, on the main thread.
    void SetProgress(float progress) { m_Progress = progress; }
    void Finish(Error error = {});

private:
    friend struct PendingOperations;

    Action<> m_OnDone;
    // In the list of pending operations until done or destroyed.
    AsyncOperation* m_PendingPrevious = nullptr;
    AsyncOperation* m_PendingNext = nullptr;
    Error m_Error;
    float m_Progress = 0;
    bool m_IsDone = false;
};

} // namespace Engine
