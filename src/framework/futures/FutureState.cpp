/*
 * Completes a future at most once and tells its observers. Success and failure set the completed
 * flag before the observers run, so one added during that run is notified at once instead of being
 * queued. Disposal sets the same flag, but drops the observers unheard and goes on to the cascaded
 * sources.
 */
#include "framework/futures/FutureState.h"

namespace Nivora {

void FutureState::Succeed(IFuture<>& future) {
    if (Completed())
        return;
    m_Flags |= kSucceeded | kCompleted;
    RunObservers(future);
}

void FutureState::Fail(IFuture<>& future, const Error& error) {
    if (Completed())
        return;
    m_Error = error;
    m_Flags |= kCompleted;
    RunObservers(future);
}

void FutureState::AddObserver(IFuture<>& future, const FutureObserver& observer) {
    if (Disposed())
        return;
    if (Completed())
        observer.Notify(*Ptr<IFuture<>>(&future));
    else {
        if (!m_Observers.first)
            m_Observers.first = observer;
        else
            m_Observers.rest.push_back(observer);
        HoldCallbacks();
    }
}

void FutureState::Dispose(IFuture<>& future) {
    const Ptr<IFuture<>> keepAlive = &future;
    m_Flags |= kCompleted | kDisposed;
    ReleaseCallbacks();
    // Taken out of the member before they are destroyed, so that a destructor that reaches this
    // future again finds no observers left.
    const Observers dropped = std::exchange(m_Observers, {});
    for (const Weak<IDisposable>& source : std::exchange(m_Cascaded, {})) {
        if (const Ptr<IDisposable> pinned = source.Pin())
            pinned->Dispose();
    }
}

void FutureState::RunObservers(IFuture<>& future) {
    // An observer may drop the last reference to the future.
    const Ptr<IFuture<>> keepAlive = &future;
    ReleaseCallbacks();
    const Observers observers = std::exchange(m_Observers, {});
    if (observers.first)
        observers.first.Notify(future);
    for (const FutureObserver& observer : observers.rest)
        observer.Notify(future);
}

void FutureState::DropCallbacks() {
    const Observers dropped = std::exchange(m_Observers, {});
}

} // namespace Nivora
