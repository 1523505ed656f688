#pragma once

#include "framework/core/Locker.h"

namespace Engine {
class Image;
}

namespace Velk {

/// The UI lock: while it is held, a full-screen image swallows every tap, unless a suspension is held too.
class UIImageLocker final : public Object, public IHasLockable, public ILockerHandler {
public:
    explicit UIImageLocker(Handle<Image> tapGuardian);

    bool IsLocked() const { return m_Locker->IsLocked(); }
    /// Some screen above the locked UI takes its own taps for now.
    bool IsSuspended() const { return m_Suspension->IsLocked(); }
    Ptr<ILockable> GetLockable() override { return m_Locker; }
    /// Lets taps through while the handle is held; the lock count stays as it is.
    [[nodiscard]] Ptr<LockHandle> Suspend() { return m_Suspension->HandledLock(); }

private:
    void OnLocked(Locker&) override { UpdateGuard(); }
    void OnUnlocked(Locker&) override { UpdateGuard(); }
    void UpdateGuard();
    void SetGuarding(bool guarding);

    Ptr<Locker> m_Locker = Make<Locker>(this);
    Ptr<Locker> m_Suspension = Make<Locker>(this);
    Handle<Image> m_TapGuardian;
};

} // namespace Velk
