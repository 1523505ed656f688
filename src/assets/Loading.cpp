/*
 * Keeps a loading's outcome and tells its observers once, on the first completion; a later one
 * replaces the outcome silently.
 */
#include "assets/Loading.h"

namespace Nivora {

void LoadingState::Succeed(IFuture<>& loading) {
    m_IsSucceeded = true;
    Complete(loading);
}

void LoadingState::Fail(IFuture<>& loading, const Error& error) {
    m_IsSucceeded = false;
    m_Error = error;
    Complete(loading);
}

void LoadingState::Observe(IFuture<>& loading, const FutureObserver& observer, const EventKey& key) {
    // A finished loading answers at once, even if cancelled.
    if (m_IsCompleted)
        observer.Notify(loading);
    else if (!m_Canceled) {
        m_Observers.Add(key, [observer](const Ptr<IFuture<>>& completed) { observer.Notify(*completed); });
        HoldCallbacks();
    }
}

void LoadingState::Cancel() {
    m_Canceled = true;
    // Once completed, only the flag changes, so an observer may cancel during Complete without
    // emptying the list being walked.
    if (!m_IsCompleted) {
        ReleaseCallbacks();
        m_Observers.Clear();
    }
}

void LoadingState::Complete(IFuture<>& loading) {
    if (std::exchange(m_IsCompleted, true))
        return;
    ReleaseCallbacks();
    // An observer may drop the last other reference to the loading, which holds this state.
    const Ptr<IFuture<>> pinned = &loading;
    m_Observers.Invoke(pinned);
    m_Observers.Clear();
}

void LoadingState::DropCallbacks() {
    // The member is empty before the callbacks are destroyed.
    const auto dropped = std::exchange(m_Observers, {});
}

} // namespace Nivora
