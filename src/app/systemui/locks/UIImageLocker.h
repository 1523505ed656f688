#pragma once

#include "framework/core/Locker.h"

namespace Engine {
class Image;
}

namespace Velk {

/// The UI lock: while it is held, a full-screen image swallows every tap.
class UIImageLocker final : public Object, public IHasLockable, public ILockerHandler {
public:
    explicit UIImageLocker(Handle<Image> tapGuardian);

    bool IsLocked() const { return m_Locker->IsLocked(); }
    Ptr<ILockable> GetLockable() override { return m_Locker; }

private:
    void OnLocked(Locker&) override { SetGuarding(true); }
    void OnUnlocked(Locker&) override { SetGuarding(false); }
    void SetGuarding(bool guarding);

    Ptr<Locker> m_Locker = Make<Locker>(this);
    Handle<Image> m_TapGuardian;
};

} // namespace Velk
