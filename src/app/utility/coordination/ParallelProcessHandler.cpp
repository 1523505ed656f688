/*
 * Counts the outstanding processes down, calls back when Sub reaches zero, and lets routines wait
 * on the same count.
 */
#include "app/utility/coordination/ParallelProcessHandler.h"

namespace Velk {

void ParallelProcessHandler::Sub() {
    if (--m_Count == 0)
        m_OnProcessComplete();
}

Action<> ParallelProcessHandler::SubCallback() {
    return [self = Ptr<ParallelProcessHandler>(this)] { self->Sub(); };
}

Routine ParallelProcessHandler::WaitForCompletion() {
    co_await Ptr<IWaitable>(this);
}

} // namespace Velk
