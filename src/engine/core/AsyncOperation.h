#pragma once

#include "engine/core/Action.h"
#include "engine/core/PendingCallbacks.h"
#include "engine/core/Routine.h"

namespace Engine {

/// Work of the engine that ends on a later frame. Await it, poll it or give it a callback.
///
/// A callback often keeps its own operation until it is done, and so whatever that holds: a reset with the operation
/// still pending drops its callbacks (see PendingCallbacks).
class AsyncOperation : public Object, public IWaitable, private PendingCallbacks {
public:
    AsyncOperation() = default;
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
    void DropCallbacks() override;

    Action<> m_OnDone;
    Error m_Error;
    float m_Progress = 0;
    bool m_IsDone = false;
};

} // namespace Engine
