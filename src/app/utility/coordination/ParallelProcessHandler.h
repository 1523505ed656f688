#pragma once

#include "engine/core/Action.h"
#include "engine/core/Routine.h"

namespace Velk {

/// Joins one batch of processes that run side by side. Add them all before starting any, so that one which ends at
/// once cannot complete the batch early. A routine can await the handler.
class ParallelProcessHandler final : public Object, public IWaitable {
public:
    explicit ParallelProcessHandler(Action<> onProcessComplete = {})
        : m_OnProcessComplete(std::move(onProcessComplete)) {}

    void Add() { ++m_Count; }
    /// A process has ended. The last one calls back.
    void Sub();
    /// Sub as a process's completion callback, which keeps the handler alive.
    Action<> SubCallback();

    bool KeepWaiting() const override { return m_Count > 0; }
    Routine WaitForCompletion();

private:
    Action<> m_OnProcessComplete;
    int m_Count = 0;
};

} // namespace Velk
