#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// Runs one routine on an owner's routine runner and tells when it has ended or was skipped. A skip stops the routine
/// where it stands: its remaining steps never run.
class CoroutineHandler final : public Object {
public:
    /// Starts the routine at once.
    CoroutineHandler(Handle<Component> owner, Routine routine);

    /// Runs the routine from its beginning, stopping a run this handler started before.
    void Play();
    void Skip();
    /// Drops the skip listeners; the completion stays as it is.
    void Dispose();

    bool IsCompleted() const { return m_IsCompleted; }
    /// Ends in the first frame in which the routine has completed or was skipped.
    auto WaitForCompletion() const {
        return WaitUntil([self = Ptr<const CoroutineHandler>(this)] { return self->m_IsCompleted; });
    }

    Action<> OnSkip;

private:
    Routine Execute(Routine routine);

    bool m_IsCompleted = false;
    RoutineHandle m_Coroutine;
    Handle<Component> m_Owner;
    Routine m_TargetRoutine;
};

} // namespace Velk
