#pragma once

#include "engine/core/Ptr.h"

namespace Nivora {

class Locker;
class LockHandle;

class ILockable {
public:
    virtual ~ILockable() = default;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;

    /// Locks until the handle is disposed.
    [[nodiscard]] Ptr<LockHandle> HandledLock();
};

class IHasLockable {
public:
    virtual ~IHasLockable() = default;
    virtual Ptr<ILockable> GetLockable() = 0;

    /// Locks until the handle is disposed.
    [[nodiscard]] Ptr<LockHandle> HandledLock();
};

class ILockerHandler {
public:
    virtual ~ILockerHandler() = default;
    virtual void OnLocked(Locker& locker) = 0;
    virtual void OnUnlocked(Locker& locker) = 0;
};

/// Counts the reasons for which something is switched off, and tells its handler when the count crosses a threshold.
/// The count may fall below zero. The handler is usually the locker's owner, and is not kept alive.
class Locker final : public Object, public ILockable, public IHasLockable {
public:
    explicit Locker(Weak<ILockerHandler> handler, int threshold = 0)
        : m_Handler(std::move(handler)), m_Threshold(threshold) {}

    bool IsLocked() const { return m_LockCount > m_Threshold; }
    int LockCount() const { return m_LockCount; }
    void Lock() override;
    void Unlock() override;
    Ptr<ILockable> GetLockable() override { return this; }
    using ILockable::HandledLock;

private:
    Weak<ILockerHandler> m_Handler;
    int m_Threshold;
    int m_LockCount = 0;
};

/// One lock, held from construction until the first Dispose. Dropping the handle does not unlock.
class LockHandle final : public Object, public IDisposable {
public:
    explicit LockHandle(Ptr<ILockable> lockable);
    void Dispose() override;

private:
    Ptr<ILockable> m_Lockable;
};

} // namespace Nivora
