#pragma once

#include "engine/core/PendingCallbacks.h"
#include "framework/futures/IFuture.h"

namespace Nivora {

/// All of a future that does not depend on the type of its value. A reset with the future pending drops its
/// observers, which often keep what keeps the future (see PendingCallbacks).
class FutureState final : private PendingCallbacks {
public:
    FutureState() = default;
    ~FutureState() { ReleaseCallbacks(); }

    bool Succeeded() const { return (m_Flags & kSucceeded) != 0; }
    bool Completed() const { return (m_Flags & kCompleted) != 0; }
    bool Disposed() const { return (m_Flags & kDisposed) != 0; }
    const Error& GetError() const { return m_Error; }

    // `future` is the one whose state this is.
    void Succeed(IFuture<>& future);
    void Fail(IFuture<>& future, const Error& error);
    void AddObserver(IFuture<>& future, const FutureObserver& observer);
    void Dispose(IFuture<>& future);

    void Cascade(Weak<IDisposable> source) { m_Cascaded.push_back(std::move(source)); }

private:
    static constexpr std::uint8_t kSucceeded = 1;
    static constexpr std::uint8_t kCompleted = 2;
    static constexpr std::uint8_t kDisposed = 4;

    /// The first is kept in place, since most futures have no other.
    struct Observers {
        FutureObserver first;
        std::vector<FutureObserver> rest;
    };

    void RunObservers(IFuture<>& future);
    void DropCallbacks() override;

    Error m_Error;
    Observers m_Observers;
    /// Weak, because a source holds what is derived from it through its observers.
    std::vector<Weak<IDisposable>> m_Cascaded;
    std::uint8_t m_Flags = 0;
};

} // namespace Nivora
