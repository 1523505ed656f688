/*
 * Counts locks and tells the handler only when the locked state flips. A handle locks when built
 * and unlocks when disposed.
 */
#include "framework/core/Locker.h"

namespace Nivora {

Ptr<LockHandle> ILockable::HandledLock() {
    return Make<LockHandle>(this);
}

Ptr<LockHandle> IHasLockable::HandledLock() {
    return Make<LockHandle>(GetLockable());
}

void Locker::Lock() {
    const bool wasLocked = IsLocked();
    ++m_LockCount;
    // With threshold 0, the first lock (0 to 1) notifies and a second (1 to 2) does not.
    if (IsLocked() != wasLocked && m_Handler)
        m_Handler.Pin()->OnLocked(*this);
}

void Locker::Unlock() {
    const bool wasLocked = IsLocked();
    --m_LockCount;
    if (IsLocked() != wasLocked && m_Handler)
        m_Handler.Pin()->OnUnlocked(*this);
}

LockHandle::LockHandle(Ptr<ILockable> lockable) : m_Lockable(std::move(lockable)) {
    m_Lockable->Lock();
}

void LockHandle::Dispose() {
    // Emptying the member first makes a repeated Dispose do nothing, even one made from inside
    // Unlock.
    if (const Ptr<ILockable> lockable = std::exchange(m_Lockable, nullptr))
        lockable->Unlock();
}

} // namespace Nivora
